// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <set>

#include "lesson_text.h"
#include "timetable/rules/calendar_import.h"
#include "timetable/rules/timetable_export.h"

using plumora::DateTime;
using plumora::Lesson;
using plumora::Timetable;
using plumora::Weeks;
using plumora::timetable::timetable_calendar;

namespace {

// Exports a timetable as iCalendar text and checks it in two ways: by importing it again and
// comparing the lessons, and by looking for particular lines in the text. The round trip needs
// these tiles to cover each subject used, or lessons would come back as unmatched. The export
// takes its current day and its stamp as arguments, so results do not depend on the clock.
const std::vector<std::string> tiles = {"Maths", "Anglais", "Histoire", "Arts", "Techno"};
const DateTime today{2025, 10, 8, 17, 45};  // a Wednesday of a week B
// The same moment as today in UTC, which is two hours behind Paris in early October.
const DateTime stamp{2025, 10, 8, 15, 45};

Lesson lesson(int day, int start, int end, const char* subject) {
    Lesson l;
    l.day = day;
    l.start = start * 60;
    l.end = end * 60;
    l.subject = subject;
    return l;
}

Timetable typed_and_imported() {
    Timetable timetable;
    Lesson histoire = lesson(4, 14, 15, "Histoire");
    histoire.end += 30;
    // Semicolons and commas have a meaning of their own in iCalendar text and must be escaped, so
    // this room comes back unchanged only if export and import agree on how.
    histoire.room = "Salle 2; étage 1, aile \"B\"";
    // A Thursday, the weekday of the lesson it cancels.
    histoire.cancelled = {DateTime{2025, 10, 16}};
    Lesson anglais = lesson(2, 10, 11, "Anglais");
    anglais.weeks = Weeks::B;
    Lesson arts = lesson(3, 13, 15, "Arts");
    arts.date = DateTime{2025, 10, 8};
    Lesson techno = lesson(5, 9, 10, "Techno");
    techno.from = DateTime{2025, 9, 5};
    techno.until = DateTime{2025, 12, 19};
    techno.imported = true;
    timetable.lessons = {lesson(1, 8, 9, "Maths"), anglais, histoire, arts, techno};
    return timetable;
}

class TimetableExport : public ::testing::Test {
protected:
    // The import gives local hours, so reading back gives the same ones only in a known zone.
    void SetUp() override {
        ::setenv("TZ", "Europe/Paris", 1);
        ::tzset();
    }
};

TEST_F(TimetableExport, ReadsBackAsTheSameLessonsFromTheWeekOfTheExport) {
    // Anglais ends on 25/08/2026, the last Tuesday of a week B in that school year. A series with
    // a fixed step of two weeks cannot run on for ever, since the letters do not always alternate
    // from one school year to the next. Techno has its own first day and keeps it instead of
    // starting with the week of the export.
    const std::string text = timetable_calendar(typed_and_imported(), "lea", today, stamp);
    const plumora::timetable::CalendarImport back =
        plumora::timetable::import_calendar(text, tiles, std::nullopt);
    ASSERT_EQ(back.refusal, "");
    EXPECT_TRUE(back.unmatched.empty());
    EXPECT_EQ(lesson_texts(back.lessons),
              (std::vector<std::string>{
                  // Typed lessons start with the week of the export, 6 October.
                  "Mon 08:00-09:00 Maths 06/10/2025.. imported",
                  // Week B from the first week B on, to the end of the school year.
                  "Tue 10:00-11:00 Anglais B 07/10/2025..25/08/2026 imported",
                  "Thu 14:00-15:30 Histoire @Salle 2; étage 1, aile \"B\" 09/10/2025.. -16/10/2025 imported",
                  "Fri 09:00-10:00 Techno 05/09/2025..19/12/2025 imported",
                  "08/10/2025 13:00-15:00 Arts imported",
              }));
}

TEST_F(TimetableExport, KeepsEachLessonsUidFromOneExportToTheNext) {
    Timetable timetable = typed_and_imported();
    timetable.lessons.push_back(timetable.lessons[0]);  // the same lesson twice
    // Collects the UID values in the order of the events. The mark "\r\nUID:" is six characters
    // long, so the value starts at at + 6; the search for its end starts at at + 2 to step over
    // the line break in the mark itself.
    const auto uids = [](const std::string& text) {
        std::vector<std::string> found;
        for (std::size_t at = text.find("\r\nUID:"); at != std::string::npos;
             at = text.find("\r\nUID:", at + 1))
            found.push_back(text.substr(at + 6, text.find("\r\n", at + 2) - at - 6));
        return found;
    };
    const std::vector<std::string> first = uids(timetable_calendar(timetable, "lea", today, stamp));
    // Must hold before first[0] is read below. Six are expected: five lessons and the copy.
    ASSERT_EQ(first.size(), 6u);
    // Even two identical lessons need different UIDs, or a calendar program would take them for
    // one event.
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 6u);
    // Neither the day of the export nor its stamp may enter the UIDs, so that a second import
    // updates the events instead of doubling them.
    EXPECT_EQ(uids(timetable_calendar(timetable, "lea", {2025, 11, 3}, {2025, 11, 3, 7, 0})), first);
    EXPECT_NE(uids(timetable_calendar(timetable, "tom", today, stamp))[0], first[0]);
}

TEST_F(TimetableExport, AWeekBLessonStartsAtTheFirstWeekBEvenPastTwoWeeksA) {
    // 2028-2029 has 53 weeks: its last week and the first of 2029-2030 are both weeks A.
    Timetable timetable;
    Lesson monday_b = lesson(1, 8, 9, "Maths");
    monday_b.weeks = Weeks::B;
    timetable.lessons = {monday_b};
    // The export falls in the week of 27 August, an A, and the week of 3 September is an A again.
    // The first Monday of a week B is the 10th, two weeks on, so looking only one week ahead would
    // miss it.
    const std::string text = timetable_calendar(timetable, "lea", {2029, 8, 29}, stamp);
    EXPECT_NE(text.find("\r\nDTSTART:20290910T080000\r\n"), std::string::npos) << text;
}

TEST_F(TimetableExport, LeavesOutALessonThatHasNoDayLeft) {
    Timetable timetable;
    Lesson ended = lesson(1, 8, 9, "Maths");
    // From a Tuesday to the Friday after: no Monday.
    ended.from = DateTime{2025, 9, 2};
    ended.until = DateTime{2025, 9, 5};
    timetable.lessons = {ended};
    const std::string text = timetable_calendar(timetable, "lea", today, stamp);
    // The lesson is dropped without an event, yet the calendar keeps its opening and closing
    // lines.
    EXPECT_EQ(text.find("BEGIN:VEVENT"), std::string::npos);
    EXPECT_TRUE(
        text.starts_with("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Plumora//Emploi du temps 2.0//FR\r\n"));
    EXPECT_TRUE(text.ends_with("END:VCALENDAR\r\n"));
}

}  // namespace
