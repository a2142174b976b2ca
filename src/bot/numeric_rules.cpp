// SPDX-License-Identifier: GPL-3.0-or-later
#include "bot/numeric_rules.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "bot/calc_parser.h"
#include "bot/calc_real.h"
#include "bot/calc_result_text.h"
#include "bot/calc_scan.h"
#include "bot/calc_units.h"
#include "bot/calc_written_maths.h"
#include "bot/keywords.h"
#include "bot/unicode_text.h"

namespace plumora::bot {

namespace {

// Rules 29 and 30 answer this rather than compute past the digit bound.
const std::string kTooLarge =
    "Plumie: Nombre trop grand : je calcule avec " + std::to_string(calc::kMaxDigits) + " chiffres au plus.";

struct TwoNumbers {
    mpz_class a, b;
    bool too_large = false;  // then a and b are left 0
};

// The first two runs of digits of the query, as integers; nothing when it
// holds fewer than two.
std::optional<TwoNumbers> first_two_numbers(std::string_view typed) {
    const auto runs = calc::digit_runs(typed, 2);
    if (runs.size() < 2) return std::nullopt;
    // Zeros go first for two reasons: they must not count towards the digit bound, and GMP's
    // string constructor guesses the base, so "010" would be read as octal 8.
    const std::string_view a = calc::without_leading_zeros(runs[0]);
    const std::string_view b = calc::without_leading_zeros(runs[1]);
    // Tested on the text, before a very long run is converted to a number.
    if (a.size() > calc::kMaxDigits || b.size() > calc::kMaxDigits) return TwoNumbers{0, 0, true};
    return TwoNumbers{mpz_class(std::string(a)), mpz_class(std::string(b))};
}

std::string with_points(std::string_view run) {
    std::string text(run);
    for (char& c : text)
        if (c == ',') c = '.';
    return text;
}

// The calculator rule's expression: the question as typed, "^" meaning a
// power; nothing when no operator or parenthesis character occurs.
std::optional<std::string> calculator_expression(std::string_view typed) {
    if (typed.find_first_of("+-*/()^%") == std::string_view::npos) return std::nullopt;
    std::string expression;
    for (const char c : typed) {
        if (c == '^') expression += "**";
        else
            expression += c;
    }
    return expression;
}

std::optional<std::string> calculated(std::string_view expression) {
    try {
        return "Plumie: Le résultat est " + calc::result_text(calc::evaluate(expression));
    } catch (const calc::EvalError&) {
        return std::nullopt;
    }
}

// Whether the last character before `pos`, blanks skipped, is a minus sign.
bool minus_before(std::string_view text, std::size_t pos) {
    const std::string_view before = text.substr(0, skip_white_space_back(text, pos));
    return before.ends_with('-') || before.ends_with("\u2212");
}

}  // namespace

std::optional<std::string> calculator_rule(const Query& q) {
    const auto expression = calculator_expression(q.typed);
    if (!expression) return std::nullopt;
    return calculated(*expression);
}

std::optional<std::string> written_maths_rule(const Query& q) {
    return calculated(calc::from_written_maths(q.typed));
}

bool calculation_without_result(const Query& q) {
    const auto expression = calculator_expression(q.typed);
    return (expression && calc::is_expression(*expression)) ||
           calc::is_expression(calc::from_written_maths(q.typed));
}

std::optional<std::string> square_root_rule(const Query& q) {
    if (!has_any_keyword(q.lower, {"sqrt(", "racine"})) return std::nullopt;
    const std::string_view run = calc::first_decimal_run(q.typed);
    const auto number = calc::parse_decimal(with_points(run));
    if (!number || !std::isfinite(*number)) return std::nullopt;
    // The run holds no sign: a minus just before it makes the number negative.
    if (*number != 0 && minus_before(q.typed, static_cast<std::size_t>(run.data() - q.typed.data())))
        return "Plumie: Un nombre négatif n'a pas de racine carrée réelle.";
    return "Plumie: √" + calc::result_text(*number) + " = " + calc::fixed_text(std::sqrt(*number), 4);
}

std::optional<std::string> pi_rule(const Query& q) {
    if (!has_keyword(q.lower, "pi")) return std::nullopt;
    if (!has_any_keyword(q.lower, {"valeur", "vaut", "?"})) return std::nullopt;
    return "Plumie: π (Pi) ≈ " + calc::fixed_text(std::numbers::pi, 10) +
           "\n  π est le rapport de la circonférence d'un cercle à son diamètre.";
}

std::optional<std::string> unit_conversion_rule(const Query& q) {
    const bool asked = has_any_keyword(q.lower, {"convertir", "conversion"});
    // "en" stays a plain substring, so that «combien de cm dans 2 m» is a
    // conversion; without a number, such a question is no conversion at all.
    if (!asked && !contains(q.lower, "en")) return std::nullopt;
    // Lower-casing neither makes nor removes digits, points or commas, so the
    // run is the same in the typed and the lower-case question.
    const std::string_view run = calc::first_run(q.lower, "0123456789.,");
    const auto number = calc::parse_decimal(with_points(run));
    if (!number) return asked ? std::optional<std::string>(conversion_help) : std::nullopt;
    const std::size_t after_run = static_cast<std::size_t>(run.data() + run.size() - q.lower.data());
    const std::string_view unit_written_first = word_at(q.lower, skip_white_space(q.lower, after_run));
    const auto conversion = calc::convert_units(q.lower, *number, unit_written_first);
    if (!conversion) return std::string(conversion_help);
    return "Plumie: " + *conversion;
}

std::optional<std::string> multiplication_table_rule(const Query& q) {
    const auto digits = calc::table_number(q.lower);
    if (!digits) return std::nullopt;
    const std::string_view significant = calc::without_leading_zeros(*digits);
    // At most two digits reach stoi, so it cannot overflow; "007" counts as one digit, "100" is
    // refused here and "21" by the range below.
    if (significant.size() > 2) return std::nullopt;
    const int n = std::stoi(std::string(significant));
    if (n < 1 || n > 20) return std::nullopt;
    std::string answer = "Plumie: Table de " + std::to_string(n) + " :";
    for (int i = 1; i <= 10; ++i)
        answer += "\n  " + std::to_string(n) + " × " + std::to_string(i) + " = " + std::to_string(n * i);
    return answer;
}

std::optional<std::string> gcd_lcm_rule(const Query& q) {
    const bool wants_gcd = has_keyword(q.lower, "pgcd");
    if (!wants_gcd && !has_keyword(q.lower, "ppcm")) return std::nullopt;
    const auto numbers = first_two_numbers(q.typed);
    if (!numbers) return std::nullopt;
    if (numbers->too_large) return kTooLarge;
    const mpz_class& a = numbers->a;
    const mpz_class& b = numbers->b;
    const std::string operands = "(" + a.get_str() + ", " + b.get_str() + ") = ";
    const mpz_class g = gcd(a, b);
    if (wants_gcd) return "Plumie: PGCD" + operands + g.get_str();
    // Both 0: the multiples of 0 are just 0, so the PPCM is 0 as for any a and 0.
    const mpz_class m = lcm(a, b);
    if (!calc::fits_digit_bound(m)) return kTooLarge;
    return "Plumie: PPCM" + operands + m.get_str();
}

std::optional<std::string> fraction_rule(const Query& q) {
    if (!has_keyword(q.lower, "fraction")) return std::nullopt;
    if (!has_any_keyword(q.lower, {"simplif", "réduire"})) return std::nullopt;
    const auto numbers = first_two_numbers(q.typed);
    if (!numbers) return std::nullopt;
    if (numbers->too_large) return kTooLarge;
    const mpz_class& a = numbers->a;
    const mpz_class& b = numbers->b;
    // Also settles 0/0, which no PGCD can reduce.
    if (b == 0) return "Plumie: Une fraction ne peut pas avoir 0 au dénominateur.";
    const mpz_class g = gcd(a, b);
    return "Plumie: " + a.get_str() + "/" + b.get_str() + " simplifiée = " + mpz_class(a / g).get_str() +
           "/" + mpz_class(b / g).get_str();
}

}  // namespace plumora::bot
