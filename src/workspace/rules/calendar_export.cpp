// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/rules/calendar_export.h"

#include <map>
#include <tuple>

#include "workspace/rules/agenda.h"
#include "workspace/rules/ical_text.h"

namespace plumora::agenda {

namespace {

using ical::append_folded;
using ical::digest;
using ical::escaped;
using ical::stamp_value;

// Writes a task list as one iCalendar text, an all-day event for each task whose date reads, and
// counts the written and the skipped tasks. Each task passes through date reading, ranking among
// its equals, then escaping and folding of its lines. The calendar header has to come first and
// the closing line last, around all events.
std::string date_value(const Date& d) { return ical::date_value({d.year, d.month, d.day}); }

// Stepping back by minus one day moves forward, leaving month and year ends to the shared date
// arithmetic.
Date next_day(const Date& d) {
    const DateTime next = minus_days(DateTime{d.year, d.month, d.day}, -1);
    return {next.year, next.month, next.day};
}

}  // namespace

Calendar calendar_of(const std::vector<Task>& tasks, std::string_view owner, const DateTime& stamp_utc) {
    Calendar calendar;
    std::string& out = calendar.text;
    ical::begin_calendar(out, "Agenda");
    // Identical tasks are told apart by their rank among themselves.
    std::map<std::tuple<std::string_view, std::string_view, std::string_view>, int> seen;
    const std::string stamp = stamp_value(stamp_utc);
    for (const Task& task : tasks) {
        const std::string_view date = task.date;
        const std::optional<Date> due = read_day_text(date);
        if (!due) {
            ++calendar.undated;
            continue;
        }
        const std::string_view subject = task.subject;
        const std::string_view what = task.task;
        // The count starts at 0, so the first of two identical tasks gets rank 1 and the second
        // rank 2. Without the rank both would share a UID.
        const int rank = ++seen[{date, subject, what}];
        append_folded(out, "BEGIN:VEVENT");
        append_folded(
            out, "UID:" + digest({owner, date, subject, what}) + "-" + std::to_string(rank) + "@plumora");
        append_folded(out, "DTSTAMP:" + stamp);
        append_folded(out, "DTSTART;VALUE=DATE:" + date_value(*due));
        // The end date of an all-day event is exclusive: a task due on 14 March ends on 15 March.
        append_folded(out, "DTEND;VALUE=DATE:" + date_value(next_day(*due)));
        // A ticked task keeps its UID: the calendar shows the same event as done.
        const std::string done_mark = task.done ? "✓ " : "";
        append_folded(out,
                      "SUMMARY:" + escaped(done_mark + std::string(subject) + " : " + std::string(what)));
        // Keeps the event from marking the day as busy.
        append_folded(out, "TRANSP:TRANSPARENT");
        append_folded(out, "END:VEVENT");
        ++calendar.events;
    }
    append_folded(out, "END:VCALENDAR");
    return calendar;
}

}  // namespace plumora::agenda
