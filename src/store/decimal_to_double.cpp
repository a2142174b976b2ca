// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/decimal_to_double.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace plumora {

namespace {

// Whether a number that from_chars found out of range is too large (rather
// than too small): the position of its first significant digit plus its
// exponent says on which side of the range it fell.
bool overflows(std::string_view number) {
    std::size_t i = number.starts_with('-') ? 1 : 0;
    std::int64_t magnitude = 0;  // the number is 0.ddd... times ten to (magnitude + exponent)
    bool seen_digit = false;
    bool in_fraction = false;
    for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
        const char ch = number[i];
        if (ch == '.') {
            in_fraction = true;
        } else if (!seen_digit && ch == '0') {
            if (in_fraction) --magnitude;
        } else {
            seen_digit = true;
            if (!in_fraction) ++magnitude;
        }
    }
    std::int64_t exponent = 0;
    if (i < number.size()) {
        ++i;
        const bool negative = number[i] == '-';
        if (number[i] == '-' || number[i] == '+') ++i;
        for (; i < number.size() && exponent < 1'000'000'000'000'000; ++i)
            exponent = exponent * 10 + (number[i] - '0');
        if (negative) exponent = -exponent;
    }
    return magnitude + exponent > 0;
}

}  // namespace

double decimal_to_double(std::string_view number) {
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec != std::errc::result_out_of_range) return value;
    const double magnitude = overflows(number) ? std::numeric_limits<double>::infinity() : 0.0;
    return number.starts_with('-') ? -magnitude : magnitude;
}

}  // namespace plumora
