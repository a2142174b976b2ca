// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/rules/grade_reading.h"

#include <charconv>

#include "store/grade_value.h"

namespace plumora {

namespace {

// Turns the texts typed in the administrator's window into a Grade or a French refusal.
// build_admin_grade checks the value, the scale and the coefficient in that order and stops at the
// first refusal, so a GradeEntry carries either a grade or an error. The scale is parsed here,
// while the value and the coefficient go through readers kept elsewhere.
std::string_view without_blanks(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\r\v\f";
    const std::size_t first = text.find_first_not_of(blanks);
    // A text of blanks alone ends here: substr called with npos would throw.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string quoted(std::string_view text) { return "« " + std::string(text) + " »"; }

}  // namespace

std::optional<std::int64_t> read_grade_scale(std::string_view text) {
    std::string_view number = without_blanks(text);
    const bool negative = number.starts_with('-');
    if (negative || number.starts_with('+')) number.remove_prefix(1);
    // One sign at most has been taken off, so "+-5" still fails the digit test, and a lone "-"
    // leaves nothing.
    if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    // Read with its sign, so that the most negative whole number still fits.
    const std::string signed_digits = (negative ? "-" : "") + std::string(number);
    std::int64_t scale = 0;
    const char* end = signed_digits.data() + signed_digits.size();
    // from_chars takes a minus but no plus, hence the sign rebuilt above. With digits assured,
    // only the range can fail: 9223372036854775808 is refused, -9223372036854775808 is read.
    if (std::from_chars(signed_digits.data(), end, scale).ec != std::errc()) return std::nullopt;
    return scale;
}

GradeEntry build_admin_grade(const std::string& day, std::string_view value_text, std::string_view scale_text,
                             std::string_view coef_text, const std::string& subject) {
    const std::optional<double> value = read_grade_value(value_text);
    // Tested before the missing value, so that a blank field gets its own message.
    if (without_blanks(value_text).empty()) return {{}, "La note est vide : saisissez un nombre."};
    if (!value) return {{}, "La note " + quoted(value_text) + " n'est pas un nombre."};
    const std::optional<std::int64_t> scale = read_grade_scale(scale_text);
    if (without_blanks(scale_text).empty()) return {{}, "Le barème est vide : saisissez un nombre entier."};
    if (!scale) return {{}, "Le barème " + quoted(scale_text) + " n'est pas un nombre entier utilisable."};
    // "0" and "-20" are read as whole numbers and refused only here.
    if (*scale <= 0) return {{}, "Le barème doit être un nombre entier supérieur à zéro."};
    const std::optional<double> coef = read_grade_coefficient(coef_text);
    if (!coef) return {{}, coefficient_refusal};
    return {Grade{day, *value, *scale, subject, {}, *coef}, {}};
}

}  // namespace plumora
