// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "bot/calc_value.h"

namespace plumora::bot::calc {

// n (n-1) ... (n-k+1) for 0 <= k <= n: perm(n, k), and n! for k = n.
mpz_class falling_factorial(const mpz_class& n, const mpz_class& k, WorkMeter& meter);

// n choose k for 0 <= k <= n.
mpz_class binomial(const mpz_class& n, const mpz_class& k, WorkMeter& meter);

}  // namespace plumora::bot::calc
