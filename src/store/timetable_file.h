// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/json.h"
#include "store/timestamp.h"

// timetable.json: the pupil's week of lessons, typed by hand or imported from
// the school's calendar file.
//
//   {
//     "week_a": "08/09/2025",            (optional: a day of a week the pupil set as week A)
//     "lessons": [
//       {"day": 1, "start": "08:00", "end": "09:00", "subject": "Maths", "room": "B12",
//        "weeks": "all", "imported": false},
//       {"date": "14/10/2025", "start": "13:30", "end": "15:30", "subject": "Arts",
//        "room": "", "imported": true}
//     ]
//   }
//
// A weekly lesson may also hold "from" and "until" (the first and last day it
// takes place, as a school's calendar gives a term) and "cancelled" (a list of
// days it does not take place). Dates are day texts, times HH:MM.
namespace plumora {

// French schools alternate weeks A and B; a lesson of one of them takes place
// every other week.
enum class Weeks { All, A, B };

struct Lesson {
    // Monday 1 to Saturday 6. A dated lesson's is its date's.
    int day = 1;
    // Minutes after midnight, start before end.
    int start = 0;
    int end = 0;
    std::string subject;  // a tile's stored name
    std::string room;     // may be empty
    Weeks weeks = Weeks::All;
    // A dated lesson takes place on that day only; the members below are a
    // weekly lesson's.
    std::optional<DateTime> date;
    std::optional<DateTime> from;
    std::optional<DateTime> until;
    std::vector<DateTime> cancelled;
    bool imported = false;  // from a calendar file rather than typed by hand
    // The object it was read from (store/record_fields.h); empty for a new lesson.
    json::Object stored;

    // `stored` has passed timetable_shape_error.
    static Lesson read(const json::Object& stored);
    // Members in the order of the example above for a new lesson.
    json::Object write() const;
};

// Every member equal as it would be written, unknown ones included.
bool operator==(const Lesson& a, const Lesson& b);

struct Timetable {
    std::optional<DateTime> week_a;
    std::vector<Lesson> lessons;
    json::Object stored;  // the file's object, with what this program does not know

    // `content` has passed timetable_shape_error.
    static Timetable read(const json::Value& content);
    json::Value write() const;
};

// Nothing when `content` is a usable timetable.json; otherwise the French reason.
std::optional<std::string> timetable_shape_error(const json::Value& content);

// The stored spelling of a lesson's weeks: "all", "A" or "B".
std::string_view weeks_text(Weeks weeks);

// HH:MM of minutes after midnight, and its reading (exactly two digits each).
std::string clock_text(int minutes);
std::optional<int> read_clock_text(std::string_view text);
// H:MM, as a pupil reads the time of a lesson ("8:00", "13:30").
std::string hour_text(int minutes);

// timetable.json as it is now, for what only shows it: read without the lock
// (saves replace the file whole, so no read meets half of one). An empty
// timetable when the file is missing; nothing when it cannot be used, which
// the screens that change it report.
std::optional<Timetable> peek_timetable(const std::filesystem::path& file);

}  // namespace plumora
