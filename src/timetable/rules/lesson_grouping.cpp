// SPDX-License-Identifier: GPL-3.0-or-later
#include "timetable/rules/lesson_grouping.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "timetable/rules/school_week.h"

namespace plumora::timetable {

namespace {

// Subject, weekday, times and room, then the day.
auto order_key(const Occurrence& o) {
    // The day comes last, so occurrences of one group lie next to each other with their days
    // ascending. add_group searches those days by bisection and needs that order. std::cref keeps
    // the sort from copying strings at each comparison.
    return std::make_tuple(std::cref(o.subject), iso_weekday(o.day), o.start, o.end, std::cref(o.room),
                           o.day);
}

// Compares the fields of order_key except the day itself. The two must change together: a field
// missing from the key could scatter one group over several runs, each making its own lesson.
bool same_group(const Occurrence& a, const Occurrence& b) {
    return std::tie(a.subject, a.start, a.end, a.room) == std::tie(b.subject, b.start, b.end, b.room) &&
           iso_weekday(a.day) == iso_weekday(b.day);
}

Lesson lesson_of(const Occurrence& o) {
    Lesson lesson;
    lesson.day = iso_weekday(o.day);
    lesson.start = o.start;
    lesson.end = o.end;
    lesson.subject = o.subject;
    lesson.room = o.room;
    lesson.imported = true;
    return lesson;
}

// `days` in order, without repeats, all on the same weekday.
void add_group(std::vector<Lesson>& lessons, const Occurrence& sample, const std::vector<DateTime>& days,
               bool goes_on, const std::optional<DateTime>& week_a) {
    // The first day's letter stands for the group only when the other days share it, as
    // `alternate` then checks.
    const WeekLetter letter = week_letter(days.front(), week_a);
    const bool alternate = std::all_of(days.begin(), days.end(),
                                       [&](const DateTime& d) { return week_letter(d, week_a) == letter; });
    std::vector<DateTime> missing;
    // The last day is known to be present, so the walk stops before it.
    for (DateTime day = days.front(); day < days.back(); day = plus_days(day, 7)) {
        // In an alternating group, a week of the other letter is not a gap.
        if (alternate && week_letter(day, week_a) != letter) continue;
        if (!std::binary_search(days.begin(), days.end(), day)) missing.push_back(day);
    }
    // A lone day, or more gaps than days, gives dated lessons. Within a school year, two days
    // three weeks apart have different letters and two gaps, so they stay weekly with two
    // cancelled days; five weeks apart, four gaps against two days make two dated lessons.
    if (days.size() < 2 || missing.size() > days.size()) {
        for (const DateTime& day : days) {
            Lesson lesson = lesson_of(sample);
            lesson.date = day;
            lessons.push_back(std::move(lesson));
        }
        return;
    }
    Lesson lesson = lesson_of(sample);
    lesson.weeks = !alternate ? Weeks::All : letter == WeekLetter::A ? Weeks::A : Weeks::B;
    lesson.from = days.front();
    if (!goes_on) lesson.until = days.back();
    lesson.cancelled = std::move(missing);
    lessons.push_back(std::move(lesson));
}

}  // namespace

std::vector<Lesson> group_into_lessons(std::vector<Occurrence> occurrences,
                                       const std::optional<DateTime>& week_a) {
    std::sort(occurrences.begin(), occurrences.end(),
              [](const Occurrence& a, const Occurrence& b) { return order_key(a) < order_key(b); });
    std::vector<Lesson> lessons;
    for (std::size_t first = 0; first < occurrences.size();) {
        std::size_t stop = first;
        std::vector<DateTime> days;
        bool goes_on = false;
        for (; stop < occurrences.size() && same_group(occurrences[first], occurrences[stop]); ++stop) {
            // Sorting puts repeats of a day side by side, so comparing with the last one kept is
            // enough to drop them.
            if (days.empty() || days.back() != occurrences[stop].day) days.push_back(occurrences[stop].day);
            // One occurrence of a series that goes on leaves the whole weekly lesson without a
            // last day.
            goes_on = goes_on || occurrences[stop].goes_on;
        }
        add_group(lessons, occurrences[first], days, goes_on, week_a);
        first = stop;
    }
    // False sorts before true, which puts weekly lessons first. They share the same empty date, so
    // weekday and times decide among them, and ties keep the order by subject.
    std::stable_sort(lessons.begin(), lessons.end(), [](const Lesson& a, const Lesson& b) {
        const auto order = [](const Lesson& l) {
            return std::make_tuple(l.date.has_value(), l.date.value_or(DateTime{}), l.day, l.start, l.end);
        };
        return order(a) < order(b);
    });
    return lessons;
}

}  // namespace plumora::timetable
