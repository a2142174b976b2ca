// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/grade_value.h"

#include <cmath>
#include <string>

#include "store/decimal_to_double.h"
#include "store/grade.h"

namespace plumora {

namespace {

// Turns typed text into a grade value or a coefficient. The text is trimmed, its commas become
// points and one sign is taken off; the rest must match the decimal grammar in full before
// decimal_to_double sees it. A coefficient takes the same path and is then held to the allowed
// steps.
bool is_digit(char ch) { return ch >= '0' && ch <= '9'; }
bool is_blank(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\f' || ch == '\v';
}

// The result is a view into the caller's text, which must outlive it.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

// Digits with at most one point and at least one digit, then an optional exponent.
bool is_decimal(std::string_view text) {
    std::size_t pos = 0, digits = 0;
    bool point = false;
    for (; pos < text.size(); ++pos) {
        if (is_digit(text[pos])) {
            ++digits;
        } else if (text[pos] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // Refuses an empty text and a lone "."; "5." and ".5" both pass.
    if (digits == 0) return false;
    if (pos == text.size()) return true;
    if (text[pos] != 'e' && text[pos] != 'E') return false;
    ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    // An exponent needs a digit: "1e" and "1e+" stop here.
    if (pos == text.size()) return false;
    for (; pos < text.size(); ++pos)
        if (!is_digit(text[pos])) return false;
    return true;
}

}  // namespace

std::optional<double> read_grade_value(std::string_view text) {
    std::string number(trimmed(text));
    // "1,234.5" becomes "1.234.5" and is refused for its second point.
    for (char& ch : number)
        if (ch == ',') ch = '.';
    std::string_view unsigned_part = number;
    const bool negative = unsigned_part.starts_with('-');
    // Only one sign is removed, so "+-5" leaves "-5", which is_decimal refuses.
    if (negative || unsigned_part.starts_with('+')) unsigned_part.remove_prefix(1);
    if (!is_decimal(unsigned_part)) return std::nullopt;
    const double value = decimal_to_double(unsigned_part);
    // "1e999" is well formed but too large for a double.
    if (!std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

std::optional<double> read_grade_coefficient(std::string_view text) {
    const std::optional<double> coef = read_grade_value(text);
    if (!coef || !is_coefficient(*coef)) return std::nullopt;
    return coef;
}

}  // namespace plumora
