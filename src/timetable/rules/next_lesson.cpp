// SPDX-License-Identifier: GPL-3.0-or-later
#include "timetable/rules/next_lesson.h"

#include <algorithm>
#include <vector>

#include "timetable/rules/school_week.h"

namespace plumora::timetable {

namespace {

// From its first day on, a weekly lesson misses a week only for a cancelled
// day or a week of the other letter: one that takes place in none of two
// years of weeks beyond its cancelled days has none to come.
std::optional<DateTime> next_weekly(const Lesson& lesson, const DateTime& after,
                                    const std::optional<DateTime>& week_a) {
    DateTime day = plus_days(after, 1);
    if (lesson.from && day < *lesson.from) day = *lesson.from;
    day = plus_days(day, (lesson.day - iso_weekday(day) + 7) % 7);
    const std::size_t tries = lesson.cancelled.size() + 2 * 53;
    for (std::size_t i = 0; i < tries && (!lesson.until || day <= *lesson.until);
         ++i, day = plus_days(day, 7))
        if (takes_place_on(lesson, day, week_a)) return day;
    return std::nullopt;
}

}  // namespace

std::optional<DateTime> next_lesson_day(const Timetable& timetable, std::string_view subject,
                                        const DateTime& today) {
    const DateTime after = day_of(today);
    std::optional<DateTime> next;
    for (const Lesson& lesson : timetable.lessons) {
        if (lesson.subject != subject) continue;
        std::optional<DateTime> day;
        if (lesson.date) {
            if (*lesson.date > after) day = lesson.date;
        } else {
            day = next_weekly(lesson, after, timetable.week_a);
        }
        if (day && (!next || *day < *next)) next = day;
    }
    return next;
}

std::string today_line(const Timetable& timetable, const DateTime& today,
                       const std::function<std::string(std::string_view)>& display_name) {
    std::vector<const Lesson*> lessons;
    for (const Lesson& lesson : timetable.lessons)
        if (takes_place_on(lesson, today, timetable.week_a)) lessons.push_back(&lesson);
    if (lessons.empty()) return {};
    std::stable_sort(lessons.begin(), lessons.end(),
                     [](const Lesson* a, const Lesson* b) { return a->start < b->start; });
    std::string line = "Aujourd'hui : ";
    for (std::size_t i = 0; i < lessons.size(); ++i) {
        if (i > 0) line += ", ";
        line += display_name(lessons[i]->subject) + " " + hour_text(lessons[i]->start);
    }
    return line;
}

}  // namespace plumora::timetable
