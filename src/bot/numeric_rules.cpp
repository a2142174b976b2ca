/*
 * Answers questions that need computing: a rule tests its trigger, takes its numbers out of the
 * text and returns a finished answer or nothing, which leaves the question to the next rule tried.
 * Trigger words and units are read from the lower-cased form, most numbers from the typed one.
 * PGCD, PPCM and fractions share one reader of integers, which bounds their length before any
 * big-number arithmetic starts.
 */
#include "bot/numeric_rules.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "bot/calc_parser.h"
#include "bot/calc_real.h"
#include "bot/calc_result_text.h"
#include "bot/calc_scan.h"
#include "bot/calc_units.h"
#include "bot/keywords.h"

namespace plumora::bot {

namespace {

constexpr std::string_view kConversionHelp =
    "Plumie: Je peux convertir : km/m/cm/mm, kg/g/mg, h/min/s, L/mL, etc.\n"
    "  Exemple : 'convertir 5 km en m'";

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

}  // namespace

std::optional<std::string> calculator_rule(const Query& q) {
    // A cheap filter: a question without an operator or bracket, such as a lone "12", is not taken
    // as a calculation.
    if (q.typed.find_first_of("+-*/()^%") == std::string_view::npos) return std::nullopt;
    std::string expression;
    for (const char c : q.typed) {
        // Powers are handed to the evaluator as "**", so "2^3" becomes "2**3".
        if (c == '^')
            expression += "**";
        else
            expression += c;
    }
    try {
        return "Plumie: Le résultat est " + calc::result_text(calc::evaluate(expression));
    } catch (const calc::EvalError&) {
        // A hyphen in ordinary prose also passes the filter above, so text that does not evaluate
        // is no error for the pupil: the rule just steps aside.
        return std::nullopt;
    }
}

std::optional<std::string> square_root_rule(const Query& q) {
    if (!contains_any(q.lower, {"sqrt(", "racine"})) return std::nullopt;
    const auto number = calc::parse_decimal(calc::first_run(q.typed, "0123456789."));
    // The run holds digits and dots but no sign, so the root is not taken of a negative number; a
    // value too large for a double is turned away here.
    if (!number || !std::isfinite(*number)) return std::nullopt;
    return "Plumie: √" + calc::result_text(*number) + " = " + calc::fixed_text(std::sqrt(*number), 4);
}

std::optional<std::string> pi_rule(const Query& q) {
    if (!contains(q.lower, "pi")) return std::nullopt;
    // Both tests must pass: "que vaut pi" does, "pi" alone does not.
    if (!contains_any(q.lower, {"valeur", "vaut", "?"})) return std::nullopt;
    return "Plumie: π (Pi) ≈ " + calc::fixed_text(std::numbers::pi, 10) +
           "\n  π est le rapport de la circonférence d'un cercle à son diamètre.";
}

std::optional<std::string> unit_conversion_rule(const Query& q) {
    if (!contains_any(q.lower, {"convertir", "conversion", "en"})) return std::nullopt;
    std::string run(calc::first_run(q.typed, "0123456789.,"));
    // A French decimal comma becomes a dot before parsing: "2,5" is read as 2.5.
    for (char& c : run)
        if (c == ',') c = '.';
    const auto number = calc::parse_decimal(run);
    // Once triggered, this rule no longer falls through: a missing number or an unknown conversion
    // gets the help text.
    if (!number) return std::string(kConversionHelp);
    const auto conversion = calc::convert_units(q.lower, *number);
    if (!conversion) return std::string(kConversionHelp);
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
    const bool wants_gcd = contains(q.lower, "pgcd");
    if (!wants_gcd && !contains(q.lower, "ppcm")) return std::nullopt;
    const auto numbers = first_two_numbers(q.typed);
    if (!numbers) return std::nullopt;
    if (numbers->too_large) return kTooLarge;
    const mpz_class& a = numbers->a;
    const mpz_class& b = numbers->b;
    const std::string operands = "(" + a.get_str() + ", " + b.get_str() + ") = ";
    const mpz_class g = gcd(a, b);
    // PGCD wins when both words occur. For 12 and 18 it is 6, and the PPCM below is 36.
    if (wants_gcd) return "Plumie: PGCD" + operands + g.get_str();
    // Both 0: the multiples of 0 are just 0, so the PPCM is 0 as for any a and 0.
    const mpz_class m = lcm(a, b);
    // The PPCM can have about twice as many digits as its operands, so the bound is tested again;
    // the PGCD needs no such test.
    if (!calc::fits_digit_bound(m)) return kTooLarge;
    return "Plumie: PPCM" + operands + m.get_str();
}

std::optional<std::string> fraction_rule(const Query& q) {
    if (!contains(q.lower, "fraction")) return std::nullopt;
    if (!contains_any(q.lower, {"simplif", "réduire"})) return std::nullopt;
    const auto numbers = first_two_numbers(q.typed);
    if (!numbers) return std::nullopt;
    if (numbers->too_large) return kTooLarge;
    const mpz_class& a = numbers->a;
    const mpz_class& b = numbers->b;
    const std::string fraction = a.get_str() + "/" + b.get_str();
    // The PGCD of 0 and 0 is 0, so the divisions below would divide by zero.
    if (a == 0 && b == 0) return "Plumie: " + fraction + " ne peut pas être simplifiée.";
    const mpz_class g = gcd(a, b);
    // Both divisions are exact: 6/8 has PGCD 2 and gives 3/4. Wrapping in mpz_class evaluates
    // GMP's lazy expression before it is printed.
    return "Plumie: " + fraction + " simplifiée = " + mpz_class(a / g).get_str() + "/" +
           mpz_class(b / g).get_str();
}

}  // namespace plumora::bot
