#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/json.h"

namespace plumora::grades {

// `value` / `scale` × 20. Nothing for a grade that cannot count: a scale of 0
// or below, or a value (or a mark) that is not a finite number.
std::optional<double> normalised_mark(const json::Value& grade);
// The same for a value and a scale that are not stored yet.
std::optional<double> normalised_mark(double value, double scale);

// Marks added in list order; every grade weighs the same.
class Average {
public:
    void add(const json::Value& grade);
    // A normalised mark, counted as a grade of that mark would be.
    void add_mark(double mark);
    std::size_t count() const { return count_; }
    // Nothing when no grade counted.
    std::optional<double> value() const;

private:
    double sum_ = 0;
    std::size_t count_ = 0;
};

// `value` rounded to `digits` decimals on the exact value of the double, an
// exact tie going to the even digit (12.25 → "12.2").
std::string fixed_decimals(double value, int digits);

// "{date} | Note: {value}/{scale}", the value in number text ("?" when it is
// not a finite number), followed by " (non comptée)" for a grade left out of
// the averages.
std::string row_text(const json::Value& grade);

// The grades of one `subject` text (compared exactly), in list order.
struct SubjectGroup {
    std::string subject;
    std::vector<std::size_t> members;  // indices into the grade list
};

// Groups in the order their subject first appears in the list.
std::vector<SubjectGroup> subject_groups(const json::Array& grades);

// The same date, value, scale and subject, as stored (a NaN value equals a NaN value).
bool same_grade(const json::Value& a, const json::Value& b);


}  // namespace plumora::grades
