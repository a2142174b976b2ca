// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "export_readers.h"
#include "store/json.h"
#include "typed_records.h"
#include "workspace/rules/calendar_export.h"
#include "workspace/rules/grades_export.h"

using namespace plumora;

namespace {

using export_readers::Event;

// The events of a calendar that reads without a fault.
std::vector<Event> read_events(const std::string& ics) {
    const export_readers::Calendar calendar = export_readers::read_calendar(ics);
    // Compared with an empty vector rather than tested with empty(), so that a failure prints the
    // faults. It is an EXPECT because gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    EXPECT_EQ(calendar.faults, std::vector<std::string>());
    return calendar.events;
}

// The counterpart of read_events for tables: a format fault fails the test here, and the caller
// compares contents alone.
std::vector<std::vector<std::string>> read_csv(const std::string& csv) {
    const export_readers::Table table = export_readers::read_csv(csv);
    EXPECT_EQ(table.faults, std::vector<std::string>());
    return table.records;
}

std::vector<Task> parsed(const char* text) { return records_of<Task>(text); }

// A fixed time, 5 March 2025 at 13:30:00, which the test below expects as DTSTAMP
// "20250305T133000Z".
const DateTime stamp{2025, 3, 5, 13, 30, 0, 0};

}  // namespace

// The texts are chosen for the format: separators and a backslash to escape, a summary whose bytes
// exceed one 75-octet line and so must be folded, a line feed, and two identical tasks. In the raw
// string, `\\` and `\n` are JSON escapes, read as one backslash and one line feed.
TEST(CalendarExport, OneAllDayEventPerDatedTask) {
    std::vector<Task> tasks = parsed(R"([
        {"date": "5/3/2025", "subject": "Maths", "task": "Exercices 1, 2; p. 3 \\ fin"},
        {"date": "31/02/2025", "subject": "Maths", "task": "jamais"},
        {"date": "28/02/2024", "subject": "Français", "task": "Rédaction « Été » ✍️ à rendre sans faute d'orthographe, relue deux fois"},
        {"date": "31/12/2025", "subject": "Arts", "task": "ligne\nsuivante"},
        {"date": "31/12/2025", "subject": "Arts", "task": "ligne\nsuivante"}])");
    const agenda::Calendar calendar = agenda::calendar_of(tasks, "lea", stamp);
    EXPECT_EQ(calendar.events, 4u);
    // 31/02/2025 is no real day, so its task is counted here and gets no event.
    EXPECT_EQ(calendar.undated, 1u);
    const std::vector<Event> events = read_events(calendar.text);
    // An ASSERT, since the lines below index the events; they follow the tasks' order with the
    // undated one left out.
    ASSERT_EQ(events.size(), 4u);

    EXPECT_EQ(events[0].at("SUMMARY"), "Maths : Exercices 1, 2; p. 3 \\ fin");
    EXPECT_EQ(events[0].at("DTSTART;VALUE=DATE"), "20250305");
    // DTEND is exclusive in iCalendar, so a one-day event ends on the following day. The other two
    // cover 29 February in a leap year and the step into 2026.
    EXPECT_EQ(events[0].at("DTEND;VALUE=DATE"), "20250306");
    EXPECT_EQ(events[0].at("DTSTAMP"), "20250305T133000Z");
    EXPECT_EQ(
        events[1].at("SUMMARY"),
        "Français : Rédaction « Été » ✍️ à rendre sans faute d'orthographe, relue deux fois");
    EXPECT_EQ(events[1].at("DTEND;VALUE=DATE"), "20240229");
    EXPECT_EQ(events[2].at("SUMMARY"), "Arts : ligne\nsuivante");
    EXPECT_EQ(events[2].at("DTEND;VALUE=DATE"), "20260101");

    // A set keeps equal values once, so four entries prove that the four UIDs differ.
    std::set<std::string> uids;
    for (const Event& event : events) uids.insert(event.at("UID"));
    EXPECT_EQ(uids.size(), 4u) << "identical tasks get UIDs of their own";
    // A later export of the same agenda keeps the UIDs; another pupil's does not share them.
    const std::vector<Event> again = read_events(agenda::calendar_of(tasks, "lea", {2026, 1, 1}).text);
    for (std::size_t i = 0; i < events.size(); ++i) EXPECT_EQ(again[i].at("UID"), events[i].at("UID"));
    // The tasks and the stamp are the same and the name alone differs, so the name must enter into
    // the UID.
    EXPECT_NE(read_events(agenda::calendar_of(tasks, "tom", stamp).text)[0].at("UID"), events[0].at("UID"));
}

