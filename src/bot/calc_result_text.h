// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "bot/calc_value.h"

namespace plumora::bot::calc {

// How a computed value is shown: an integer in plain digits; a whole real
// as the integer equal to it, with all its digits (1e23 gives
// "99999999999999991611392"); any other real as number text.
std::string result_text(const Value& value);

// A real in fixed-point notation, rounded to nearest on its exact value.
std::string fixed_text(double value, int decimals);

}  // namespace plumora::bot::calc
