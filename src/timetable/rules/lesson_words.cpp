// SPDX-License-Identifier: GPL-3.0-or-later
#include "timetable/rules/lesson_words.h"

#include <cstdio>

#include "timetable/rules/school_week.h"

namespace plumora::timetable {

namespace {

// Builds the French texts shown or spoken for days, weeks and lessons. Dates go through shared
// helpers for the day number and the month, and clock times through hour_text. Nothing is kept
// between calls, and the subject of a lesson comes from the caller as the text to show, not from
// the lesson's stored name.
constexpr std::string_view weekdays[] = {"lundi",    "mardi",  "mercredi", "jeudi",
                                         "vendredi", "samedi", "dimanche"};
// Indexed by month - 1, so a date given to date_words needs a month from 1 to 12.
constexpr std::string_view months[] = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                                       "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};

std::string day_number_text(int day) { return day == 1 ? "1er" : std::to_string(day); }

// "8 septembre", with " 2025" when `with_year`.
std::string date_words(const DateTime& day, bool with_year) {
    std::string words = day_number_text(day.day) + " " + std::string(months[day.month - 1]);
    if (with_year) words += " " + std::to_string(day.year);
    return words;
}

}  // namespace

// Days count from 1: 7 gives index 6, "dimanche", and 8 wraps round to "lundi". Zero would give a
// negative index, so callers must pass at least 1.
std::string_view weekday_name(int day) { return weekdays[(day - 1) % 7]; }

std::string day_heading(const DateTime& day) {
    std::string name(weekday_name(iso_weekday(day)));
    // Plain byte arithmetic is enough because each weekday name starts with an unaccented
    // lower-case letter.
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    // The longest real date, "31/12", takes six bytes with its terminator.
    char date[8];
    std::snprintf(date, sizeof date, "%d/%02d", day.day, day.month);
    return name + " " + date;
}

std::string week_title(const DateTime& monday) {
    const DateTime saturday = plus_days(monday, 5);
    const bool same_year = monday.year == saturday.year;
    // The start repeats only what differs from the end: for Monday 30 June 2025 the months differ
    // but not the years, which gives "Semaine du 30 juin au 5 juillet 2025".
    const std::string first =
        monday.month == saturday.month ? day_number_text(monday.day) : date_words(monday, !same_year);
    return "Semaine du " + first + " au " + date_words(saturday, true);
}

std::string lesson_hours(const Lesson& lesson) {
    return hour_text(lesson.start) + " – " + hour_text(lesson.end);
}

std::string lesson_summary(const Lesson& lesson, std::string_view shown_subject) {
    std::string text = std::string(shown_subject) + ", le " +
                       (lesson.date ? day_text(*lesson.date) : std::string(weekday_name(lesson.day))) +
                       " de " + hour_text(lesson.start) + " à " + hour_text(lesson.end);
    // A dated lesson already names its day, so a week letter is added only to a weekly one.
    if (!lesson.date && lesson.weeks != Weeks::All)
        text += lesson.weeks == Weeks::A ? ", en semaine A" : ", en semaine B";
    return text;
}

// The date spoken is that of the block on screen, since a weekly lesson has no single date of its
// own.
std::string spoken_block(const Lesson& lesson, std::string_view shown_subject, const DateTime& day) {
    std::string text = std::string(shown_subject) + ", " + std::string(weekday_name(iso_weekday(day))) + " " +
                       date_words(day, false) + ", de " + hour_text(lesson.start) + " à " +
                       hour_text(lesson.end);
    if (!lesson.room.empty()) text += ", salle " + lesson.room;
    if (lesson.weeks != Weeks::All) text += lesson.weeks == Weeks::A ? ", semaine A" : ", semaine B";
    return text;
}

}  // namespace plumora::timetable
