// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "store/timetable_file.h"

namespace plumora::timetable {

// One lesson on one day as a calendar file gives it, in local time.
struct Occurrence {
    DateTime day;  // Monday to Saturday
    int start = 0;
    int end = 0;
    std::string subject;
    std::string room;
    // Its series goes on after the last occurrence read from it.
    bool goes_on = false;
};

// The imported lessons that give exactly these occurrences. Those of the
// same subject, weekday, times and room make one weekly lesson when they come
// back at least every other week they could: in weeks A or B when they all
// fall in one of them, in every week otherwise, from the first to the last
// (open-ended when its series goes on), the weeks between without one
// cancelled. Any other occurrence is a dated lesson. Weekly lessons come
// first, by day and time, then dated ones by date.
std::vector<Lesson> group_into_lessons(std::vector<Occurrence> occurrences,
                                       const std::optional<DateTime>& week_a);

}  // namespace plumora::timetable
