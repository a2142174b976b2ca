// SPDX-License-Identifier: GPL-3.0-or-later
#include "bot/calc_functions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <vector>

#include "bot/calc_arithmetic.h"
#include "bot/calc_combinatorics.h"
#include "bot/calc_real.h"

namespace plumora::bot::calc {

// Serves the names an expression may use from two fixed tables: one ties a function name to its
// argument limits and a body, the other holds the constants. A caller looks an entry up with
// find_function and passes it to call, which checks the argument count before running the body;
// the bodies then index their arguments unchecked. A value is a big integer or a double, and each
// body decides whether to convert, demand integers or treat the two apart. Failures are thrown as
// EvalError. The type sits outside the unnamed namespace because the header declares it.
struct Function {
    std::string_view name;
    std::size_t min_args;
    std::size_t max_args;
    Value (*body)(std::span<const Value> args, WorkMeter& meter);
};

namespace {

// As an upper limit no span can exceed it, so call needs no special case for functions of any
// count.
constexpr std::size_t kAnyCount = std::numeric_limits<std::size_t>::max();

// Refuses a real even when it is whole: gcd(4.0, 6) fails. The reference points into the argument
// itself, so it lasts only as long as the argument list.
const mpz_class& integer_arg(const Value& v) {
    if (const auto* n = std::get_if<mpz_class>(&v)) return *n;
    throw EvalError{};
}

// Zero passes. The combinatorial bodies rely on this for the lower half of the 0 <= k <= n that
// their helpers demand.
const mpz_class& natural_arg(const Value& v) {
    const mpz_class& n = integer_arg(v);
    if (n < 0) throw EvalError{};
    return n;
}

// A library result is an error when it is undefined although no input was,
// or infinite although every input was finite.
double checked(double result, std::initializer_list<double> inputs) {
    // So exp(1000) fails, being infinite from a finite input, and sqrt(-1) and sin(inf) fail as
    // undefined; exp(inf) stays infinite, and an undefined input may give an undefined result.
    const bool any_nan = std::ranges::any_of(inputs, [](double x) { return std::isnan(x); });
    const bool all_finite = std::ranges::all_of(inputs, [](double x) { return std::isfinite(x); });
    if (std::isnan(result) && !any_nan) throw EvalError{};
    if (std::isinf(result) && all_finite) throw EvalError{};
    return result;
}

// F is a template argument, not a parameter, so that each instance is a plain function whose
// address fits the table's body pointer.
template <auto F>
Value real_of_one(std::span<const Value> args, WorkMeter&) {
    const double x = to_real(args[0]);
    return checked(F(x), {x});
}

// Arguments keep the order in which they were written: atan2(1, 2) calls F with 1 first, which the
// table's lambda takes as y.
template <auto F>
Value real_of_two(std::span<const Value> args, WorkMeter&) {
    const double x = to_real(args[0]);
    const double y = to_real(args[1]);
    return checked(F(x, y), {x, y});
}

// Logarithms also take integers too large for a double, through their
// mantissa and power of two.
template <auto F>
double logarithm(const Value& v) {
    if (const auto* n = std::get_if<mpz_class>(&v)) {
        // Tested on the integer itself, before any conversion. A real argument of 0 or less is
        // caught by checked instead, from the infinite or undefined result.
        if (*n <= 0) throw EvalError{};
        long exponent = 0;
        const double mantissa = rounded_mantissa(*n, exponent);
        // Uses log(m * 2^e) = log(m) + e * log(2), because the number itself would overflow a
        // double. 10**400, for example, takes 1329 bits, while doubles end below 2^1024.
        if (exponent > 1024) return F(mantissa) + F(2.0) * static_cast<double>(exponent);
        const double x = std::ldexp(mantissa, static_cast<int>(exponent));
        return checked(F(x), {x});
    }
    const double x = std::get<double>(v);
    return checked(F(x), {x});
}

template <auto F>
Value logarithm_of_one(std::span<const Value> args, WorkMeter&) {
    return logarithm<F>(args[0]);
}

constexpr auto natural_log = [](double x) { return std::log(x); };

// The quotient goes through apply, so a base of 1, whose logarithm is 0, meets the same
// zero-divisor rule as "/". Both logarithms are rounded first, so log(1000, 10) can come out a
// hair below 3.
Value log_with_base(std::span<const Value> args, WorkMeter& meter) {
    const double value = logarithm<natural_log>(args[0]);
    if (args.size() == 1) return value;
    return apply(BinaryOp::divide, value, logarithm<natural_log>(args[1]), meter);
}

// Integers come back unchanged and exact, with no detour through a double. F must do the rounding,
// since the conversion to a big integer merely drops a fraction.
template <auto F>
Value whole_part(std::span<const Value> args, WorkMeter&) {
    if (std::holds_alternative<mpz_class>(args[0])) return args[0];
    const double x = std::get<double>(args[0]);
    // GMP cannot convert an infinite or undefined double, so these must be stopped before the
    // conversion.
    if (!std::isfinite(x)) throw EvalError{};
    return mpz_class(F(x));
}

// n! is the falling factorial with k = n; the size estimate and the charging happen in there.
Value factorial(std::span<const Value> args, WorkMeter& meter) {
    const mpz_class& n = natural_arg(args[0]);
    return falling_factorial(n, n, meter);
}

Value perm(std::span<const Value> args, WorkMeter& meter) {
    const mpz_class& n = natural_arg(args[0]);
    // With one argument k is n itself, so perm(5) is 5! = 120, while perm(5, 2) is 5 * 4 = 20.
    const mpz_class& k = args.size() == 2 ? natural_arg(args[1]) : n;
    // There is no way to pick more than n items, and falling_factorial requires k <= n.
    if (k > n) return mpz_class(0);
    return falling_factorial(n, k, meter);
}

Value comb(std::span<const Value> args, WorkMeter& meter) {
    const mpz_class& n = natural_arg(args[0]);
    const mpz_class& k = natural_arg(args[1]);
    // Keeps binomial's precondition: a larger k would make its n - k negative.
    if (k > n) return mpz_class(0);
    return binomial(n, k, meter);
}

Value isqrt(std::span<const Value> args, WorkMeter& meter) {
    const mpz_class& n = natural_arg(args[0]);
    // Charged before the root is taken, at the price of multiplying n by itself. The root is
    // rounded down: isqrt(17) is 4.
    meter.charge(product_units(n, n));
    return mpz_class(sqrt(n));
}

// Euclid's steps on big numbers cost several times a product of the same
// sizes.
constexpr double kEuclidUnitsPerProduct = 8;

Value gcd(std::span<const Value> args, WorkMeter& meter) {
    // 0 is the neutral start, as gcd(0, n) is |n|; without arguments it is also the result. For 12
    // and 18 the running value goes 0, 12, 6.
    mpz_class result = 0;
    for (const Value& v : args) {
        const mpz_class& n = integer_arg(v);
        meter.charge(kEuclidUnitsPerProduct * product_units(result, n));
        mpz_gcd(result.get_mpz_t(), result.get_mpz_t(), n.get_mpz_t());
    }
    return result;
}

Value lcm(std::span<const Value> args, WorkMeter& meter) {
    // 1 is the neutral start and the result without arguments. For 4 and 6 the running value goes
    // 1, 4, 12; a 0 among the arguments makes it 0 for good.
    mpz_class result = 1;
    for (const Value& v : args) {
        const mpz_class& n = integer_arg(v);
        meter.charge(kEuclidUnitsPerProduct * product_units(result, n));
        mpz_lcm(result.get_mpz_t(), result.get_mpz_t(), n.get_mpz_t());
        // Checked after every step, not once at the end, so that a long argument list cannot keep
        // growing the running value.
        within_digit_bound(result);
    }
    return result;
}

// Keeps the kind of its argument: an integer stays exact, a real stays a real.
Value absolute(std::span<const Value> args, WorkMeter&) {
    if (const auto* n = std::get_if<mpz_class>(&args[0])) return mpz_class(abs(*n));
    return std::fabs(std::get<double>(args[0]));
}

// Drops the fraction toward zero, so int(-2.7) is -2, where floor gives -3.
Value to_integer(std::span<const Value> args, WorkMeter& meter) {
    return whole_part<[](double x) { return std::trunc(x); }>(args, meter);
}

Value to_float(std::span<const Value> args, WorkMeter&) { return to_real(args[0]); }

// Half-way cases go to the even neighbour.
mpz_class round_quotient(const mpz_class& numerator, const mpz_class& denominator) {
    mpz_class quotient, remainder;
    // Floor division leaves a remainder from 0 up to the denominator, which must be positive, so
    // the only correction ever needed is one step up, for negative numerators too.
    mpz_fdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), numerator.get_mpz_t(), denominator.get_mpz_t());
    // Compares the remainder with half the denominator without a fraction. 5/2 gives 2 remainder
    // 1, a tie on an even 2, which stays; 7/2 gives 3 remainder 1, a tie on an odd 3, which
    // becomes 4; -5/2 gives -3 remainder 1 and becomes -2.
    const int side = cmp(mpz_class(2 * remainder), denominator);
    if (side > 0 || (side == 0 && mpz_odd_p(quotient.get_mpz_t()))) ++quotient;
    return quotient;
}

