// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "lesson_text.h"
#include "timetable/rules/lesson_words.h"

using plumora::DateTime;
using plumora::Lesson;
using plumora::Weeks;
using namespace plumora::timetable;

namespace {

// Compares the French wording of week titles, lesson hours, spoken descriptions, summaries and day
// headings with exact strings. Week titles are built from a Monday alone and run to the Saturday
// five days later, so 6 October gives "6 au 11". The lesson phrases start from fixture lessons,
// which are then altered to show which parts drop out.
TEST(LessonWords, AWeeksTitleNamesTheMonthAndYearOnceUnlessTheWeekCrossesThem) {
    const struct {
        DateTime monday;
        const char* title;
    } cases[] = {
        {{2025, 10, 6}, "Semaine du 6 au 11 octobre 2025"},
        {{2025, 9, 1}, "Semaine du 1er au 6 septembre 2025"},
        {{2025, 9, 29}, "Semaine du 29 septembre au 4 octobre 2025"},
        {{2025, 10, 27}, "Semaine du 27 octobre au 1er novembre 2025"},
        {{2025, 12, 29}, "Semaine du 29 décembre 2025 au 3 janvier 2026"},
        {{2024, 2, 26}, "Semaine du 26 février au 2 mars 2024"},  // a leap year's 29 February inside
    };
    for (const auto& c : cases) EXPECT_EQ(week_title(c.monday), c.title) << plumora::day_text(c.monday);
}

TEST(LessonWords, ALessonIsToldWithItsDayHoursRoomAndWeeks) {
    // A copy, so that the changes below leave the fixture alone. The index relies on the order of
    // lessons in week.json.
    Lesson weekly = fixture_timetable("week.json").lessons[3];  // Français, Monday 10:30, week B
    EXPECT_EQ(lesson_hours(weekly), "10:30 – 12:00");
    EXPECT_EQ(spoken_block(weekly, "Français", DateTime{2025, 10, 6}),
              "Français, lundi 6 octobre, de 10:30 à 12:00, salle C3, semaine B");
    // The name told is the one passed in, not the lesson's own subject.
    EXPECT_EQ(lesson_summary(weekly, "French"), "French, le lundi de 10:30 à 12:00, en semaine B");
    weekly.room.clear();
    weekly.weeks = Weeks::All;
    // 485 minutes is told as 8:05: the minutes keep their leading zero, the hour has none.
    weekly.start = 8 * 60 + 5;
    EXPECT_EQ(spoken_block(weekly, "Français", DateTime{2025, 10, 6}),
              "Français, lundi 6 octobre, de 8:05 à 12:00");

    const Lesson dated = fixture_timetable("week.json").lessons[5];  // Musique, 8 October
    EXPECT_EQ(lesson_summary(dated, "Musique"), "Musique, le 08/10/2025 de 13:00 à 17:30");
    EXPECT_EQ(day_heading(DateTime{2025, 10, 8}), "Mercredi 8/10");
    // The month is padded to two digits, the day is not.
    EXPECT_EQ(day_heading(DateTime{2026, 1, 3}), "Samedi 3/01");
}

}  // namespace
