// SPDX-License-Identifier: GPL-3.0-or-later
#include "bot/calc_real.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <mpfr.h>

namespace plumora::bot::calc {

namespace {

constexpr mpfr_prec_t kDoubleBits = 53;

// An MPFR number that frees itself.
class Mpfr {
public:
    explicit Mpfr(mpfr_prec_t bits) { mpfr_init2(value_, std::max(bits, mpfr_prec_t{MPFR_PREC_MIN})); }
    ~Mpfr() { mpfr_clear(value_); }
    Mpfr(const Mpfr&) = delete;
    Mpfr& operator=(const Mpfr&) = delete;
    mpfr_ptr get() { return value_; }

private:
    mpfr_t value_;
};

// Holds exactly an integer of any size.
mpfr_prec_t exact_bits(const mpz_class& n) {
    return static_cast<mpfr_prec_t>(mpz_sizeinbase(n.get_mpz_t(), 2));
}

// Narrows MPFR's exponent range to the double's for the final rounding
// only; computing in the wide default range first is what lets a
// 4,300-digit operand take part.
class DoubleExponentRange {
public:
    DoubleExponentRange() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
        mpfr_set_emin(-1073);
        mpfr_set_emax(1024);
    }
    ~DoubleExponentRange() {
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
    }
    DoubleExponentRange(const DoubleExponentRange&) = delete;
    DoubleExponentRange& operator=(const DoubleExponentRange&) = delete;

private:
    mpfr_exp_t emin_, emax_;
};

// x holds a 53-bit rounding of an exact value, made in the wide range, with
// `ternary` telling which side the exact value was; this rounds it once more
// into the double's range and subnormals without double rounding. Too large
// a value gives infinity.
double finish_rounding(mpfr_ptr x, int ternary) {
    const DoubleExponentRange range;
    ternary = mpfr_check_range(x, ternary, MPFR_RNDN);
    mpfr_subnormalize(x, ternary, MPFR_RNDN);
    return mpfr_get_d(x, MPFR_RNDN);
}

double finite_or_fail(double x) {
    if (std::isinf(x)) throw EvalError{};
    return x;
}

std::size_t count_digits(std::string_view text, std::size_t pos) {
    std::size_t end = pos;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    return end - pos;
}

}  // namespace

double to_real(const mpz_class& n) {
    Mpfr x(kDoubleBits);
    const int ternary = mpfr_set_z(x.get(), n.get_mpz_t(), MPFR_RNDN);
    return finite_or_fail(finish_rounding(x.get(), ternary));
}

double to_real(const Value& v) {
    if (const auto* real = std::get_if<double>(&v)) return *real;
    return to_real(std::get<mpz_class>(v));
}

double quotient_to_real(const mpz_class& numerator, const mpz_class& denominator) {
    Mpfr num(exact_bits(numerator)), den(exact_bits(denominator)), quotient(kDoubleBits);
    mpfr_set_z(num.get(), numerator.get_mpz_t(), MPFR_RNDN);
    mpfr_set_z(den.get(), denominator.get_mpz_t(), MPFR_RNDN);
    const int ternary = mpfr_div(quotient.get(), num.get(), den.get(), MPFR_RNDN);
    return finite_or_fail(finish_rounding(quotient.get(), ternary));
}

double rounded_mantissa(const mpz_class& n, long& exponent) {
    Mpfr x(kDoubleBits);
    mpfr_set_z(x.get(), n.get_mpz_t(), MPFR_RNDN);
    mpfr_abs(x.get(), x.get(), MPFR_RNDN);
    return mpfr_get_d_2exp(&exponent, x.get(), MPFR_RNDN);
}

double hypot(std::span<const double> values) {
    if (std::any_of(values.begin(), values.end(), [](double v) { return std::isinf(v); }))
        return std::numeric_limits<double>::infinity();
    if (std::any_of(values.begin(), values.end(), [](double v) { return std::isnan(v); }))
        return std::numeric_limits<double>::quiet_NaN();
    // Squares of doubles span about 4,300 binary places: with that much
    // precision, and a few bits per term, their sum is exact.
    constexpr mpfr_prec_t kSquareBits = 2 * kDoubleBits;
    const auto sum_bits = static_cast<mpfr_prec_t>(4400 + 64 + 2 * std::bit_width(values.size()));
    Mpfr sum(sum_bits), square(kSquareBits), root(kDoubleBits);
    mpfr_set_zero(sum.get(), 1);
    for (const double v : values) {
        mpfr_set_d(square.get(), v, MPFR_RNDN);
        mpfr_sqr(square.get(), square.get(), MPFR_RNDN);
        mpfr_add(sum.get(), sum.get(), square.get(), MPFR_RNDN);
    }
    const int ternary = mpfr_sqrt(root.get(), sum.get(), MPFR_RNDN);
    return finish_rounding(root.get(), ternary);
}

std::optional<double> parse_decimal(std::string_view text) {
    const std::size_t int_digits = count_digits(text, 0);
    std::size_t pos = int_digits;
    std::size_t frac_digits = 0;
    if (pos < text.size() && text[pos] == '.') {
        frac_digits = count_digits(text, pos + 1);
        pos += 1 + frac_digits;
    }
    if (int_digits + frac_digits == 0) return std::nullopt;
    const std::size_t mantissa_end = pos;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
        const std::size_t exp_digits = count_digits(text, pos);
        if (exp_digits == 0) return std::nullopt;
        pos += exp_digits;
    }
    if (pos != text.size()) return std::nullopt;

    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc{} && end == text.data() + text.size()) return value;
    if (error != std::errc::result_out_of_range) return std::nullopt;

    // Out of range means the value rounds to zero or passes the largest
    // double; the sign of its decimal order of magnitude tells which.
    const std::string_view mantissa = text.substr(0, mantissa_end);
    const auto first_nonzero = mantissa.find_first_of("123456789");
    if (first_nonzero == std::string_view::npos) return 0.0;
    const auto point = std::min(mantissa.find('.'), mantissa.size());
    long long order = first_nonzero < point ? static_cast<long long>(point - first_nonzero) - 1
                                            : -static_cast<long long>(first_nonzero - point);
    if (mantissa_end < text.size()) {
        std::size_t digit = mantissa_end + 1;
        const bool negative = text[digit] == '-';
        if (text[digit] == '+' || negative) ++digit;
        long long exponent = 0;
        for (; digit < text.size() && exponent < 1'000'000'000'000LL; ++digit)
            exponent = exponent * 10 + (text[digit] - '0');
        order += negative ? -exponent : exponent;
    }
    return order > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

}  // namespace plumora::bot::calc
