// SPDX-License-Identifier: GPL-3.0-or-later
#include "timetable/rules/week_layout.h"

#include <algorithm>
#include <climits>

namespace plumora::timetable {

namespace {

// Each block takes the leftmost column free at its start; a group closes
// where no lesson of it is still running.
void place_side_by_side(std::vector<LessonBlock>& blocks, const std::vector<Lesson>& lessons) {
    // Relies on `blocks` being sorted by start. The lambda gives the blocks from `group_begin` up
    // to `group_stop` the width their group reached, then starts the next group with no columns.
    std::size_t group_begin = 0;
    int group_end = INT_MIN;
    std::vector<int> column_ends;
    const auto close_group = [&](std::size_t group_stop) {
        for (std::size_t i = group_begin; i < group_stop; ++i)
            blocks[i].columns = static_cast<int>(column_ends.size());
        column_ends.clear();
        group_begin = group_stop;
    };
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const Lesson& lesson = lessons[blocks[i].lesson];
        // INT_MIN as the first `group_end` sends the first lesson here too, where it closes an
        // empty group and changes no block.
        if (lesson.start >= group_end) {
            close_group(i);
            group_end = lesson.end;
        } else {
            group_end = std::max(group_end, lesson.end);
        }
        // For lessons of 480-600, 540-660 and 600-660 minutes, the second finds column 0 busy
        // until 600 and opens column 1. The third starts at 600 and takes column 0 again, so the
        // group stays two columns wide.
        const auto free = std::find_if(column_ends.begin(), column_ends.end(),
                                       [&](int end) { return end <= lesson.start; });
        if (free == column_ends.end()) {
            blocks[i].column = static_cast<int>(column_ends.size());
            column_ends.push_back(lesson.end);
        } else {
            blocks[i].column = static_cast<int>(free - column_ends.begin());
            *free = lesson.end;
        }
    }
    // The loop closes a group when the next one begins, so the last group is closed here.
    close_group(blocks.size());
}

}  // namespace

// Picks the lessons of each day, sorts them, then places them side by side; the hours are gathered
// over the whole week so that its days share one scale.
WeekLayout week_layout(const Timetable& timetable, const DateTime& day) {
    WeekLayout layout;
    layout.monday = monday_of(day);
    layout.letter = week_letter(layout.monday, timetable.week_a);
    const std::vector<Lesson>& lessons = timetable.lessons;
    int first_start = INT_MAX;
    int last_end = INT_MIN;
    for (std::size_t weekday = 0; weekday < layout.days.size(); ++weekday) {
        const DateTime date = plus_days(layout.monday, static_cast<int>(weekday));
        std::vector<LessonBlock>& blocks = layout.days[weekday];
        for (std::size_t i = 0; i < lessons.size(); ++i)
            if (takes_place_on(lessons[i], date, timetable.week_a)) blocks.push_back({i});
        // Ties on start go by end, and full ties keep the order of the timetable.
        std::stable_sort(blocks.begin(), blocks.end(), [&](const LessonBlock& a, const LessonBlock& b) {
            const Lesson& x = lessons[a.lesson];
            const Lesson& y = lessons[b.lesson];
            return x.start != y.start ? x.start < y.start : x.end < y.end;
        });
        place_side_by_side(blocks, lessons);
        for (const LessonBlock& block : blocks) {
            first_start = std::min(first_start, lessons[block.lesson].start);
            last_end = std::max(last_end, lessons[block.lesson].end);
        }
    }
    // Without a lesson the extremes are still unset, and the default hours of WeekLayout stay.
    if (first_start != INT_MAX) {
        layout.first_hour = first_start / 60;
        // Rounded up: an end at 1050 (17:30) gives 18, an end at 1020 (17:00) stays 17.
        layout.end_hour = (last_end + 59) / 60;
    }
    return layout;
}

}  // namespace plumora::timetable
