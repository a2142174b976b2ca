// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "../store/temp_folder.h"
#include "lesson_text.h"
#include "store/json.h"
#include "timetable/rules/calendar_import.h"

namespace fs = std::filesystem;
using plumora::DateTime;
using plumora::Lesson;
using plumora::timetable::CalendarImport;
using plumora::timetable::import_calendar;
using plumora::timetable::import_calendar_file;

namespace {

// Feeds iCalendar text and fixture files to import_calendar and import_calendar_file, then checks
// what comes back in CalendarImport. A successful import has an empty refusal and sorts events
// into lessons whose subject matches one of these tiles, unmatched lessons with the names of their
// new tiles, and a count of events left out. Lessons are compared as one-line texts in a fixed
// order, so a change of order fails as surely as a wrong hour. The last test needs no calendar: it
// merges a fresh import into a timetable that already holds lessons.
const std::vector<std::string> tiles = {"Maths",  "Français", "Anglais", "Histoire", "Géographie",
                                        "Techno", "Arts",     "Musique", "Option",   "Plumie"};

// The pupil's computer is in Paris.
class CalendarImportTest : public ::testing::Test {
protected:
    // The expected hours and days are local ones, so the zone is forced whatever the machine uses:
    // the final 1 overwrites a TZ already set, and tzset makes the C library take it up. Both act
    // on the whole process, not on one test.
    void SetUp() override {
        ::setenv("TZ", "Europe/Paris", 1);
        ::tzset();
    }

