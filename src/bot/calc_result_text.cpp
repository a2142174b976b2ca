// SPDX-License-Identifier: GPL-3.0-or-later
#include "bot/calc_result_text.h"

#include <charconv>
#include <cmath>

#include "store/number_text.h"

namespace plumora::bot::calc {

// Turns a computed value into display text, or a double into text with a set number of decimals,
// sharing no state between the two.
std::string result_text(const Value& value) {
    if (const auto* n = std::get_if<mpz_class>(&value)) return n->get_str();
    const double real = std::get<double>(value);
    // floor leaves an infinity unchanged, so isfinite must come first: mpz_class cannot hold one.
    // -0.0 passes both tests and gives "0".
    if (std::isfinite(real) && real == std::floor(real)) return mpz_class(real).get_str();
    return number_text(real);
}

std::string fixed_text(double value, int decimals) {
    // Room for the 309 integer digits of the largest double, sign and point.
    std::string text(312 + static_cast<std::size_t>(decimals), '\0');
    const auto end =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals).ptr;
    text.resize(static_cast<std::size_t>(end - text.data()));
    return text;
}

}  // namespace plumora::bot::calc
