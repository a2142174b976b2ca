// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <gmpxx.h>
#include <variant>

namespace plumora::bot::calc {

// Thrown by every step of an evaluation that cannot go on. The pupil never
// sees why: any failure simply lets the next rule of the cascade try.
struct EvalError {};

// The two kinds of number: exact integers and IEEE doubles.
using Value = std::variant<mpz_class, double>;

// No integer, literal, intermediate or result, may have more decimal digits
// than this (the sign not counted), so that every answer stays immediate.
inline constexpr int kMaxDigits = 4300;

// Whether |n| has at most kMaxDigits digits.
bool fits_digit_bound(const mpz_class& n);

// Returns n, or fails when |n| has more than kMaxDigits digits.
const mpz_class& within_digit_bound(const mpz_class& n);

// log10 |n| to about 15 significant digits; -inf for 0. Valid for any size.
double log10_abs(const mpz_class& n);

// Fails when an estimate of log10 |result| shows, before the result is
// computed, that it would have clearly more than kMaxDigits digits. Results
// that pass have at most a couple of digits too many, cheap to compute, and
// within_digit_bound then decides exactly.
void refuse_beyond_digit_bound(double log10_estimate);

// Caps the total big-number work of one evaluation, so that no expression,
// however long, delays the answer: a unit is about one word-by-word
// multiplication, and an evaluation that passes the budget fails like one
// that passes the digit bound. Work on small numbers is not counted: its
// total is bounded by the length of the expression.
class WorkMeter {
public:
    static constexpr double kBudget = 20e6;

    void charge(double units);

private:
    double used_ = 0;
};

// The cost of a multiplication or division of a by b, in WorkMeter units.
double product_units(const mpz_class& a, const mpz_class& b);

}  // namespace plumora::bot::calc
