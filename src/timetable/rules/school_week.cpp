// SPDX-License-Identifier: GPL-3.0-or-later
#include "timetable/rules/school_week.h"

#include <algorithm>

namespace plumora::timetable {

namespace {

// Works out school years, A and B weeks, and whether a lesson falls on a day. Dates are first
// brought back to their Monday, so a week is never split between two years or letters. The letter
// then comes from the number of weeks since an anchor Monday, and takes_place_on combines it with
// the lesson's own limits.
long number_of(const DateTime& day) { return day_number(day.year, day.month, day.day); }

// The Monday of the first school week of the school year starting in `year`.
DateTime first_school_monday(int year) {
    const DateTime first_september{year, 9, 1};
    const int weekday = iso_weekday(first_september);
    // A weekend moves forward: Sunday 1 September 2024 gives Monday the 2nd. A weekday moves back:
    // Tuesday 1 September 2026 gives Monday 31 August.
    return weekday >= 6 ? plus_days(first_september, 8 - weekday) : monday_of(first_september);
}

// That of the school year the week of `day` belongs to: a week is wholly in
// one school year.
DateTime school_year_start(const DateTime& day) {
    const DateTime monday = monday_of(day);
    const DateTime start = first_school_monday(monday.year);
    return monday < start ? first_school_monday(monday.year - 1) : start;
}

}  // namespace

// Dropping the time lets dates be compared as whole days with == and <.
DateTime day_of(const DateTime& t) { return {t.year, t.month, t.day}; }

DateTime plus_days(const DateTime& day, int days) { return minus_days(day_of(day), -days); }

DateTime monday_of(const DateTime& day) { return plus_days(day, 1 - iso_weekday(day)); }

DateTime school_year_end(const DateTime& day) {
    // The first Monday lies between 28 August and 3 September, so its year is the one the school
    // year starts in and adding one reaches the next.
    return plus_days(first_school_monday(school_year_start(day).year + 1), -1);
}

WeekLetter week_letter(const DateTime& day, const std::optional<DateTime>& week_a) {
    const DateTime start = school_year_start(day);
    // A `week_a` from another school year is ignored, and counting starts from the first week
    // instead.
    const DateTime anchor = week_a && school_year_start(*week_a) == start ? monday_of(*week_a) : start;
    // Both ends are Mondays, so the division is exact. The count is negative before the anchor,
    // where an odd one leaves -1; testing for 0 therefore works on both sides.
    const long weeks = (number_of(monday_of(day)) - number_of(anchor)) / 7;
    return weeks % 2 == 0 ? WeekLetter::A : WeekLetter::B;
}

bool takes_place_on(const Lesson& lesson, const DateTime& when, const std::optional<DateTime>& week_a) {
    const DateTime day = day_of(when);
    if (lesson.date) return *lesson.date == day;
    if (iso_weekday(day) != lesson.day) return false;
    if (lesson.from && day < *lesson.from) return false;
    if (lesson.until && day > *lesson.until) return false;
    if (lesson.weeks != Weeks::All &&
        (week_letter(day, week_a) == WeekLetter::A) != (lesson.weeks == Weeks::A))
        return false;
    return std::find(lesson.cancelled.begin(), lesson.cancelled.end(), day) == lesson.cancelled.end();
}

}  // namespace plumora::timetable
