// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

#include "store/timetable_file.h"

namespace plumora::timetable {

// The timetable as an iCalendar file (CRLF line ends) that import_calendar
// reads back: one event per lesson, a weekly one repeating with RRULE (every
// other week for week A or B) from its first day, or from the week of
// `today` when it has none, its cancelled days as EXDATE. Times are on the
// reader's own clock, as the pupil typed them. Weeks A and B restart with
// each school year, so their series stop at its end. A lesson keeps its UID
// from one export to the next (it comes from `owner` and the lesson's
// texts); `stamp_utc` is the time of the export in UTC.
std::string timetable_calendar(const Timetable& timetable, std::string_view owner, const DateTime& today,
                               const DateTime& stamp_utc);

}  // namespace plumora::timetable