mpz_class power_of_ten(unsigned long exponent) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, exponent);
    return p;
}

mpz_class round_integer(const mpz_class& x, const mpz_class& places, WorkMeter& meter) {
    if (places >= 0) return x;
    // |x| < 10^4300, so rounding to a unit of 10^4301 or more gives 0.
    if (places < -(kMaxDigits + 1)) return 0;
    // The two checks above leave -places between 1 and kMaxDigits + 1, so it fits an unsigned long
    // and the power stays bounded.
    const mpz_class unit = power_of_ten(mpz_class(-places).get_ui());
    meter.charge(product_units(x, unit));
    // Rounding up can add a digit, hence the check: 99 to places -2 is 0 remainder 99, rounded to
    // 1, times 100. A tie such as 1250 gives 12 * 100 = 1200.
    return within_digit_bound(round_quotient(x, unit) * unit);
}

// Rounds the exact binary value of x, m * 2^e, to the given decimal places.
double round_real(double x, const mpz_class& places) {
    if (!std::isfinite(x) || x == 0) return x;
    // Past 323 places the rounding moves x by less than half the smallest
    // spacing of doubles; before -308 places every double rounds to 0.
    if (places > 323) return x;
    if (places < -308) return std::copysign(0.0, x);
    // In range after the two checks above, which leave -308 to 323.
    const long n = places.get_si();
    int binary_exponent = 0;
    const double fraction = std::frexp(x, &binary_exponent);
    // frexp gives a fraction from 0.5 up to 1 in magnitude, and a double holds 53 bits, so scaling
    // by 2^53 yields a whole number with nothing lost.
    const mpz_class mantissa(std::ldexp(fraction, 53));
    const long e = binary_exponent - 53;

    // Builds x * 10^n as an exact fraction, putting each negative power into the denominator to
    // keep both sides whole. Decimal ties are thus judged on the stored value: 0.15 is stored
    // slightly below 0.15, so one place gives 0.1, while 0.25 is a true tie and gives 0.2.
    mpz_class numerator = mantissa, denominator = 1;
    if (e > 0) mpz_mul_2exp(numerator.get_mpz_t(), numerator.get_mpz_t(), static_cast<mp_bitcnt_t>(e));
    if (e < 0) mpz_mul_2exp(denominator.get_mpz_t(), denominator.get_mpz_t(), static_cast<mp_bitcnt_t>(-e));
    if (n > 0) numerator *= power_of_ten(static_cast<unsigned long>(n));
    if (n < 0) denominator *= power_of_ten(static_cast<unsigned long>(-n));

    const mpz_class rounded = round_quotient(numerator, denominator);
    // An integer 0 has no sign, so the sign is taken back from x: -0.4 to 0 places is -0.0.
    if (rounded == 0) return std::copysign(0.0, x);
    if (n >= 0) return quotient_to_real(rounded, power_of_ten(static_cast<unsigned long>(n)));
    // The multiplication is done on integers, so the value becomes a double only once, at the end.
    return to_real(mpz_class(rounded * power_of_ten(static_cast<unsigned long>(-n))));
}

