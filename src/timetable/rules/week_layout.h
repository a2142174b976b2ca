// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "store/timetable_file.h"
#include "timetable/rules/school_week.h"

namespace plumora::timetable {

// One lesson as the week shows it. Lessons whose times overlap stand side by
// side: `columns` is the width of their overlap group, `column` this one's
// place in it from the left.
struct LessonBlock {
    std::size_t lesson = 0;  // its index in the timetable's lessons
    int column = 0;
    int columns = 1;
};

struct WeekLayout {
    DateTime monday;
    WeekLetter letter = WeekLetter::A;
    // Monday to Saturday, each day's lessons by start time.
    std::array<std::vector<LessonBlock>, 6> days;
    // The hours the week's rows cover: from the hour of the first start to
    // the hour the last lesson has ended by; 8 to 17 for a week without lessons.
    int first_hour = 8;
    int end_hour = 17;
};

// The week holding `day`.
WeekLayout week_layout(const Timetable& timetable, const DateTime& day);

}  // namespace plumora::timetable
