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

// Returns n, or fails when |n| has more than kMaxDigits digits.
const mpz_class& within_digit_bound(const mpz_class& n);

// log10 |n| to about 15 significant digits; -inf for 0. Valid for any size.
double log10_abs(const mpz_class& n);

// Fails when an estimate of log10 |result| shows, before the result is
// computed, that it would have clearly more than kMaxDigits digits. Results
// that pass have at most a couple of digits too many, cheap to compute, and
// within_digit_bound then decides exactly.
void refuse_beyond_digit_bound(double log10_estimate);

}  // namespace plumora::bot::calc
