// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <map>

#include "lesson_text.h"
#include "timetable/rules/next_lesson.h"

using plumora::DateTime;
using plumora::Timetable;
using plumora::timetable::next_lesson_day;
using plumora::timetable::today_line;

namespace {

// Checks two questions asked of one fixture timetable: on which later day a subject comes next,
// and what today's line says. The first is put as a table of cases, each with a subject, a day to
// start from and the day expected, or nullopt when no lesson is left; expect_next runs them. Later
// tests change week A or add a lesson to their own copy before asking again.
struct Case {
    const char* subject;
    DateTime today;
    std::optional<DateTime> next;
};

// Names the subject and the starting day on failure, since all cases share one line of code.
void expect_next(const Timetable& timetable, const std::vector<Case>& cases) {
    for (const Case& c : cases)
        EXPECT_EQ(next_lesson_day(timetable, c.subject, c.today), c.next)
            << c.subject << " after " << plumora::day_text(c.today);
}

TEST(NextLesson, IsTheFirstDayAfterTodayThatHasOne) {
    // Subjects are compared exactly: "maths" finds nothing though "Maths" has lessons. The search
    // also reaches over a summer, from 2 June to Saturday 6 September, the first day Option can
    // take place once its range has begun.
    const Timetable timetable = fixture_timetable("week.json");
    expect_next(timetable, {
                               // Over the weekend, and never today even before the lesson's hour.
                               {"Maths", {2025, 10, 10, 7, 0}, DateTime{2025, 10, 13}},
                               {"Maths", {2025, 10, 11}, DateTime{2025, 10, 13}},
                               {"Techno", {2025, 10, 10}, DateTime{2025, 10, 17}},
                               // Anglais is on Mondays of weeks A: the 20th is a week B.
                               {"Anglais", {2025, 10, 14}, DateTime{2025, 10, 27}},
                               {"Français", {2025, 10, 11}, DateTime{2025, 10, 20}},
                               // Arts does not take place on the 14th.
                               {"Arts", {2025, 10, 13}, DateTime{2025, 10, 21}},
                               {"Musique", {2025, 10, 7}, DateTime{2025, 10, 8}},
                               {"Musique", {2025, 10, 8}, std::nullopt},
                               // Option ends on Friday 19 December; it starts on 1 September.
                               {"Option", {2025, 12, 6}, DateTime{2025, 12, 13}},
                               {"Option", {2025, 12, 13}, std::nullopt},
                               {"Option", {2025, 6, 2}, DateTime{2025, 9, 6}},
                               {"Plumie", {2025, 10, 8}, std::nullopt},
                               {"maths", {2025, 10, 8}, std::nullopt},
                           });
}

TEST(NextLesson, FollowsThePupilsWeekA) {
    Timetable timetable = fixture_timetable("week.json");
    // By default this is a day of week B, so setting it swaps the letters: the week of 13 October
    // becomes B and that of the 20th becomes A. Français and Anglais each come a week earlier than
    // in the test above.
    timetable.week_a = DateTime{2025, 9, 8};
    expect_next(timetable, {
                               {"Anglais", {2025, 10, 14}, DateTime{2025, 10, 20}},
                               {"Français", {2025, 10, 11}, DateTime{2025, 10, 13}},
                           });
}

TEST(NextLesson, ADatedLessonComesBeforeTheNextWeeklyOne) {
    Timetable timetable = fixture_timetable("week.json");
    plumora::Lesson extra;
    extra.date = DateTime{2025, 10, 11};
    // Kept in step with the date: 11 October 2025 is a Saturday.
    extra.day = 6;
    extra.start = 9 * 60;
    extra.end = 10 * 60;
    extra.subject = "Maths";
    // Added at the end of the list, behind the weekly Maths lessons, so the expected answer shows
    // that the earliest day wins and not the first lesson listed.
    timetable.lessons.push_back(extra);
    expect_next(timetable, {{"Maths", {2025, 10, 10}, DateTime{2025, 10, 11}}});
}

TEST(TodayLine, ListsTodaysLessonsByStartUnderTheirDisplayNames) {
    const Timetable timetable = fixture_timetable("week.json");
    // The transparent comparison std::less<> lets find take the string_view below without building
    // a string.
    const std::map<std::string, std::string, std::less<>> names = {{"Anglais", "English"}};
    const auto display = [&](std::string_view subject) {
        const auto found = names.find(subject);
        return found == names.end() ? std::string(subject) : found->second;
    };
    // At 16:30 these morning lessons are over and still listed: the line covers the whole day.
    // Monday the 13th is in a week A, so Anglais appears, under its display name.
    EXPECT_EQ(today_line(timetable, {2025, 10, 13, 16, 30}, display),
              "Aujourd'hui : Maths 8:00, English 8:30, Histoire 9:00");
    EXPECT_EQ(today_line(timetable, {2025, 10, 17}, display),
              "Aujourd'hui : Techno 10:00, Géographie 10:00, Maths 11:00");
    // A day without lessons gives an empty text, without the "Aujourd'hui" opening.
    EXPECT_EQ(today_line(timetable, {2025, 10, 16}, display), "");  // a Thursday without lessons
    EXPECT_EQ(today_line(timetable, {2025, 10, 19}, display), "");  // a Sunday
}

}  // namespace
