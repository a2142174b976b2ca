// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace plumora {

// Formats a double by taking the shortest scientific digits from to_chars, splitting them into
// sign, digits and exponent, and then placing the point and padding zeros itself.
std::string number_text(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    if (value == 0) return std::signbit(value) ? "-0.0" : "0.0";

    // Shortest round-trip digits in scientific form: "d.ddde±x".
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    const auto e_pos = sci.find('e');
    // atoi reads the sign and leading zeros too: "e-05" gives -5.
    const int exponent = std::atoi(sci.c_str() + e_pos + 1);
    std::string mantissa = sci.substr(0, e_pos);
    const bool negative = mantissa[0] == '-';
    if (negative) mantissa.erase(0, 1);
    std::string digits;
    for (char ch : mantissa)
        if (ch != '.') digits += ch;

    std::string out = negative ? "-" : "";
    if (exponent < -4 || exponent >= 16) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        out += exponent < 0 ? "e-" : "e+";
        const std::string exp_digits = std::to_string(std::abs(exponent));
        // At least two exponent digits: 5 becomes "05".
        if (exp_digits.size() < 2) out += '0';
        out += exp_digits;
        return out;
    }
    if (exponent < 0) {
        // 0.00012 has digits "12" and exponent -4, so three zeros come between the point and the
        // digits.
        out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        return out;
    }
    const auto int_len = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= int_len) {
        // 1500 has digits "15" and exponent 3: int_len is 4, two zeros fill it up and the result
        // is "1500.0".
        out += digits + std::string(int_len - digits.size(), '0') + ".0";
    } else {
        // 123.45 has digits "12345" and exponent 2, so the point goes after the third digit.
        out += digits.substr(0, int_len) + "." + digits.substr(int_len);
    }
    return out;
}

}  // namespace plumora