Value round_value(std::span<const Value> args, WorkMeter& meter) {
    // With one argument the result is an integer, and nearbyint, in the default rounding mode,
    // also sends ties to even. With two, a real stays a real: round(2.5) is 2, round(2.5, 0) is
    // 2.0.
    if (args.size() == 1) return whole_part<[](double x) { return std::nearbyint(x); }>(args, meter);
    const mpz_class& places = integer_arg(args[1]);
    if (const auto* n = std::get_if<mpz_class>(&args[0])) return round_integer(*n, places, meter);
    return round_real(std::get<double>(args[0]), places);
}

Value hypot(std::span<const Value> args, WorkMeter&) {
    std::vector<double> values;
    values.reserve(args.size());
    for (const Value& v : args) values.push_back(to_real(v));
    // The qualifier is needed: a plain hypot would find this very function first, which hides the
    // one on doubles.
    return calc::hypot(values);
}

// Works on reals even for two integers, so pow(2, 3) is 8.0, whereas 2 ** 3 stays an exact
// integer.
Value power(std::span<const Value> args, WorkMeter&) {
    return real_power(to_real(args[0]), to_real(args[1]));
}

// Plain products, like "*" on reals: infinity is only an intermediate value.
Value degrees(std::span<const Value> args, WorkMeter&) {
    return to_real(args[0]) * (180.0 / std::numbers::pi);
}

