// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "store/json.h"
#include "typed_records.h"
#include "workspace/rules/reminders.h"

using namespace plumora;
using agenda::Date;
using Lines = std::vector<std::string>;

namespace {

// Takes a std::string because due() assembles its text at run time.
std::vector<Task> parsed(const std::string& text) { return records_of<Task>(text.c_str()); }

// Tasks of "Maths" named after their place, due on the given dates.
std::vector<Task> due(std::initializer_list<const char*> dates) {
    // Builds the JSON array by hand. The dates go in unescaped, so they must not contain quotes or
    // backslashes; they need not be real dates, as "demain" below shows.
    std::string text = "[";
    // Serves both as the separator test, with no comma before the first record, and as the number
    // in the title: two dates give t0 and t1.
    int n = 0;
    for (const char* date : dates) {
        if (n) text += ",";
        text += R"({"date": ")" + std::string(date) + R"(", "subject": "Maths", "task": "t)" +
                std::to_string(n++) + R"("})";
    }
    return parsed(text + "]");
}

}  // namespace

// Tasks that are overdue, due after tomorrow or without a readable date give no line. Past five
// tasks, a closing line counts the rest and is not part of the five: six tasks give five lines and
// "… et 1 autre", eight give "… et 3 autres" with the plural. In the last case each control
// character becomes one space, so "\r\n" leaves two.
TEST(Reminders, TodayThenTomorrowNotDoneAtMostFive) {
    const Date today{2025, 3, 5};
    const struct {
        const char* name;
        std::vector<Task> tasks;
        Lines lines;
    } cases[] = {
        {"nothing due", due({"04/03/2025", "07/03/2025", "demain"}), {}},
        {"today before tomorrow, list order within a day",
         due({"6/3/2025", "05/03/2025", "5/3/2025"}),
         {"Aujourd'hui : Maths : t1", "Aujourd'hui : Maths : t2", "Demain : Maths : t0"}},
        {"done tasks left out",
         parsed(R"([
            {"date": "05/03/2025", "subject": "Maths", "task": "fait", "done": true},
            {"date": "06/03/2025", "subject": "Arts", "task": "à faire", "done": false}])"),
         {"Demain : Arts : à faire"}},
        {"five exactly",
         due({"5/3/2025", "5/3/2025", "6/3/2025", "6/3/2025", "6/3/2025"}),
         {"Aujourd'hui : Maths : t0", "Aujourd'hui : Maths : t1", "Demain : Maths : t2",
          "Demain : Maths : t3", "Demain : Maths : t4"}},
        {"one more",
         due({"6/3/2025", "5/3/2025", "5/3/2025", "6/3/2025", "6/3/2025", "6/3/2025"}),
         {"Aujourd'hui : Maths : t1", "Aujourd'hui : Maths : t2", "Demain : Maths : t0",
          "Demain : Maths : t3", "Demain : Maths : t4", "… et 1 autre"}},
        {"three more",
         due({"5/3/2025", "5/3/2025", "5/3/2025", "5/3/2025", "5/3/2025", "6/3/2025", "6/3/2025",
              "6/3/2025"}),
         {"Aujourd'hui : Maths : t0", "Aujourd'hui : Maths : t1", "Aujourd'hui : Maths : t2",
          "Aujourd'hui : Maths : t3", "Aujourd'hui : Maths : t4", "… et 3 autres"}},
        {"a line break stays on the line",
         parsed(R"([{"date": "5/3/2025", "subject": "Ma\nths", "task": "a\r\nb\tc"}])"),
         {"Aujourd'hui : Ma ths : a  b c"}},
    };
    for (const auto& c : cases) EXPECT_EQ(agenda::reminder_lines(c.tasks, today), c.lines) << c.name;
}

// Tomorrow has to be found by the calendar: adding one to the day would give 32 January. The two
// 28 February cases differ only by the leap year, and the dates are written with and without
// leading zeros because both forms must match.
TEST(Reminders, TomorrowAcrossMonthAndYearEnds) {
    const struct {
        Date today;
        const char* tomorrow;
    } cases[] = {
        {{2025, 1, 31}, "1/2/2025"},
        {{2024, 2, 28}, "29/02/2024"},
        {{2025, 2, 28}, "01/03/2025"},
        {{2025, 12, 31}, "1/1/2026"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(agenda::reminder_lines(due({c.tomorrow}), c.today), Lines{"Demain : Maths : t0"})
            << c.tomorrow;
}

// to_send() records the pupil and day itself when it returns lines: sent() turns true with no
// other call in between, and a second to_send() comes back empty. An empty result records nothing,
// so a task added later that day can still be announced.
TEST(Reminders, OncePerPupilAndDayAndOnlyOnceSent) {
    agenda::RemindedDays days;
    const Date monday{2025, 3, 3}, tuesday{2025, 3, 4};
    const std::vector<Task> nothing_due = due({"10/03/2025"});
    const std::vector<Task> due_monday = due({"03/03/2025"});
    // A first look with nothing due sends nothing and does not count.
    EXPECT_TRUE(days.to_send("lea", nothing_due, monday).empty());
    // Asking sent() does not mark the day either, otherwise the next to_send() would come back
    // empty.
    EXPECT_FALSE(days.sent("lea", monday));
    EXPECT_EQ(days.to_send("lea", due_monday, monday), Lines{"Aujourd'hui : Maths : t0"});
    EXPECT_TRUE(days.sent("lea", monday));
    EXPECT_TRUE(days.to_send("lea", due_monday, monday).empty());
    // Each pupil and each day on its own.
    EXPECT_FALSE(days.sent("tom", monday));
    // Lea's Monday is already used up, yet Tom still gets his line for the same tasks and day.
    EXPECT_EQ(days.to_send("tom", due_monday, monday).size(), 1u);
    // A new day starts unsent for Lea, although Monday was recorded for her.
    EXPECT_FALSE(days.sent("lea", tuesday));
    EXPECT_EQ(days.to_send("lea", due({"04/03/2025"}), tuesday), Lines{"Aujourd'hui : Maths : t0"});
}
