// SPDX-License-Identifier: GPL-3.0-or-later
#include "timetable/rules/timetable_export.h"

#include <map>
#include <optional>

#include "timetable/rules/school_week.h"
#include "workspace/rules/ical_text.h"

namespace plumora::timetable {

namespace {

// Writes the timetable as iCalendar text, one event per lesson in the stored order. For a weekly
// lesson it first settles the first and last day, since the start time, repeat rule and excluded
// dates all depend on them; a lesson left with no day in that range is skipped. Times within a day
// are minutes since midnight, so 810 becomes 13:30.
DateTime at(const DateTime& day, int minutes) {
    DateTime t = day_of(day);
    t.hour = minutes / 60;
    t.minute = minutes % 60;
    return t;
}

// The weekly lesson's first day on or after `from` that it takes place,
// leaving cancelled days aside: within three weeks, for a new school year may
// start with the letter its last week had. Nothing when its last day has passed.
std::optional<DateTime> first_day(const Lesson& lesson, const DateTime& from,
                                  const std::optional<DateTime>& week_a) {
    // A cancelled first day still has to start the series, as it sets which weeks the rule counts
    // from. It is then taken out by an EXDATE.
    Lesson uncancelled = lesson;
    uncancelled.cancelled.clear();
    // Moves forward 0 to 6 days to the lesson's weekday: from a Friday (5) to a Tuesday (2) is (2
    // - 5 + 7) % 7 = 4 days.
    DateTime day = plus_days(from, (lesson.day - iso_weekday(from) + 7) % 7);
    for (int week = 0; week < 3; ++week, day = plus_days(day, 7))
        if (takes_place_on(uncancelled, day, week_a)) return day;
    return std::nullopt;
}

}  // namespace

std::string timetable_calendar(const Timetable& timetable, std::string_view owner, const DateTime& today,
                               const DateTime& stamp_utc) {
    std::string out;
    ical::begin_calendar(out, "Emploi du temps");
    const std::string stamp = ical::stamp_value(stamp_utc);
    // Identical lessons are told apart by their rank among themselves.
    std::map<std::string, int> seen;
    for (const Lesson& lesson : timetable.lessons) {
        std::optional<DateTime> first = lesson.date;
        std::optional<DateTime> last = lesson.date;
        if (!lesson.date) {
            first = first_day(lesson, lesson.from.value_or(monday_of(today)), timetable.week_a);
            last = lesson.until;
            // INTERVAL=2 only counts every other week and knows nothing of letters restarting in
            // September, so the series must not run past the school year of its first day.
            if (lesson.weeks != Weeks::All && first && (!last || *last > school_year_end(*first)))
                last = school_year_end(*first);
            if (!first || (last && *first > *last)) continue;
        }
        const std::string start = clock_text(lesson.start);
        const std::string end = clock_text(lesson.end);
        const std::string when = lesson.date ? day_text(*lesson.date) : std::to_string(lesson.day);
        // The digest covers the lesson's own texts, so changing its room or times gives it another
        // UID, while its cancelled days and date limits don't affect it.
        const std::string uid =
            ical::digest({owner, when, weeks_text(lesson.weeks), start, end, lesson.subject, lesson.room});
        ical::append_folded(out, "BEGIN:VEVENT");
        // The rank starts at 1, so the second of two identical lessons ends in "-2" before the
        // "@".
        ical::append_folded(out, "UID:" + uid + "-" + std::to_string(++seen[uid]) + "@plumora");
        ical::append_folded(out, "DTSTAMP:" + stamp);
        ical::append_folded(out, "DTSTART:" + ical::local_time_value(at(*first, lesson.start)));
        ical::append_folded(out, "DTEND:" + ical::local_time_value(at(*first, lesson.end)));
        if (!lesson.date) {
            std::string rule = "RRULE:FREQ=WEEKLY";
            if (lesson.weeks != Weeks::All) rule += ";INTERVAL=2";
            // The end of the day is used because UNTIL is compared with start times: midnight
            // would lose the lesson on the last day.
            if (last) rule += ";UNTIL=" + ical::local_time_value(at(*last, 23 * 60 + 59));
            ical::append_folded(out, rule);
            // Cancelled days outside the series have nothing to exclude. The others carry the
            // lesson's start time, as an EXDATE must equal the start of the occurrence it removes.
            for (const DateTime& day : lesson.cancelled)
                if (day >= *first && (!last || day <= *last))
                    ical::append_folded(out, "EXDATE:" + ical::local_time_value(at(day, lesson.start)));
        }
        ical::append_folded(out, "SUMMARY:" + ical::escaped(lesson.subject));
        if (!lesson.room.empty()) ical::append_folded(out, "LOCATION:" + ical::escaped(lesson.room));
        ical::append_folded(out, "END:VEVENT");
    }
    ical::append_folded(out, "END:VCALENDAR");
    return out;
}

}  // namespace plumora::timetable
