// SPDX-License-Identifier: GPL-3.0-or-later
#include "bot/calc_value.h"

#include <cmath>
#include <limits>

namespace plumora::bot::calc {

namespace {

// Enforces the limits on a calculation, throwing EvalError when one is passed. An integer's size
// can be refused early from an estimated logarithm, or decided exactly against a power of ten
// built once, on first use, and then shared. Work is a running total that only charge changes.
const mpz_class& ten_to_max_digits() {
    static const mpz_class limit = [] {
        mpz_class p;
        mpz_ui_pow_ui(p.get_mpz_t(), 10, kMaxDigits);
        return p;
    }();
    return limit;
}

}  // namespace

bool fits_digit_bound(const mpz_class& n) {
    // Strictly less, because 10^4300 itself already has 4301 digits.
    return mpz_cmpabs(n.get_mpz_t(), ten_to_max_digits().get_mpz_t()) < 0;
}

const mpz_class& within_digit_bound(const mpz_class& n) {
    if (!fits_digit_bound(n)) throw EvalError{};
    return n;
}

double log10_abs(const mpz_class& n) {
    if (n == 0) return -std::numeric_limits<double>::infinity();
    long exponent = 0;
    const double mantissa = mpz_get_d_2exp(&exponent, n.get_mpz_t());
    // |n| is |mantissa| * 2^exponent: 1000 is 0.9765625 * 2^10, giving about -0.0103 + 3.0103 = 3.
    return std::log10(std::fabs(mantissa)) + static_cast<double>(exponent) * std::log10(2.0);
}

void refuse_beyond_digit_bound(double log10_estimate) {
    // The estimate is off by far less than one digit; one digit of slack
    // keeps every exact-boundary decision for within_digit_bound.
    if (log10_estimate > kMaxDigits + 1.0) throw EvalError{};
}

void WorkMeter::charge(double units) {
    used_ += units;
    if (used_ > kBudget) throw EvalError{};
}

double product_units(const mpz_class& a, const mpz_class& b) {
    return static_cast<double>(mpz_size(a.get_mpz_t())) * static_cast<double>(mpz_size(b.get_mpz_t()));
}

}  // namespace plumora::bot::calc
