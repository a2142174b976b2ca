#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace plumora::bot::calc {

// The conversion of `number` by the first row of the unit table whose two
// units both occur in the lower-case query, as "5.0 km = 5000 mètres";
// nothing when no row matches or the result is not finite.
std::optional<std::string> convert_units(std::string_view lower, double number);

}  // namespace plumora::bot::calc
