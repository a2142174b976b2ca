// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "timetable/rules/school_week.h"

using plumora::DateTime;
using plumora::timetable::week_letter;
using plumora::timetable::WeekLetter;

namespace {

constexpr WeekLetter A = WeekLetter::A;
constexpr WeekLetter B = WeekLetter::B;

TEST(SchoolWeek, TheFirstSchoolWeekOfEachYearIsWeekA) {
    const struct {
        DateTime day;
        WeekLetter letter;
    } cases[] = {
        // 1 September 2025 is a Monday.
        {{2025, 9, 1}, A},
        {{2025, 9, 6}, A},
        {{2025, 9, 8}, B},
        {{2025, 9, 14}, B},
        {{2025, 10, 6}, B},
        {{2026, 1, 5}, A},
        // 1 September 2024 is a Sunday: school starts on the 2nd, a week A.
        {{2024, 9, 2}, A},
        {{2024, 9, 9}, B},
        // 1 September 2029 is a Saturday.
        {{2029, 9, 3}, A},
        {{2029, 9, 10}, B},
        // 1 September 2026 is a Tuesday: its week, from Monday 31 August, is A,
        // and the weeks alternate again from there.
        {{2026, 8, 31}, A},
        {{2026, 9, 1}, A},
        {{2026, 9, 7}, B},
        // The last weeks of a school year keep its alternation.
        {{2026, 8, 24}, B},
        {{2025, 8, 29}, B},
    };
    for (const auto& c : cases)
        EXPECT_EQ(week_letter(c.day, std::nullopt), c.letter) << plumora::day_text(c.day);
}

TEST(SchoolWeek, ADayThePupilSetRulesTheWeeksOfItsSchoolYear) {
    const std::optional<DateTime> week_a = DateTime{2025, 9, 10};  // a Wednesday of the second week
    const struct {
        DateTime day;
        WeekLetter letter;
    } cases[] = {
        {{2025, 9, 8}, A},
        {{2025, 9, 1}, B},
        {{2025, 10, 6}, A},
        {{2026, 6, 29}, A},
        // A new school year starts again from September.
        {{2026, 8, 31}, A},
        {{2026, 9, 7}, B},
        // And the year before is not the pupil's either.
        {{2025, 6, 30}, week_letter({2025, 6, 30}, std::nullopt)},
    };
    for (const auto& c : cases) EXPECT_EQ(week_letter(c.day, week_a), c.letter) << plumora::day_text(c.day);
}

}  // namespace
