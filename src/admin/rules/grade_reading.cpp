#include "admin/rules/grade_reading.h"

#include <charconv>
#include <cmath>

#include "store/decimal_to_double.h"

namespace plumora {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string_view without_blanks(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\r\v\f";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Consumes a run of digits from `text` at `at`; how many.
std::size_t digits(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && is_digit(text[at])) ++at;
    return at - start;
}

// The number in the form the store's reader takes: '-' only, digits before
// the point (".5" is "0.5"), none of a point without digits after it.
std::optional<std::string> decimal_form(std::string_view text) {
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    const std::size_t whole_start = at;
    const std::size_t whole = digits(text, at);
    std::string form = negative ? "-" : "";
    form += whole ? std::string(text.substr(whole_start, whole)) : "0";
    if (at < text.size() && text[at] == '.') {
        const std::size_t fraction_start = ++at;
        const std::size_t fraction = digits(text, at);
        if (!whole && !fraction) return std::nullopt;
        if (fraction) form += "." + std::string(text.substr(fraction_start, fraction));
    } else if (!whole) {
        return std::nullopt;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        const std::size_t exponent_start = at++;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (!digits(text, at)) return std::nullopt;
        form += text.substr(exponent_start);
    }
    if (at != text.size()) return std::nullopt;
    return form;
}

std::string quoted(std::string_view text) { return "« " + std::string(text) + " »"; }

}  // namespace

std::optional<double> read_grade_value(std::string_view text) {
    std::string with_points(without_blanks(text));
    for (char& c : with_points)
        if (c == ',') c = '.';
    const std::optional<std::string> form = decimal_form(with_points);
    if (!form) return std::nullopt;
    const double value = decimal_to_double(*form);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::int64_t> read_grade_scale(std::string_view text) {
    std::string_view number = without_blanks(text);
    const bool negative = number.starts_with('-');
    if (negative || number.starts_with('+')) number.remove_prefix(1);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    // Read with its sign, so that the most negative whole number still fits.
    const std::string signed_digits = (negative ? "-" : "") + std::string(number);
    std::int64_t scale = 0;
    const char* end = signed_digits.data() + signed_digits.size();
    if (std::from_chars(signed_digits.data(), end, scale).ec != std::errc()) return std::nullopt;
    return scale;
}

GradeEntry build_admin_grade(const std::string& day, std::string_view value_text,
                             std::string_view scale_text, const std::string& subject) {
    const std::optional<double> value = read_grade_value(value_text);
    if (without_blanks(value_text).empty()) return {{}, "La note est vide : saisissez un nombre."};
    if (!value) return {{}, "La note " + quoted(value_text) + " n'est pas un nombre."};
    const std::optional<std::int64_t> scale = read_grade_scale(scale_text);
    if (without_blanks(scale_text).empty())
        return {{}, "Le barème est vide : saisissez un nombre entier."};
    if (!scale)
        return {{}, "Le barème " + quoted(scale_text) + " n'est pas un nombre entier utilisable."};
    if (*scale <= 0) return {{}, "Le barème doit être un nombre entier supérieur à zéro."};
    json::Object grade;
    grade.set("date", day);
    grade.set("value", *value);
    grade.set("scale", *scale);
    grade.set("subject", subject);
    return {std::move(grade), {}};
}

}  // namespace plumora
