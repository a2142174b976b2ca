// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/rules/grade_goal.h"

#include <algorithm>
#include <cmath>

#include "store/number_text.h"
#include "workspace/rules/subjects.h"

namespace plumora::grades {

namespace {

// The next test: its scale and its coefficient.
struct NextTest {
    int scale;
    double coef;
};

// The average once a grade of `value` on the next test is added; false when
// it stays below `target` (or when that grade would not count).
bool reaches(Average average, double value, NextTest next, double target) {
    // `average` is a copy, so a trial grade never touches the caller's figures.
    const std::optional<double> mark = normalised_mark(value, next.scale);
    if (!mark) return false;
    average.add_mark(*mark, next.coef);
    const std::optional<double> after = average.value();
    return after && *after >= target;
}

double average_after(Average average, double value, NextTest next) {
    // The mark is used unchecked: callers must pass a finite value and a scale already checked to
    // be above 0, as next_test_goal does.
    average.add_mark(*normalised_mark(value, next.scale), next.coef);
    return average.value().value_or(0);
}

// Grades are searched as whole tenths and divided only here, so no rounding error builds up from
// adding 0.1 repeatedly.
double tenths_value(long tenths) { return static_cast<double>(tenths) / 10; }

}  // namespace

Average subject_average(const std::vector<Grade>& grades, const std::string& subject) {
    Average average;
    for (const Grade& grade : grades)
        if (grade.subject == subject) average.add(grade);
    return average;
}

Average overall_average(const std::vector<Grade>& grades) {
    Average average;
    for (const Grade& grade : grades) average.add(grade);
    return average;
}

// A subject that has both grades and a tile is listed once, at its group's place.
std::vector<std::string> goal_subjects(const std::vector<Grade>& grades, const std::vector<Tile>& tiles) {
    std::vector<std::string> subjects;
    for (SubjectGroup& group : subject_groups(grades)) subjects.push_back(std::move(group.subject));
    for (std::string& tile : subject_choices(tiles))
        if (std::find(subjects.begin(), subjects.end(), tile) == subjects.end())
            subjects.push_back(std::move(tile));
    return subjects;
}

// Tries a 0 first, then a full mark, and searches between them only when the first fails and the
// second succeeds.
std::optional<NextTestGoal> next_test_goal(const Average& current, double target, int scale, double coef) {
    if (!std::isfinite(target) || scale <= 0 || !is_coefficient(coef)) return std::nullopt;
    const NextTest next{scale, coef};
    NextTestGoal goal;
    goal.no_grade_yet = !current.value();
    if (reaches(current, 0, next, target)) {
        goal.kind = NextTestGoal::Kind::AlreadyReached;
        goal.average = average_after(current, 0, next);
        return goal;
    }
    // The scale in tenths: 200 for a test out of 20.
    const long full = 10L * scale;
    if (!reaches(current, tenths_value(full), next, target)) {
        goal.kind = NextTestGoal::Kind::OutOfReach;
        goal.average = average_after(current, scale, next);
        if (target < 20) {
            // Each further full mark pulls the average up towards 20.
            Average run = current;
            for (long tests = 1; tests <= full_mark_test_limit; ++tests) {
                run.add_mark(20, coef);
                if (*run.value() >= target) {
                    goal.full_mark_tests = tests;
                    return goal;
                }
            }
            // Here the count is only the limit that was tried, and `beyond_limit` tells it from a
            // real answer of 1000.
            goal.full_mark_tests = full_mark_test_limit;
            goal.beyond_limit = true;
        }
        return goal;
    }
    // A higher mark never lowers the average, also in rounded arithmetic: the
    // smallest tenth that reaches the target is found by halving [0, full].
    long low = 0, high = full;  // low does not reach, high does
    // With one grade of 10, a target of 12 and a scale of 20, the bounds go from 0 and 200 through
    // 100 and 150 down to 139 and 140. The answer is 14.0, as (10 + 14) / 2 = 12.
    while (high - low > 1) {
        // The bounds are at least 2 apart here, so the middle lies strictly between them and each
        // turn shrinks the range.
        const long middle = low + (high - low) / 2;
        (reaches(current, tenths_value(middle), next, target) ? high : low) = middle;
    }
    goal.needed_tenths = high;
    return goal;
}

std::string tenths_text(long tenths) {
    // The sign is kept apart because whole division loses it: -5 tenths would give 0 before the
    // point, and the text has to be "-0.5".
    const std::string sign = tenths < 0 ? "-" : "";
    const long size = std::labs(tenths);
    return sign + std::to_string(size / 10) + "." + std::to_string(size % 10);
}

std::string decimal_comma(std::string text) {
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

std::string typed_mark_text(double mark) {
    std::string text = number_text(mark);
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    return decimal_comma(std::move(text));
}

// Keeps a running average for each simulated subject and one for all grades, both starting from
// the real grades.
SimulatedAverages simulated_averages(const std::vector<Grade>& grades,
                                     const std::vector<SimulatedGrade>& simulated) {
    SimulatedAverages result;
    Average overall = overall_average(grades);
    result.overall.before = overall.value();
    // Runs parallel to `result.subjects`: the same index means the same subject, so both must grow
    // together.
    std::vector<Average> afters;
    for (const SimulatedGrade& grade : simulated) {
        std::size_t place = 0;
        while (place < result.subjects.size() && result.subjects[place].subject != grade.subject) ++place;
        if (place == result.subjects.size()) {
            // The real grades are averaged only when a subject first appears. Later simulated
            // grades of that subject add to the same running average.
            const Average before = subject_average(grades, grade.subject);
            result.subjects.push_back({grade.subject, before.value(), {}});
            afters.push_back(before);
        }
        // A simulated grade that does not count still lists its subject, with equal figures before
        // and after if it is the only one.
        if (const std::optional<double> mark = normalised_mark(grade.value, grade.scale)) {
            afters[place].add_mark(*mark, grade.coef);
            overall.add_mark(*mark, grade.coef);
        }
    }
    // Filled in last, once each subject has received all its simulated grades.
    for (std::size_t i = 0; i < afters.size(); ++i) result.subjects[i].after = afters[i].value();
    result.overall.after = overall.value();
    return result;
}

}  // namespace plumora::grades
