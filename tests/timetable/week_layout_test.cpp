// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "lesson_text.h"
#include "timetable/rules/week_layout.h"

using plumora::DateTime;
using plumora::Timetable;
using plumora::timetable::week_layout;
using plumora::timetable::WeekLayout;
using plumora::timetable::WeekLetter;

namespace {

using Days = std::array<std::vector<std::string>, 6>;

// Each day's blocks as "subject column/columns".
Days blocks_of(const WeekLayout& layout, const Timetable& timetable) {
    // Index 0 is Monday and 5 is Saturday. A block holds the index of its lesson, not the lesson,
    // so the layout has to be read with the same timetable it was made from. Columns count from 0:
    // "0/2" is the left one of two.
    Days days;
    for (std::size_t d = 0; d < days.size(); ++d)
        for (const auto& block : layout.days[d])
            days[d].push_back(timetable.lessons[block.lesson].subject + " " + std::to_string(block.column) +
                              "/" + std::to_string(block.columns));
    return days;
}

TEST(WeekLayout, AWeekBShowsItsLessonsSideBySideWhereTheyOverlap) {
    const Timetable timetable = fixture_timetable("week.json");
    const WeekLayout layout = week_layout(timetable, DateTime{2025, 10, 6});
    EXPECT_EQ(layout.letter, WeekLetter::B);
    const Days expected = {{
        // Lessons that only touch (9:00 ends one, starts the next) stand in one column.
        {"Maths 0/1", "Histoire 0/1", "Français 0/1"},
        {"Arts 0/1"},
        {"Musique 0/1"},
        {},
        // Géographie ends when Maths starts: both share the left column beside Techno.
        {"Géographie 0/2", "Techno 1/2", "Maths 0/2"},
        {"Option 0/1"},
    }};
    EXPECT_EQ(blocks_of(layout, timetable), expected);
    EXPECT_EQ(layout.first_hour, 8);
    EXPECT_EQ(layout.end_hour, 18);  // Musique ends at 17:30
}

TEST(WeekLayout, AWeekAShowsItsOwnLessonsAndNoCancelledOrDatedOneOfAnotherWeek) {
    const Timetable timetable = fixture_timetable("week.json");
    // Any day of the week may be given; the layout goes back to its Monday, the 13th.
    const WeekLayout layout = week_layout(timetable, DateTime{2025, 10, 16});  // a Thursday
    EXPECT_EQ(layout.monday, (DateTime{2025, 10, 13}));
    EXPECT_EQ(layout.letter, WeekLetter::A);
    // Anglais starts at 8:30 and is still running when Histoire starts at 9:00. Histoire takes the
    // column Maths has just left, and all three are laid out in two columns although Maths and
    // Histoire never meet.
    const Days expected = {{
        // Anglais overlaps both; Maths has ended when Histoire starts.
        {"Maths 0/2", "Anglais 1/2", "Histoire 0/2"},
        {},  // Arts is cancelled on the 14th
        {},  // Musique was on the 8th only
        {},
        {"Géographie 0/2", "Techno 1/2", "Maths 0/2"},
        {"Option 0/1"},
    }};
    EXPECT_EQ(blocks_of(layout, timetable), expected);
    EXPECT_EQ(layout.first_hour, 8);
    // The range follows the lessons shown, not the whole timetable: without Musique, which ran to
    // 17:30 the week before, the day ends at 12.
    EXPECT_EQ(layout.end_hour, 12);
}

TEST(WeekLayout, ThePupilsWeekASwapsTheWeeksAndALessonStopsAfterItsLastDay) {
    Timetable timetable = fixture_timetable("week.json");
    timetable.week_a = DateTime{2025, 9, 8};
    // 6 October is four weeks after the day set as week A, an even number, so it is an A too and
    // Anglais replaces Français.
    EXPECT_EQ(blocks_of(week_layout(timetable, DateTime{2025, 10, 6}), timetable)[0],
              (std::vector<std::string>{"Maths 0/2", "Anglais 1/2", "Histoire 0/2"}));
    EXPECT_EQ(blocks_of(week_layout(timetable, DateTime{2025, 10, 13}), timetable)[0],
              (std::vector<std::string>{"Maths 0/1", "Histoire 0/1", "Français 0/1"}));
    // Option ends on 19 December.
    EXPECT_TRUE(week_layout(timetable, DateTime{2026, 1, 5}).days[5].empty());
}

TEST(WeekLayout, TheHoursRangeFromTheFirstStartToTheLastEndInWholeHours) {
    // With no lesson to go by, the range falls back on 8 to 17.
    EXPECT_EQ(week_layout(Timetable{}, DateTime{2025, 10, 6}).first_hour, 8);
    EXPECT_EQ(week_layout(Timetable{}, DateTime{2025, 10, 6}).end_hour, 17);

    Timetable timetable;
    plumora::Lesson late;
    late.day = 3;
    // The start is rounded down and the end up, so 9:15 to 10:05 gives 9 to 11. The result is
    // narrower than the range of an empty week, which is therefore a fallback and not a minimum.
    late.start = 9 * 60 + 15;
    late.end = 10 * 60 + 5;
    late.subject = "Arts";
    timetable.lessons = {late};
    const WeekLayout layout = week_layout(timetable, DateTime{2025, 10, 6});
    EXPECT_EQ(layout.first_hour, 9);
    EXPECT_EQ(layout.end_hour, 11);
}

TEST(WeekLayout, ThreeLessonsAtOnceTakeThreeColumns) {
    Timetable timetable;
    // The lessons keep the default day, Monday, which is why index 0 is read below. Two start at 9
    // to show how equal starts are placed: the one that ends first comes first.
    for (const auto& [start, end] : {std::pair{8, 11}, {9, 10}, {9, 12}, {11, 12}}) {
        plumora::Lesson lesson;
        lesson.start = start * 60;
        lesson.end = end * 60;
        lesson.subject = std::to_string(start) + "-" + std::to_string(end);
        timetable.lessons.push_back(lesson);
    }
    // 8-11, 9-10 and 9-12 run together and fill columns 0, 1 and 2. 11-12 starts as 8-11 ends and
    // takes column 0 again. It overlaps only 9-12, but belongs to the same chain of overlaps and
    // so keeps the width of a third.
    EXPECT_EQ(blocks_of(week_layout(timetable, DateTime{2025, 10, 6}), timetable)[0],
              (std::vector<std::string>{"8-11 0/3", "9-10 1/3", "9-12 2/3", "11-12 0/3"}));
}

}  // namespace
