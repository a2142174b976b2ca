// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "store/json.h"
#include "store/workspace_files.h"
#include "typed_records.h"
#include "workspace/rules/agenda.h"
#include "workspace/rules/subjects.h"

using namespace plumora;
using agenda::Date;

namespace {

// Each task's text is its position in `dates`, from "0" up, so that after a sort the texts still
// tell where each task came from. Subject and done state are the same throughout, which leaves the
// date as the one thing a sort can act on. Up to ten dates, the position stays a single digit.
std::vector<Task> tasks_due(std::initializer_list<const char*> dates) {
    std::vector<Task> tasks;
    int n = 0;
    for (const char* date : dates) tasks.push_back(Task{date, "Maths", std::to_string(n++), false, {}});
    return tasks;
}

// Joins the task texts without a separator: two tasks from tasks_due that have changed places read
// "10". Past ten tasks the digits would run together and the order could no longer be told.
std::string order_of(const std::vector<Task>& tasks) {
    std::string order;
    for (const Task& task : tasks) order += task.task;
    return order;
}

}  // namespace

// The whole text has to match: one or two digits for day and month, four for the year, slashes
// between. A space at either end, a sign or a third digit gives nullopt. The 29 February cases
// cover the century rule: 2000 is a leap year because 400 divides it, 1900 is not.
TEST(AgendaDate, ReadsOnlyRealDatesInDayText) {
    const struct {
        const char* text;
        std::optional<Date> date;
    } cases[] = {
        {"5/3/2025", Date{2025, 3, 5}},
        {"05/03/2025", Date{2025, 3, 5}},
        {"31/12/1999", Date{1999, 12, 31}},
        {"29/02/2024", Date{2024, 2, 29}},
        {"29/02/2000", Date{2000, 2, 29}},
        {"29/02/2023", std::nullopt},
        {"29/02/1900", std::nullopt},
        {"31/02/2025", std::nullopt},
        {"31/04/2025", std::nullopt},
        {"0/3/2025", std::nullopt},
        {"5/13/2025", std::nullopt},
        {"05-03-2025", std::nullopt},
        {"005/03/2025", std::nullopt},
        {"05/03/25", std::nullopt},
        {"05/03/20250", std::nullopt},
        {" 05/03/2025", std::nullopt},
        {"05/03/2025 ", std::nullopt},
        {"+5/3/2025", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(agenda::read_day_text(c.text), c.date) << c.text;
}

// The bounds lie on both sides of each change: 0 days left, 1 and 3 in the "🔥" range, 4 as the
// first "📅". 1/1/2026 is day 366 counted from the start of 2025 and 5 March is day 64, hence 302.
TEST(AgendaUrgency, ColourAndStatusByDaysLeft) {
    const Date today{2025, 3, 5};
    const struct {
        const char* due;
        const char* color;
        const char* status;
    } cases[] = {
        {"04/03/2025", "#333333", "✓ Passé"},
        {"01/01/2020", "#333333", "✓ Passé"},
        {"05/03/2025", "#8B0000", "⚠️ Aujourd'hui !"},
        {"06/03/2025", "#b35900", "🔥 Dans 1j"},
        {"08/03/2025", "#b35900", "🔥 Dans 3j"},
        {"09/03/2025", "#222222", "📅 Dans 4j"},
        {"1/1/2026", "#222222", "📅 Dans 302j"},
        {"31/02/2025", "#222222", ""},
    };
    for (const auto& c : cases) {
        // For 31/02/2025 read_day_text gives nullopt, which goes straight into urgency: the
        // neutral colour comes back with an empty status.
        const agenda::Urgency u = agenda::urgency(agenda::read_day_text(c.due), today);
        EXPECT_EQ(u.color, c.color) << c.due;
        EXPECT_EQ(u.status, c.status) << c.due;
    }
    // Across a month's and a year's end.
    EXPECT_EQ(agenda::urgency(Date{2025, 1, 1}, Date{2024, 12, 31}).status, "🔥 Dans 1j");
    // 2024 has a 29 February, so 1 March is two days after the 28th; in 2023 it would be one.
    EXPECT_EQ(agenda::urgency(Date{2024, 3, 1}, Date{2024, 2, 28}).status, "🔥 Dans 2j");
}

// In the first case positions 1, 3 and 4 are the same day written in three ways, so they keep
// their order between 2 (January) and 0 (10 March): "21340".
TEST(AgendaSort, StableByDueDateOrNotAtAll) {
    const struct {
        const char* name;
        std::vector<Task> tasks;
        bool sorted;
        const char* order;
    } cases[] = {
        {"by date, ties kept", tasks_due({"10/03/2025", "5/3/2025", "01/01/2025", "05/03/2025", "5/03/2025"}),
         true, "21340"},
        {"years before months", tasks_due({"01/01/2026", "31/12/2025"}), true, "10"},
        {"one date with dashes", tasks_due({"10/03/2025", "05-03-2025", "01/01/2025"}), false, "012"},
        {"one impossible date", tasks_due({"10/03/2025", "01/01/2025", "31/02/2025"}), false, "012"},
        {"empty", {}, true, ""},
    };
    // Takes a copy, since the sort works in place and the table is const.
    for (auto c : cases) {
        EXPECT_EQ(agenda::sort_by_due_date(c.tasks), c.sorted) << c.name;
        // Checked after a refusal too: one unreadable date must leave the list in its first order,
        // not half sorted.
        EXPECT_EQ(order_of(c.tasks), c.order) << c.name;
    }
}

TEST(AgendaShape, DamagedListsAreNamed) {
    const struct {
        const char* json;
        const char* error;  // nullptr: usable
    } cases[] = {
        {R"([])", nullptr},
        {R"([{"date": "x", "subject": "Maths", "task": "t", "extra": 1}])", nullptr},
        {R"({})", "le fichier ne contient pas une liste JSON"},
        {R"([{"date": "x", "subject": "Maths", "task": "t"}, 3])", "la tâche n° 2 n'est pas un objet JSON"},
        {R"([{"date": "x", "task": "t"}])", "la tâche n° 1 : « subject » doit être un texte"},
        {R"([{"date": 5, "subject": "Maths", "task": "t"}])", "la tâche n° 1 : « date » doit être un texte"},
    };
    for (const auto& c : cases) {
        // The result of parse is dereferenced unchecked, so the texts in the table must be
        // well-formed JSON; what is wrong with them is their shape.
        const auto error = plumora::agenda_shape_error(*json::parse(c.json));
        if (c.error) {
            // Comparing two optionals makes a missing error a plain test failure.
            EXPECT_EQ(error, std::optional<std::string>(c.error)) << c.json;
        } else {
            EXPECT_FALSE(error) << c.json;
        }
    }
}

TEST(SubjectChoices, TilesWithoutTheBotOrGeneral) {
    const auto tiles = [](const char* json) { return records_of<Tile>(json); };
    // The remaining tiles keep their order.
    EXPECT_EQ(subject_choices(tiles(R"([{"name": "Maths"}, {"name": "Plumie"}, {"name": "Arts"}])")),
              (std::vector<std::string>{"Maths", "Arts"}));
    // With "Plumie" left out nothing remains, and "Général" stands in, as it does for no tiles at
    // all, so there is a subject to choose in both cases.
    EXPECT_EQ(subject_choices(tiles(R"([{"name": "Plumie"}])")), std::vector<std::string>{"Général"});
    EXPECT_EQ(subject_choices({}), std::vector<std::string>{"Général"});
}
