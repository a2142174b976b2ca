// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "store/json.h"
#include "typed_records.h"
#include "workspace/rules/task_done.h"

using namespace plumora;
using agenda::Date;

namespace {

// One task read from a JSON object; any other kind of text breaks the precondition of record_of(),
// which dereferences without a check.
Task parsed(const char* text) { return record_of<Task>(text); }

// Comparing the written text, not the fields, also covers members that Task does not interpret,
// such as "extra".
std::string written(const Task& task) { return json::write(task.write()); }

}  // namespace

// The member is read for its truth value, not strictly as a boolean: 0 and null count as not done,
// the non-empty string "oui" as done, and an absent member as not done.
TEST(TaskDone, DoneIsTheFlagOfItsMember) {
    const struct {
        const char* task;
        bool done;
    } cases[] = {
        {R"({"date": "d", "subject": "s", "task": "t"})", false},
        {R"({"date": "d", "subject": "s", "task": "t", "done": true})", true},
        {R"({"date": "d", "subject": "s", "task": "t", "done": false})", false},
        {R"({"date": "d", "subject": "s", "task": "t", "done": 0})", false},
        {R"({"date": "d", "subject": "s", "task": "t", "done": "oui"})", true},
        {R"({"done": null, "date": "d", "subject": "s", "task": "t"})", false},
    };
    for (const auto& c : cases) EXPECT_EQ(parsed(c.task).done, c.done) << c.task;
}

// Ticking puts "done" straight after "task", wherever "task" stands, and a "done" stored elsewhere
// is moved there: with "extra" then "done": 0, the result has "done": true before "extra".
// Unticking removes the member and does not store false, even where false was stored before.
TEST(TaskDone, TheMemberFollowsTaskAndGoesWhenUnticked) {
    const struct {
        const char* before;
        bool done;
        const char* after;
    } cases[] = {
        {R"({"date": "d", "subject": "s", "task": "t"})", true,
         R"({"date": "d", "subject": "s", "task": "t", "done": true})"},
        {R"({"date": "d", "subject": "s", "task": "t", "extra": [1]})", true,
         R"({"date": "d", "subject": "s", "task": "t", "done": true, "extra": [1]})"},
        {R"({"task": "t", "date": "d", "subject": "s"})", true,
         R"({"task": "t", "done": true, "date": "d", "subject": "s"})"},
        {R"({"date": "d", "subject": "s", "task": "t", "extra": 1, "done": 0})", true,
         R"({"date": "d", "subject": "s", "task": "t", "done": true, "extra": 1})"},
        {R"({"date": "d", "subject": "s", "task": "t", "done": true, "extra": 1})", false,
         R"({"date": "d", "subject": "s", "task": "t", "extra": 1})"},
        {R"({"date": "d", "subject": "s", "task": "t", "done": false})", false,
         R"({"date": "d", "subject": "s", "task": "t"})"},
        {R"({"date": "d", "subject": "s", "task": "t"})", false,
         R"({"date": "d", "subject": "s", "task": "t"})"},
    };
    // The expected text goes through the same reader and writer as the result, so the spacing in
    // the literals does not matter.
    for (const auto& c : cases)
        EXPECT_EQ(written(with_done(parsed(c.before), c.done)), written(parsed(c.after))) << c.before;
}

// Holds because unticking leaves no trace of the member; a stored "done": false would make the
// text differ from that of a task that was never ticked.
TEST(TaskDone, TickAndUntickGiveBackTheSameText) {
    const Task task = parsed(R"({"date": "05/03/2025", "subject": "Maths", "task": "p. 12"})");
    EXPECT_EQ(written(with_done(with_done(task, true), false)), written(task));
}

// The task is looked up by its content as shown, not by its position, so a list that changed in
// the meantime is either matched correctly or left alone. The return value says whether a match
// was found.
TEST(TaskDone, SetDoneActsOnTheFirstEqualTaskOnly) {
    // Positions 1 and 2 are identical, so ticking must change the flag at 1 and leave 2 as it is.
    // The dates here happen to be in order, and each `after` lists the flags by position.
    const char* list = R"([
        {"date": "1/3/2025", "subject": "Maths", "task": "b"},
        {"date": "5/3/2025", "subject": "Maths", "task": "a"},
        {"date": "5/3/2025", "subject": "Maths", "task": "a"}])";
    // In the last case the shown task differs from the stored ones only by its "done" member and
    // is not found, so the flag is part of the comparison.
    const struct {
        const char* name;
        const char* shown;
        bool done;
        bool found;
        std::vector<bool> after;
    } cases[] = {
        {"first of two equal tasks",
         R"({"date": "5/3/2025", "subject": "Maths", "task": "a"})",
         true,
         true,
         {false, true, false}},
        {"order kept though unsorted",
         R"({"date": "1/3/2025", "subject": "Maths", "task": "b"})",
         true,
         true,
         {true, false, false}},
        {"changed elsewhere",
         R"({"date": "5/3/2025", "subject": "Arts", "task": "a"})",
         true,
         false,
         {false, false, false}},
        {"already ticked elsewhere",
         R"({"date": "5/3/2025", "subject": "Maths", "task": "a", "done": true})",
         false,
         false,
         {false, false, false}},
    };
    for (const auto& c : cases) {
        // Read afresh for each case, because set_done() changes the list in place and a tick would
        // carry over to the next case.
        std::vector<Task> tasks = records_of<Task>(list);
        EXPECT_EQ(agenda::set_done(tasks, parsed(c.shown), c.done), c.found) << c.name;
        // Collecting the flags of the whole list shows that the other tasks were not touched,
        // which checking the matched one alone would miss.
        std::vector<bool> done;
        for (const Task& task : tasks) done.push_back(task.done);
        EXPECT_EQ(done, c.after) << c.name;
    }
}

// The done flag is decided before the date: today, yesterday and the unreadable "demain" give the
// same colour and status. The last two rows are the control, where an absent flag and a stored
// false both let the date decide.
TEST(TaskDone, ADoneRowIsGreyWhateverItsDate) {
    // A fixed day passed to row_urgency() keeps the result independent of the clock: 05/03 is
    // today and 04/03 is past.
    const Date today{2025, 3, 5};
    const struct {
        const char* task;
        const char* color;
        const char* status;
    } cases[] = {
        {R"({"date": "05/03/2025", "subject": "s", "task": "t", "done": true})", "#23392b", "✅ Fait"},
        {R"({"date": "04/03/2025", "subject": "s", "task": "t", "done": true})", "#23392b", "✅ Fait"},
        {R"({"date": "demain", "subject": "s", "task": "t", "done": true})", "#23392b", "✅ Fait"},
        {R"({"date": "05/03/2025", "subject": "s", "task": "t"})", "#8B0000", "⚠️ Aujourd'hui !"},
        {R"({"date": "04/03/2025", "subject": "s", "task": "t", "done": false})", "#333333", "✓ Passé"},
    };
    for (const auto& c : cases) {
        const agenda::Urgency u = agenda::row_urgency(parsed(c.task), today);
        EXPECT_EQ(u.color, c.color) << c.task;
        EXPECT_EQ(u.status, c.status) << c.task;
    }
}
