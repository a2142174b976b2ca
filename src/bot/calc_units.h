// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace plumora::bot::calc {

// The conversion of `number` by the first row of the unit table whose two
// units both stand as whole words in the lower-case query, as "5.0 km =
// 5000 mètres". It goes from the row's first unit to its second, unless the
// pupil wrote the second unit right after the number (`unit_after_number`):
// then the other way, the number divided by the factor, the two sides of the
// answer exchanged ("2000.0 mètres = 2 km"). Nothing when no row matches or
// the result is not finite.
std::optional<std::string> convert_units(std::string_view lower, double number,
                                         std::string_view unit_after_number);

}  // namespace plumora::bot::calc
