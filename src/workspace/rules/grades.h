// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/grade.h"

namespace plumora::grades {

// `value` / `scale` × 20. Nothing for a grade that cannot count: a scale of 0
// or below, or a value (or a mark) that is not a finite number.
std::optional<double> normalised_mark(const Grade& grade);
// The same for a value and a scale that are not stored yet.
std::optional<double> normalised_mark(double value, double scale);

// The average of marks out of 20, as the gradebook, its chart and its
// objective show it and as anything else that tells a pupil's average must
// reckon it: the sum of mark × coefficient, added in list order, over the sum
// of the coefficients. With every coefficient 1 it is the sum of the marks
// over their number, to the last bit.
class Average {
public:
    void add(const Grade& grade);
    // A normalised mark, counted as a grade of that mark and coefficient would be.
    void add_mark(double mark, double coef = 1);
    // Nothing when no grade counted.
    std::optional<double> value() const;

private:
    double sum_ = 0;
    double weight_ = 0;
};

// `value` rounded to `digits` decimals on the exact value of the double, an
// exact tie going to the even digit (12.25 → "12.2").
std::string fixed_decimals(double value, int digits);

// "{value}/{scale}", each in number text ("?" when not a finite number).
std::string mark_text(const Grade& grade);

// A coefficient in its shortest decimals, without a point for a whole one:
// "2", "0.25", "2.5".
std::string coefficient_digits(double coef);
// The same as shown to the pupil, with a French comma: "2", "0,25", "2,5".
std::string coefficient_shown(double coef);

// "{date} | Note: {value}/{scale}", the value in number text ("?" when it is
// not a finite number), then " (coef. {coef})" when the coefficient is not 1,
// then " (non comptée)" for a grade left out of the averages.
std::string row_text(const Grade& grade);

// The grades of one `subject` text (compared exactly), in list order.
struct SubjectGroup {
    std::string subject;
    std::vector<std::size_t> members;  // indices into the grade list
};

// Groups in the order their subject first appears in the list.
std::vector<SubjectGroup> subject_groups(const std::vector<Grade>& grades);

// The grade the gradebook shows right after grade `removed` (or right before
// it, when it was the last shown), as numbered in the list once `removed` is
// gone; none when it was the only grade. The gradebook shows grades by
// subject group, which is not list order.
std::optional<std::size_t> shown_next_to(const std::vector<Grade>& grades, std::size_t removed);

}  // namespace plumora::grades
