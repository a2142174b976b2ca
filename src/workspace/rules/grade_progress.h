// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "store/grade.h"
#include "store/tile.h"
#include "workspace/rules/agenda.h"

namespace plumora::grades {

// One plotted grade: the day its `date` reads as and its mark out of 20.
struct ProgressPoint {
    agenda::Date day;
    double mark = 0;
};

struct SubjectProgress {
    std::string subject;                // the stored `subject` text
    std::vector<ProgressPoint> points;  // by day, grades of one day in list order
};

struct Progress {
    // Subjects in the order they first appear in the list; only those with a plotted grade.
    std::vector<SubjectProgress> subjects;
    // The overall average of the plotted grades as it stood at the end of
    // each day that has one, coefficients counted: each figure is what the
    // overall average box would say of the grades up to that day, to within
    // the last bits of a double.
    std::vector<ProgressPoint> overall;
    // Grades not plotted: their date does not read, or they do not count.
    std::size_t left_out = 0;
};

Progress progress(const std::vector<Grade>& grades);

// The colour of a subject's line: its tile's colour when that is a #rrggbb
// text; `neutral` for a subject without a tile and for the bot tile's.
std::string subject_color(const std::vector<Tile>& tiles, std::string_view subject, std::string_view neutral);

}  // namespace plumora::grades
