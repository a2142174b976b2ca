// SPDX-License-Identifier: GPL-3.0-or-later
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

// A grade's coefficient as typed beside its scale, read as a value is ("2,5"
// as "2.5"); nothing unless it is_coefficient (store/grade.h).
std::optional<double> read_grade_coefficient(std::string_view text);

// What every grade window says of a coefficient it cannot take.
inline constexpr const char* coefficient_refusal = "Veuillez entrer un coefficient entre 0,25 et 10.";

}  // namespace plumora
