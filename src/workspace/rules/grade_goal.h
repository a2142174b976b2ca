// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "store/grade.h"
#include "store/tile.h"
#include "workspace/rules/grades.h"

namespace plumora::grades {

// The grades of one subject text, averaged as the gradebook's group heading does.
Average subject_average(const std::vector<Grade>& grades, const std::string& subject);
// All grades together, as the overall average box does.
Average overall_average(const std::vector<Grade>& grades);

// What the next test on `scale`, counting `coef`, must bring for an average to
// reach `target` out of 20.
struct NextTestGoal {
    enum class Kind { Needed, AlreadyReached, OutOfReach };
    Kind kind = Kind::Needed;
    // Needed: the smallest value with one decimal, counted in tenths, whose
    // grade on `scale` brings the average to the target or above.
    long needed_tenths = 0;
    // AlreadyReached: the average after a 0; OutOfReach: after a full mark.
    double average = 0;
    // OutOfReach: how many tests at full mark in a row, each of the next
    // test's coefficient, reach the target; nothing when no number of them
    // ever does (a target of 20 or more).
    std::optional<long> full_mark_tests;
    // OutOfReach with a finite count above `full_mark_test_limit`.
    bool beyond_limit = false;
    // The subject had no grade that counts: the next test makes its average.
    bool no_grade_yet = false;
};

// The count of full-mark tests is looked for up to this many.
inline constexpr long full_mark_test_limit = 1000;

// The subjects the objective window offers: the gradebook's groups in their
// order, then the add window's subjects that have no grade yet.
std::vector<std::string> goal_subjects(const std::vector<Grade>& grades, const std::vector<Tile>& tiles);

// Nothing for a target that is not a finite number, a scale of 0 or below, or
// a `coef` that is not a coefficient. "Reaches" is decided on the average
// exactly as the gradebook computes it after that grade has been appended,
// never on a rounded figure.
std::optional<NextTestGoal> next_test_goal(const Average& current, double target, int scale, double coef = 1);

// "12.5" for 125 tenths.
std::string tenths_text(long tenths);

// A figure of the objective window with the decimal comma a pupil types:
// "12,5" for "12.5" (an exponent's sign and digits are left as they are).
std::string decimal_comma(std::string text);

// A mark the pupil typed, written back as a pupil writes one: "12,5", and
// "12" for a whole mark.
std::string typed_mark_text(double mark);

// A grade that exists only in the objective window.
struct SimulatedGrade {
    double value = 0;
    int scale = 20;
    std::string subject;
    double coef = 1;
};

// One average before and after the simulated grades (nothing: no grade counts).
struct AverageChange {
    std::string subject;  // empty for the overall average
    std::optional<double> before, after;
};

struct SimulatedAverages {
    // Each subject of a simulated grade, in the order they were first simulated.
    std::vector<AverageChange> subjects;
    AverageChange overall;
};

// The averages as the gradebook would show them were the simulated grades
// appended to the list in their order.
SimulatedAverages simulated_averages(const std::vector<Grade>& grades,
                                     const std::vector<SimulatedGrade>& simulated);

}  // namespace plumora::grades