// A missing "done" and a false one give the same unmarked summary.
TEST(CalendarExport, ADoneTaskIsMarkedAndKeepsItsEvent) {
    const std::vector<Task> tasks = parsed(R"([
        {"date": "5/3/2025", "subject": "Maths", "task": "p. 12"},
        {"date": "6/3/2025", "subject": "Arts", "task": "dessin", "done": true},
        {"date": "7/3/2025", "subject": "Arts", "task": "peinture", "done": false}])");
    const std::vector<Event> events = read_events(agenda::calendar_of(tasks, "lea", stamp).text);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].at("SUMMARY"), "Maths : p. 12");
    EXPECT_EQ(events[1].at("SUMMARY"), "✓ Arts : dessin");
    EXPECT_EQ(events[2].at("SUMMARY"), "Arts : peinture");
    // Ticking a task updates the calendar's event rather than adding one.
    const std::vector<Task> before = parsed(R"([{"date": "6/3/2025", "subject": "Arts", "task": "dessin"}])");
    // Here the task is not done and stands alone in the list, yet has the UID it has as the second
    // of three: neither its done state nor its neighbours may enter into the UID, or a new import
    // would duplicate the event.
    EXPECT_EQ(read_events(agenda::calendar_of(before, "lea", stamp).text)[0].at("UID"), events[1].at("UID"));
}

// "demain" does not read as a date. read_events still checks the text, so a calendar without
// events must open and close properly.
TEST(CalendarExport, NoDatedTaskGivesAnEmptyCalendar) {
    const agenda::Calendar calendar =
        agenda::calendar_of(parsed(R"([{"date": "demain", "subject": "Maths", "task": "t"}])"), "lea", stamp);
    EXPECT_EQ(calendar.events, 0u);
    EXPECT_TRUE(read_events(calendar.text).empty());
}

// The mark out of 20 is value × 20 / scale with two decimals: 8 on 10 gives 16.00, 1 on 30 gives
// 0.67. A scale of 0 leaves that column empty, and NaN empties the mark's own column too. The
// coefficient is written without needless decimals, 2.0 as "2", and is 1 when the record has none.
TEST(GradesExport, ListOrderWithTheMarkOutOf20) {
    const auto grades = records_of<Grade>(R"([
        {"date": "05/03/2025", "value": 8.0, "scale": 10, "subject": "Maths"},
        {"date": "06/03/2025", "value": 12.5, "scale": 20, "subject": "Histoire, géo", "coef": 2.0},
        {"date": "dit \"demain\"", "value": 45, "scale": 50, "subject": "Anglais", "coef": 0.5},
        {"date": "x", "value": 10.0, "scale": 0, "subject": "Maths", "coef": 2.5},
        {"date": "x", "value": NaN, "scale": 20, "subject": "Maths", "coef": 1.0},
        {"date": "a\nb", "value": 1.0, "scale": 30, "subject": "Maths", "coef": 10}])");
    // The coefficient comes last, so every column before it stays in its place.
    const std::vector<std::vector<std::string>> expected = {
        {"date", "matière", "note", "sur", "note sur 20", "Coefficient"},
        {"05/03/2025", "Maths", "8.0", "10", "16.00", "1"},
        {"06/03/2025", "Histoire, géo", "12.5", "20", "12.50", "2"},
        {"dit \"demain\"", "Anglais", "45", "50", "18.00", "0.5"},
        {"x", "Maths", "10.0", "0", "", "2.5"},
        {"x", "Maths", "", "20", "", "1"},
        {"a\nb", "Maths", "1.0", "30", "0.67", "10"},
    };
    // The comma, the quotes and the line break inside fields come back whole only if the writer
    // quotes such fields.
    EXPECT_EQ(read_csv(grades::grades_csv(grades)), expected);
    // Compared as raw text, because without grades the header and its CRLF are still due.
    EXPECT_EQ(grades::grades_csv({}), "date,matière,note,sur,note sur 20,Coefficient\r\n");
}
