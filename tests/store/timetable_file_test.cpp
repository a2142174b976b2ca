// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "store/data_folder.h"
#include "store/json.h"
#include "store/shared_file.h"
#include "store/timetable_file.h"
#include "temp_folder.h"

namespace fs = std::filesystem;
namespace json = plumora::json;
using plumora::ChangeResult;
using plumora::DateTime;
using plumora::Lesson;
using plumora::Timetable;
using plumora::Weeks;

namespace {

// Takes a timetable through its life as JSON: written, read back, rewritten after a change,
// refused by the shape check, and reached through the shared file that holds it. Texts go through
// parsed(), which records a failure on text that is not JSON and hands back a default value so
// that the test can go on. fixture_timetable() gives the tests that start from memory one weekly
// and one dated lesson. The conversions between minutes and clock texts are tested alone at the
// end.
json::Value parsed(const char* text) {
    std::optional<json::Value> value = json::parse(text);
    EXPECT_TRUE(value) << text;
    return value.value_or(json::Value());
}

// Times are minutes after midnight: 13 * 60 + 30 is 810, that is 13:30. The dated lesson's day has
// to agree with its date, since reading works it out from there: 14 October 2025 is a Tuesday, day
// 2.
Timetable fixture_timetable() {
    Lesson weekly;
    weekly.day = 1;
    weekly.start = 8 * 60;
    weekly.end = 9 * 60;
    weekly.subject = "Maths";
    weekly.room = "B12";
    weekly.from = DateTime{2025, 9, 1};
    weekly.until = DateTime{2025, 12, 19};
    // A Monday between `from` and `until`, so the date cancelled is one on which this lesson would
    // take place.
    weekly.cancelled = {DateTime{2025, 10, 27}};
    weekly.imported = true;
    Lesson dated;
    dated.day = 2;
    dated.date = DateTime{2025, 10, 14};
    dated.start = 13 * 60 + 30;
    dated.end = 15 * 60 + 30;
    dated.subject = "Français";
    Timetable timetable;
    timetable.week_a = DateTime{2025, 9, 8};
    timetable.lessons = {weekly, dated};
    return timetable;
}

TEST(TimetableFile, ANewTimetableIsWrittenInTheFilesLayoutAndReadsBack) {
    const Timetable timetable = fixture_timetable();
    const json::Value written = timetable.write();
    // Compared as text, so the order of the members and the layout count as much as the values.
    EXPECT_EQ(json::write(written), read_file(PLUMORA_FIXTURES "/store/timetable.json"));
    ASSERT_EQ(plumora::timetable_shape_error(written), std::nullopt);

    const Timetable back = Timetable::read(written);
    EXPECT_EQ(back.week_a, timetable.week_a);
    // The loop below indexes two lessons; any other size has to end the test here.
    ASSERT_EQ(back.lessons.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(back.lessons[i], timetable.lessons[i]) << i;
}

TEST(TimetableFile, ARewriteKeepsWhatThisProgramDoesNotKnowAndChangesOnlyWhatChanged) {
    // Holds what a plain rewrite could lose: the members made_by and colour, an `imported` of 1
    // instead of true, and a date without its leading zeros.
    const json::Value file = parsed(R"({
        "made_by": "another copy",
        "lessons": [
            {"day": 3, "start": "10:00", "end": "11:00", "subject": "Arts", "imported": 1, "colour": "#fff"},
            {"date": "5/1/2026", "start": "09:00", "end": "10:00", "subject": "Maths", "room": "C1",
             "weeks": "A"}
        ]
    })");
    ASSERT_EQ(plumora::timetable_shape_error(file), std::nullopt);
    Timetable timetable = Timetable::read(file);
    // With nothing changed, nothing is put in standard form: 1 stays 1, 5/1/2026 stays unpadded,
    // and the first lesson gains no "weeks" although it reads as Weeks::All.
    EXPECT_EQ(timetable.write(), file);
    EXPECT_TRUE(timetable.lessons[0].imported);
    EXPECT_EQ(timetable.lessons[0].weeks, Weeks::All);
    EXPECT_EQ(timetable.lessons[1].day, 1);  // 5 January 2026 is a Monday

    timetable.lessons[0].room = "Atelier";
    timetable.lessons[1].date = DateTime{2026, 1, 6};
    timetable.week_a = DateTime{2025, 9, 1};
    // Only the new date is padded, as 06/01/2026, while `imported` is still 1. Comparing texts
    // also fixes where new members go: "room" after "subject", "week_a" after "lessons".
    const json::Value changed = timetable.write();
    EXPECT_EQ(json::write(changed), json::write(parsed(R"({
        "made_by": "another copy",
        "lessons": [
            {"day": 3, "start": "10:00", "end": "11:00", "subject": "Arts", "room": "Atelier", "imported": 1,
             "colour": "#fff"},
            {"date": "06/01/2026", "start": "09:00", "end": "10:00", "subject": "Maths", "room": "C1",
             "weeks": "A"}
        ],
        "week_a": "01/09/2025"
    })")));
}

TEST(TimetableFile, ALessonTurnedFromWeeklyToDatedKeepsNoWeeklyMember) {
    Timetable timetable = fixture_timetable();
    // Lessons read from a file carry its members along for the next rewrite, so after this round
    // trip there are weekly members to drop.
    timetable = Timetable::read(timetable.write());
    // Setting the date is enough to change the lesson's kind. Its day, from, until and cancelled
    // are still set in memory, and writing has to leave them out.
    timetable.lessons[0].date = DateTime{2025, 11, 3};
    // A copy, because write() returns a temporary that is gone after this statement, and a pointer
    // into it would dangle.
    const json::Object lesson =
        *timetable.write().as_object()->find("lessons")->as_array()->at(0).as_object();
    for (const char* gone : {"day", "weeks", "from", "until", "cancelled"})
        EXPECT_FALSE(lesson.contains(gone)) << gone;
    EXPECT_EQ(*lesson.find_string("date"), "03/11/2025");

    // The way back starts from the dated form just written, which has no "weeks"; the weekly form
    // must state it again, as "all".
    timetable = Timetable::read(timetable.write());
    timetable.lessons[0].date.reset();
    timetable.lessons[0].day = 4;
    const json::Object back = *timetable.write().as_object()->find("lessons")->as_array()->at(0).as_object();
    EXPECT_FALSE(back.contains("date"));
    EXPECT_EQ(back.find("day")->as_int64(), 4);
    EXPECT_EQ(*back.find_string("weeks"), "all");
}

TEST(TimetableFile, ShapeCheckSaysWhatIsWrong) {
    // Valid but for the missing day or date, so a case that adds one bad member can only be
    // refused for that member.
    const std::string lesson = R"("start": "08:00", "end": "09:00", "subject": "Maths")";
    const auto with = [&](const std::string& members) { return R"({"lessons": [{)" + members + "}]}"; };
    struct Case {
        std::string text;
        std::optional<std::string> error;
    };
    // Null counts as absent for "week_a" and "room". Dates may lack leading zeros, clock times may
    // not. A lesson must end after it starts, 1.0 is no day number, and 31/02/2026 is refused as
    // no calendar date. Saturday 04/10/2025 passes, Sunday 05/10/2025 does not. Messages count
    // lessons from 1.
    const Case cases[] = {
        {"{}", std::nullopt},
        {R"({"week_a": null, "lessons": []})", std::nullopt},
        {with(R"("day": 6, )" + lesson + R"(, "room": null, "weeks": "B", "cancelled": ["1/9/2025"])"),
         std::nullopt},
        {with(R"("date": "04/10/2025", )" + lesson), std::nullopt},
        {"[]", "le fichier ne contient pas un objet JSON"},
        {R"({"week_a": "2025-09-01"})", "« week_a » doit être une date JJ/MM/AAAA"},
        {R"({"lessons": {}})", "« lessons » doit être une liste"},
        {R"({"lessons": [{"day": 1, "start": "08:00", "end": "09:00", "subject": "Maths"}, 3]})",
         "le cours n° 2 n'est pas un objet JSON"},
        {with(R"("day": 1, "start": "8:00", "end": "09:00", "subject": "Maths")"),
         "le cours n° 1 : « start » doit être une heure HH:MM"},
        {with(R"("day": 1, "start": "08:00", "end": "24:00", "subject": "Maths")"),
         "le cours n° 1 : « end » doit être une heure HH:MM"},
        {with(R"("day": 1, "start": "09:00", "end": "09:00", "subject": "Maths")"),
         "le cours n° 1 : il ne finit pas après avoir commencé"},
        {with(R"("day": 1, "start": "08:00", "end": "09:00")"),
         "le cours n° 1 : « subject » doit être un texte"},
        {with(R"("day": 7, )" + lesson),
         "le cours n° 1 : « day » doit être un jour de 1 (lundi) à 6 (samedi)"},
        {with(R"("day": 1.0, )" + lesson),
         "le cours n° 1 : « day » doit être un jour de 1 (lundi) à 6 (samedi)"},
        {with(lesson), "le cours n° 1 : « day » doit être un jour de 1 (lundi) à 6 (samedi)"},
        {with(R"("day": 1, "weeks": "C", )" + lesson),
         "le cours n° 1 : « weeks » doit être « all », « A » ou « B »"},
        {with(R"("day": 1, "room": 12, )" + lesson), "le cours n° 1 : « room » doit être un texte"},
        {with(R"("day": 1, "until": "31/02/2026", )" + lesson),
         "le cours n° 1 : « until » doit être une date JJ/MM/AAAA"},
        {with(R"("day": 1, "cancelled": "01/09/2025", )" + lesson),
         "le cours n° 1 : « cancelled » doit être une liste de dates"},
        {with(R"("day": 1, "cancelled": [1], )" + lesson),
         "le cours n° 1 : « cancelled » doit être une liste de dates JJ/MM/AAAA"},
        {with(R"("date": "05/10/2025", )" + lesson), "le cours n° 1 : il tombe un dimanche"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plumora::timetable_shape_error(parsed(c.text.c_str())), c.error) << c.text;
}

TEST(TimetableFile, AMissingFileIsAnEmptyTimetableAndADamagedOneIsRefusedAsItIs) {
    TempFolder temp;
    const plumora::DataFolder folder(temp.path());
    fs::create_directories(folder.user_folder("zoé"));
    const plumora::SharedFile target = folder.timetable("zoé");
    EXPECT_EQ(target.file, folder.user_folder("zoé") / "timetable.json");

    // Only the user's folder exists here. The absent file reads as a timetable without lessons,
    // and looking at it must not create it.
    const ChangeResult missing = plumora::change_shared_file(target, plumora::keep_as_read);
    EXPECT_EQ(missing.status, ChangeResult::Status::Kept);
    EXPECT_TRUE(Timetable::read(missing.value).lessons.empty());
    EXPECT_FALSE(fs::exists(target.file));

    // One text is cut short and does not parse; the other is good JSON that fails the shape check.
    for (const char* damaged : {"{\"lessons\": [", R"({"lessons": [{"day": 9}]})"}) {
        write_file(target.file, damaged);
        // write_as_read asks for a write, so the damage has to be found before anything is
        // written, or the bytes compared below would be lost.
        const ChangeResult read = plumora::change_shared_file(target, plumora::write_as_read);
        EXPECT_EQ(read.status, ChangeResult::Status::Damaged) << damaged;
        EXPECT_FALSE(read.error.empty());
        EXPECT_EQ(read_file(target.file), damaged);
    }
}

TEST(TimetableFile, ClockTexts) {
    EXPECT_EQ(plumora::clock_text(0), "00:00");
    EXPECT_EQ(plumora::clock_text(8 * 60 + 5), "08:05");
    EXPECT_EQ(plumora::clock_text(23 * 60 + 59), "23:59");
    for (const char* text : {"08:05", "00:00", "23:59"})
        EXPECT_EQ(plumora::clock_text(*plumora::read_clock_text(text)), text);
    // Reading wants two digits, a colon and two digits, with hours up to 23, minutes up to 59 and
    // no space around them.
    for (const char* text : {"8:05", "08:5", "24:00", "12:60", "08h05", " 08:05", "08:05 ", ""})
        EXPECT_EQ(plumora::read_clock_text(text), std::nullopt) << text;
}

}  // namespace
