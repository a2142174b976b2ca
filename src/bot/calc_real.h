// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <gmpxx.h>
#include <optional>
#include <span>
#include <string_view>

#include "bot/calc_value.h"

namespace plumora::bot::calc {

// Conversions to a double that round the exact value to nearest, ties to
// even, subnormals included. Each fails when the rounded value is too large
// for a double.
double to_real(const mpz_class& n);
double to_real(const Value& v);
double quotient_to_real(const mpz_class& numerator, const mpz_class& denominator);

// |n| written as mantissa * 2^exponent with the mantissa rounded to 53 bits
// (0.5 <= mantissa < 1), for integers too large for a double. n must not be 0.
double rounded_mantissa(const mpz_class& n, long& exponent);

// The Euclidean norm, rounded once from its exact value: infinity when a
// value is infinite, else not a number when one is; never fails.
double hypot(std::span<const double> values);

// Reads a decimal "12", "1.5", ".5", "5." optionally followed by an exponent
// "e"/"E", an optional sign and digits; nothing else is accepted, not even a
// sign in front. Too large a value reads as infinity, too small as zero.
std::optional<double> parse_decimal(std::string_view text);

}  // namespace plumora::bot::calc
