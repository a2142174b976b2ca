// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

#include "store/timetable_file.h"

// How the week's screen names days, weeks and lessons, in French.
namespace plumora::timetable {

// "lundi" to "samedi" for 1 to 6, "dimanche" for 7.
std::string_view weekday_name(int day);

// "Lundi 8/09": a column's heading.
std::string day_heading(const DateTime& day);

// "Semaine du 8 au 13 septembre 2025"; across a month or a year, each end says
// its own ("du 29 septembre au 4 octobre 2025", "du 29 décembre 2025 au 3 janvier 2026").
std::string week_title(const DateTime& monday);

// "8:00 – 9:00".
std::string lesson_hours(const Lesson& lesson);

// "Maths, le lundi de 8:00 à 9:00" (", en semaine A"), "Maths, le 14/10/2025
// de 13:30 à 15:30": the lesson in a question or a notice.
std::string lesson_summary(const Lesson& lesson, std::string_view shown_subject);

// What a screen reader says of a lesson's block on `day`:
// "Maths, lundi 8 septembre, de 8:00 à 9:00, salle B12, semaine A".
std::string spoken_block(const Lesson& lesson, std::string_view shown_subject, const DateTime& day);

}  // namespace plumora::timetable