    // Imports a fixture that must be accepted. A refusal is recorded with the fixture's name but
    // does not stop the test, since gtest's ASSERT macros cannot be used in a function that
    // returns a value; the comparison of lessons then fails as well.
    static CalendarImport imported(const char* fixture, std::optional<DateTime> week_a = std::nullopt) {
        CalendarImport result =
            import_calendar_file(fs::path(PLUMORA_FIXTURES "/timetable") / fixture, tiles, week_a);
        EXPECT_EQ(result.refusal, "") << fixture;
        return result;
    }
};

TEST_F(CalendarImportTest, WeeklyRulesBecomeWeeklyLessonsFromTheirFirstToTheirLastDay) {
    // A rule that falls on two weekdays has to come out as one lesson per weekday, as Français
    // does on Monday and Thursday. Both ends of a range are days on which the lesson takes place:
    // 04/09/2025 and 18/09/2025 are Thursdays. The list runs by weekday, then by hour.
    const CalendarImport result = imported("weekly.ics");
    EXPECT_EQ(lesson_texts(result.lessons),
              (std::vector<std::string>{
                  "Mon 08:00-09:00 Maths @B12 01/09/2025..15/12/2025 imported",
                  "Mon 10:00-11:30 Français @C3 01/09/2025..15/09/2025 imported",
                  // A series without an end has none in the timetable either.
                  "Tue 14:00-15:00 Anglais 02/09/2025.. imported",
                  "Thu 10:00-11:30 Français @C3 04/09/2025..18/09/2025 imported",
              }));
    EXPECT_TRUE(result.unmatched.empty());
    EXPECT_EQ(result.left_out, 1u);  // the first day of school, all day long
}

TEST_F(CalendarImportTest, EveryOtherWeekIsWeekAOrBByTheFirstDay) {
    // The dates stay the same in both halves and only the letters swap. By default the week of 1
    // September 2025 is A, so a series from the 3rd is A and one from the 10th is B. With 8
    // September given as a day of week A, the 10th falls in A and the 3rd in B.
    EXPECT_EQ(lesson_texts(imported("every_other_week.ics").lessons),
              (std::vector<std::string>{
                  "Wed 09:00-10:00 Musique A 03/09/2025.. imported",
                  "Wed 14:00-16:00 Techno @T1 B 10/09/2025..17/12/2025 imported",
              }));
    // Weeks A and B as the pupil set them.
    EXPECT_EQ(lesson_texts(imported("every_other_week.ics", DateTime{2025, 9, 8}).lessons),
              (std::vector<std::string>{
                  "Wed 09:00-10:00 Musique B 03/09/2025.. imported",
                  "Wed 14:00-16:00 Techno @T1 A 10/09/2025..17/12/2025 imported",
              }));
}

// One series in the other zone can need two lessons here. New York is normally six hours behind,
// so 2:00 is 8:00 in Paris; on 27 October it is five behind, giving 7:00. The weekly lesson
// therefore cancels that day and a dated lesson takes its place.
TEST_F(CalendarImportTest, TimesOfAnotherZoneAreConvertedToLocalTime) {
    // Paris leaves summer time a week before New York: that Monday the 2:00
    // lesson in New York is at 7:00 in Paris, not 8:00. 20:00 on a Friday in
    // New York is Saturday night in Paris.
    EXPECT_EQ(lesson_texts(imported("other_zone.ics").lessons),
              (std::vector<std::string>{
                  "Mon 08:00-09:00 Histoire @H1 15/09/2025..15/12/2025 -27/10/2025 imported",
                  "16/09/2025 14:00-15:00 Géographie imported",
                  "20/09/2025 02:00-03:00 Arts imported",
                  "27/10/2025 07:00-08:00 Histoire @H1 imported",
              }));
}

TEST_F(CalendarImportTest, ExcludedDatesAndCancelledEventsAreHonoured) {
    // A moved occurrence leaves two traces: its old day, 20/11/2025, is cancelled in the weekly
    // lesson, and a dated lesson holds the new hour and room. Without the first, the pupil would
    // see the lesson twice that Thursday.
    const CalendarImport result = imported("exdate.ics");
    EXPECT_EQ(
        lesson_texts(result.lessons),
        (std::vector<std::string>{
            "Thu 10:00-11:00 Histoire @Salle 1 04/09/2025..18/12/2025 -23/10/2025 -30/10/2025 -13/11/2025 "
            "-20/11/2025 imported",
            // The lesson moved that week.
            "20/11/2025 14:00-15:00 Histoire @Salle 2 imported",
        }));
    // Excluded days and the moved lesson are accounted for within their series, so they do not add
    // to the events left out.
    EXPECT_EQ(result.left_out, 0u);
}

TEST_F(CalendarImportTest, SingleEventsThatComeBackGroupIntoWeeklyLessons) {
    // Here the weekly pattern has to be found from separate events. A missing week becomes a
    // cancelled day rather than splitting the series, as 22/09/2025 does for Maths in B12. Arts
    // gets the letter A because its first and last days, 3 September and 15 October, are six weeks
    // apart and both in weeks A.
    const CalendarImport result = imported("single_events.ics");
    EXPECT_EQ(lesson_texts(result.lessons),
              (std::vector<std::string>{
                  // The week it took place in another room is that room's lesson.
                  "Mon 08:00-09:00 Maths @B12 01/09/2025..13/10/2025 -22/09/2025 imported",
                  "Wed 10:00-12:00 Arts @Atelier A 03/09/2025..15/10/2025 imported",
                  // Twice, eight weeks apart: no weekly lesson.
                  "04/09/2025 13:00-14:00 Techno imported",
                  "12/09/2025 15:00-16:00 Musique imported",
                  "22/09/2025 08:00-09:00 Maths @C1 imported",
                  "30/10/2025 13:00-14:00 Techno imported",
              }));
    EXPECT_EQ(result.left_out, 2u);  // on a Sunday, over midnight
}

TEST_F(CalendarImportTest, SubjectsNoTileNamesAreSetApartUnderTheNameOfTheirNewTile) {
    const CalendarImport result = imported("unknown_subjects.ics");
    EXPECT_EQ(lesson_texts(result.lessons),
              (std::vector<std::string>{"01/09/2025 08:00-09:00 Maths imported"}));
    // Each name stands once, however many lessons carry it: the three unmatched lessons below need
    // only two new tiles. Sciences de la vie has both a weekly and a dated lesson.
    EXPECT_EQ(result.new_subjects, (std::vector<std::string>{"PHYSIQUE-CHIMIE", "Sciences de la vie"}));
    EXPECT_EQ(lesson_texts(result.unmatched),
              (std::vector<std::string>{
                  "Tue 08:00-09:00 PHYSIQUE-CHIMIE 02/09/2025..23/09/2025 imported",
                  "Wed 08:00-09:00 Sciences de la vie 03/09/2025..17/09/2025 imported",
                  "12/09/2025 08:00-09:00 Sciences de la vie imported",
              }));
    // "Plumie" is the bot's tile and "Arts/Design" can name no folder.
    EXPECT_EQ(result.left_out, 2u);
}

TEST_F(CalendarImportTest, WhatIsNoCalendarOrHoldsNoLessonIsRefusedWithAReason) {
    // The three reasons go from the outside in: the text is no calendar, the calendar has no
    // event, or it has events but none that can be a lesson. A case must get past the earlier
    // reasons to reach a later one.
    const std::string not_calendar = "ce n'est pas un calendrier iCalendar (.ics)";
    const std::string no_event = "le calendrier ne contient aucun événement";
    const std::string no_lesson =
        "aucun événement du calendrier n'est un cours à heure fixe du lundi au samedi";
    const struct {
        // A std::string rather than a C string, because one case holds a NUL byte. Its length is
        // given as 35: 17 bytes for the first line, 1 for the NUL, 2 for the line end and 15 for
        // the last line. Without the length the text would stop at the NUL.
        std::string text;
        std::string refusal;
    } cases[] = {
        {"", not_calendar},
        {R"({"lessons": []})", not_calendar},
        {"BEGIN:VCARD\r\nFN:Zoé\r\nEND:VCARD\r\n", not_calendar},
        {std::string("BEGIN:VCALENDAR\r\n\0\r\nEND:VCALENDAR\r\n", 35), not_calendar},
        {"BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n", no_event},
        {"\xEF\xBB\xBF\r\nbegin:vcalendar\nBEGIN:VTODO\nSUMMARY:Maths\nEND:VTODO\nend:vcalendar\n", no_event},
        {"BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART;VALUE=DATE:20250901\nSUMMARY:Maths\nEND:VEVENT\nEND:"
         "VCALENDAR\n",
         no_lesson},
        {"BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART:20250901T080000\nDTEND:20250901T090000\nSTATUS:CANCELLED\n"
         "SUMMARY:Maths\nEND:VEVENT\nEND:VCALENDAR\n",
         no_lesson},
        {"BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART:20250901T080000\nDTEND:20250901T090000\n"
         "RRULE:FREQ=MINUTELY\nSUMMARY:Maths\nEND:VEVENT\nEND:VCALENDAR\n",
         no_lesson},
        // A year the export could not give back.
        {"BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART;TZID=Europe/Paris:10160720T100000\n"
         "DTEND;TZID=Europe/Paris:10160720T110000\nSUMMARY:Maths\nEND:VEVENT\nEND:VCALENDAR\n",
         no_lesson},
    };
    // The case with a byte order mark, an empty line, bare newlines and lowercase keywords is
    // expected to fail for want of an event, which shows that none of these keeps a text from
    // being read as a calendar. Its VTODO does not count as an event.
    for (const auto& c : cases) {
        const CalendarImport result = import_calendar(c.text, tiles, std::nullopt);
        EXPECT_EQ(result.refusal, c.refusal) << c.text;
        // A refusal comes with nothing to import, so no partial result can slip into a timetable.
        EXPECT_TRUE(result.lessons.empty() && result.unmatched.empty() && result.new_subjects.empty());
    }
    EXPECT_EQ(
        import_calendar_file(PLUMORA_FIXTURES "/timetable/not_calendar.txt", tiles, std::nullopt).refusal,
        not_calendar);
}

TEST_F(CalendarImportTest, OnlyARegularFileWithinTheReadBoundIsRead) {
    TempFolder temp;
    const fs::path huge = temp.path() / "huge.ics";
    write_file(huge, "BEGIN:VCALENDAR\r\n");
    // One byte past the bound, reached by extending the file rather than writing it out. The file
    // opens like a calendar, so its size is what must get it refused.
    fs::resize_file(huge, plumora::json::max_text_bytes + 1);
    const fs::path fifo = temp.path() / "fifo.ics";
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here: an
    // import that opened it that way before looking at its kind would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path link = temp.path() / "link.ics";
    // The target is a fixture that imports without refusal in the first test, so only the link
    // itself can be the reason here.
    fs::create_symlink(PLUMORA_FIXTURES "/timetable/weekly.ics", link);

    const struct {
        fs::path file;
        std::string refusal;
    } cases[] = {
        {huge, "fichier trop volumineux (plus de 64 Mo)"},
        {fifo, "ce n'est pas un fichier ordinaire"},
        {temp.path(), "ce n'est pas un fichier ordinaire"},
        {link, "c'est un lien symbolique, qui n'est pas suivi"},
        {temp.path() / "absent.ics", "le fichier n'existe pas"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(import_calendar_file(c.file, tiles, std::nullopt).refusal, c.refusal) << c.file;
}

TEST_F(CalendarImportTest, ACalendarOfFarMoreLessonsThanATimetableIsRefused) {
    // Each event gets its own UID, so the 700 stand as separate series. To pass 200 000 lessons
    // each must give at least 286; six days a week over 52 weeks make 312, or 218 400 in all.
    std::string text = "BEGIN:VCALENDAR\r\n";
    // Each daily series gives a school year of lessons.
    for (int event = 0; event < 700; ++event)
        text += "BEGIN:VEVENT\r\nUID:" + std::to_string(event) +
                "\r\nDTSTART:20250901T080000\r\nDTEND:20250901T090000\r\nRRULE:FREQ=DAILY\r\n"
                "SUMMARY:Maths\r\nEND:VEVENT\r\n";
    text += "END:VCALENDAR\r\n";
    EXPECT_EQ(import_calendar(text, tiles, std::nullopt).refusal,
              "le calendrier compte plus de 200 000 cours, bien trop pour un emploi du temps");
}

TEST(ReplaceImported, KeepsTheLessonsTypedByHandAndReplacesTheImportedOnes) {
    // Every lesson has the same day and hours, so only the imported flag can decide which ones
    // stay. The day is left at its default, which the expected texts show as Monday.
    const auto lesson = [](const char* subject, bool imported) {
        Lesson l;
        l.start = 8 * 60;
        l.end = 9 * 60;
        l.subject = subject;
        l.imported = imported;
        return l;
    };
    const std::vector<Lesson> now = {lesson("Maths", false), lesson("Arts", true), lesson("Techno", false),
                                     lesson("Option", true)};
    // Typed lessons keep their order and the new import follows them. Arts and Option go although
    // the import has nothing in their place, and Musique is added although it clashes with the
    // typed lessons.
    EXPECT_EQ(lesson_texts(plumora::timetable::replace_imported(now, {lesson("Musique", true)})),
              (std::vector<std::string>{"Mon 08:00-09:00 Maths", "Mon 08:00-09:00 Techno",
                                        "Mon 08:00-09:00 Musique imported"}));
}

}  // namespace
