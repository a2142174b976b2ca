// SPDX-License-Identifier: GPL-3.0-or-later
#include "bot/calc_combinatorics.h"

#include <algorithm>
#include <cmath>

namespace plumora::bot::calc {

namespace {

// One step of the estimate costs about as much as this many units.
constexpr double kEstimateStepUnits = 64;

// Estimates log10 of the product of (n - k + i) / (divide ? i : 1) for
// i = 1..k, term by term, and fails as soon as the partial sum is past the
// digit bound: no term is below 1, so the sum only grows. Callers ensure
// every term is at least 2 except perhaps the first, so the loop stops
// within some 14,300 steps.
void refuse_large_product(const mpz_class& n, unsigned long k, bool divide, WorkMeter& meter) {
    // Past 2^53 the terms differ from n by a relative 1e-12 at most.
    const bool small = mpz_sizeinbase(n.get_mpz_t(), 2) <= 53;
    const double low = small ? n.get_d() - static_cast<double>(k) : 0;
    const double log_n = log10_abs(n);
    double sum = 0;
    for (unsigned long i = 1; i <= k; ++i) {
        const double di = static_cast<double>(i);
        sum += (small ? std::log10(low + di) : log_n) - (divide ? std::log10(di) : 0);
        refuse_beyond_digit_bound(sum);
    }
    meter.charge(kEstimateStepUnits * static_cast<double>(k));
}

mpz_class choose(const mpz_class& n, unsigned long k) {
    mpz_class result;
    if (mpz_fits_ulong_p(n.get_mpz_t()))
        mpz_bin_uiui(result.get_mpz_t(), n.get_ui(), k);  // much faster for small n
    else
        mpz_bin_ui(result.get_mpz_t(), n.get_mpz_t(), k);
    return result;
}

// A result of 4,300 digits or so costs about its size squared to build.
const mpz_class& charged(const mpz_class& result, WorkMeter& meter) {
    const double limbs = static_cast<double>(mpz_size(result.get_mpz_t()));
    meter.charge(limbs * limbs);
    return within_digit_bound(result);
}

}  // namespace

mpz_class falling_factorial(const mpz_class& n, const mpz_class& k, WorkMeter& meter) {
    // k! divides the product, so k past an unsigned long passes the bound.
    if (!mpz_fits_ulong_p(k.get_mpz_t())) throw EvalError{};
    const unsigned long steps = k.get_ui();
    refuse_large_product(n, steps, false, meter);
    mpz_class k_factorial;
    mpz_fac_ui(k_factorial.get_mpz_t(), steps);
    return charged(mpz_class(choose(n, steps) * k_factorial), meter);
}

mpz_class binomial(const mpz_class& n, const mpz_class& k, WorkMeter& meter) {
    // With k <= n - k every factor (n - k + i) / i is at least 2, so k past
    // an unsigned long passes the bound.
    const mpz_class smaller = std::min(k, mpz_class(n - k));
    if (!mpz_fits_ulong_p(smaller.get_mpz_t())) throw EvalError{};
    const unsigned long steps = smaller.get_ui();
    refuse_large_product(n, steps, true, meter);
    return charged(choose(n, steps), meter);
}

}  // namespace plumora::bot::calc