Value radians(std::span<const Value> args, WorkMeter&) {
    return to_real(args[0]) * (std::numbers::pi / 180.0);
}

// Offered names. Constants: pi, e, tau, inf, nan. Functions: sqrt, cbrt,
// exp, exp2, expm1, log (natural, or to the base of a second argument),
// log10, log2, log1p, sin, cos, tan, asin, acos, atan, atan2, sinh, cosh,
// tanh, asinh, acosh, atanh, degrees, radians, hypot (of any count), pow, fmod,
// remainder, copysign, fabs; with integer results floor, ceil, trunc,
// factorial, gcd and lcm (of any count), comb, perm (of one or two), isqrt;
// and abs, round (to a whole number, or to a number of places), int, float.
constexpr std::array kFunctions = {
    Function{"sqrt", 1, 1, real_of_one<[](double x) { return std::sqrt(x); }>},
    Function{"cbrt", 1, 1, real_of_one<[](double x) { return std::cbrt(x); }>},
    Function{"exp", 1, 1, real_of_one<[](double x) { return std::exp(x); }>},
    Function{"exp2", 1, 1, real_of_one<[](double x) { return std::exp2(x); }>},
    Function{"expm1", 1, 1, real_of_one<[](double x) { return std::expm1(x); }>},
    Function{"log", 1, 2, log_with_base},
    Function{"log10", 1, 1, logarithm_of_one<[](double x) { return std::log10(x); }>},
    Function{"log2", 1, 1, logarithm_of_one<[](double x) { return std::log2(x); }>},
    Function{"log1p", 1, 1, real_of_one<[](double x) { return std::log1p(x); }>},
    Function{"sin", 1, 1, real_of_one<[](double x) { return std::sin(x); }>},
    Function{"cos", 1, 1, real_of_one<[](double x) { return std::cos(x); }>},
    Function{"tan", 1, 1, real_of_one<[](double x) { return std::tan(x); }>},
    Function{"asin", 1, 1, real_of_one<[](double x) { return std::asin(x); }>},
    Function{"acos", 1, 1, real_of_one<[](double x) { return std::acos(x); }>},
    Function{"atan", 1, 1, real_of_one<[](double x) { return std::atan(x); }>},
    Function{"atan2", 2, 2, real_of_two<[](double y, double x) { return std::atan2(y, x); }>},
    Function{"sinh", 1, 1, real_of_one<[](double x) { return std::sinh(x); }>},
    Function{"cosh", 1, 1, real_of_one<[](double x) { return std::cosh(x); }>},
    Function{"tanh", 1, 1, real_of_one<[](double x) { return std::tanh(x); }>},
    Function{"asinh", 1, 1, real_of_one<[](double x) { return std::asinh(x); }>},
    Function{"acosh", 1, 1, real_of_one<[](double x) { return std::acosh(x); }>},
    Function{"atanh", 1, 1, real_of_one<[](double x) { return std::atanh(x); }>},
    Function{"degrees", 1, 1, degrees},
    Function{"radians", 1, 1, radians},
    Function{"hypot", 0, kAnyCount, hypot},
    Function{"pow", 2, 2, power},
    Function{"fmod", 2, 2, real_of_two<[](double x, double y) { return std::fmod(x, y); }>},
    Function{"remainder", 2, 2, real_of_two<[](double x, double y) { return std::remainder(x, y); }>},
    Function{"copysign", 2, 2, real_of_two<[](double x, double y) { return std::copysign(x, y); }>},
    Function{"fabs", 1, 1, real_of_one<[](double x) { return std::fabs(x); }>},
    Function{"floor", 1, 1, whole_part<[](double x) { return std::floor(x); }>},
    Function{"ceil", 1, 1, whole_part<[](double x) { return std::ceil(x); }>},
    Function{"trunc", 1, 1, whole_part<[](double x) { return std::trunc(x); }>},
    Function{"factorial", 1, 1, factorial},
    Function{"gcd", 0, kAnyCount, gcd},
    Function{"lcm", 0, kAnyCount, lcm},
    Function{"comb", 2, 2, comb},
    Function{"perm", 1, 2, perm},
    Function{"isqrt", 1, 1, isqrt},
    Function{"abs", 1, 1, absolute},
    Function{"round", 1, 2, round_value},
    Function{"int", 1, 1, to_integer},
    Function{"float", 1, 1, to_float},
};

// Every constant is a double, so arithmetic that involves one is done on reals.
struct Constant {
    std::string_view name;
    double value;
};

constexpr std::array kConstants = {
    Constant{"pi", std::numbers::pi},
    Constant{"e", std::numbers::e},
    Constant{"tau", 2 * std::numbers::pi},
    Constant{"inf", std::numeric_limits<double>::infinity()},
    Constant{"nan", std::numeric_limits<double>::quiet_NaN()},
};

}  // namespace

std::optional<double> find_constant(std::string_view name) {
    for (const Constant& c : kConstants)
        if (c.name == name) return c.value;
    return std::nullopt;
}

// The pointer leads into a constant table, so it stays valid for the whole run and may be stored.
const Function* find_function(std::string_view name) {
    for (const Function& f : kFunctions)
        if (f.name == name) return &f;
    return nullptr;
}

Value call(const Function& function, std::span<const Value> args, WorkMeter& meter) {
    // Must come before the body, which reads args[0] or args[1] without looking at the size.
    if (args.size() < function.min_args || args.size() > function.max_args) throw EvalError{};
    return function.body(args, meter);
}

}  // namespace plumora::bot::calc
