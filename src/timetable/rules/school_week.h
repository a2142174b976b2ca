// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>

#include "store/timestamp.h"
#include "store/timetable_file.h"

// The calendar of a school week: which week (A or B) a day falls in, and
// whether a lesson takes place on a day. Only the date part of a DateTime
// counts here.
namespace plumora::timetable {

enum class WeekLetter { A, B };

DateTime day_of(const DateTime& t);  // its midnight
DateTime plus_days(const DateTime& day, int days);
DateTime monday_of(const DateTime& day);

// A school year starts with the week of 1 September, or of the Monday after
// it when 1 September falls on a weekend (the week school starts, not the
// holiday week before it), and holds whole weeks. Its last day is the Sunday
// before the next one starts.
DateTime school_year_end(const DateTime& day);

// The first week of a school year is week A and the weeks alternate from
// there, unless the pupil set `week_a`: a day of a week A, which then rules
// the weeks of its own school year (a new year starts again from September).
WeekLetter week_letter(const DateTime& day, const std::optional<DateTime>& week_a);

// Whether `lesson` takes place on `day`: a dated lesson on its date; a weekly
// one on its weekday, in its weeks, between its first and last day, unless
// that day is one of its cancelled days.
bool takes_place_on(const Lesson& lesson, const DateTime& day, const std::optional<DateTime>& week_a);

}  // namespace plumora::timetable
