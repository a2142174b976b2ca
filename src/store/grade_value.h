#pragma once
#include <optional>
#include <string_view>

namespace plumora {

// A grade's value as typed in the pupil's and the administrator's grade
// windows, with every "," read as ".": blanks around it, an optional sign,
// digits with at most one point and at least one digit, an optional exponent.
// Nothing for any other text and for a number past the range of a double
// (infinity has no place in a gradebook).
std::optional<double> read_grade_value(std::string_view text);

}  // namespace plumora
