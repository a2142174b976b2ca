// SPDX-License-Identifier: GPL-3.0-or-later
#include "bot/calc_arithmetic.h"

#include <cmath>

#include "bot/calc_real.h"

namespace plumora::bot::calc {

namespace {

// Does the calculator's arithmetic, exactly on whole numbers and in floating point otherwise. The
// two-operand apply sends pairs of integers to integer_op and the rest to real_op, except that
// integer division and negative integer exponents give reals. Costly integer work is charged to
// the meter first, and an oversized product or power is refused before it is computed. Undefined
// operations such as division by zero throw EvalError.
mpz_class integer_power(const mpz_class& base, const mpz_class& exponent, WorkMeter& meter) {
    // The exponent is tested first, so 0 to the power 0 gives 1. Bases 0, 1 and -1 never grow, so
    // they accept exponents of any size. Negative exponents do not come here: apply sends them to
    // real_op.
    if (exponent == 0 || base == 1) return 1;
    if (base == 0) return 0;
    if (base == -1) return mpz_odd_p(exponent.get_mpz_t()) ? -1 : 1;
    // |base| >= 2 from here, so an exponent past an unsigned long would
    // give a number of more than 10^18 digits.
    if (!mpz_fits_ulong_p(exponent.get_mpz_t())) throw EvalError{};
    const unsigned long e = exponent.get_ui();
    const double log10_result = static_cast<double>(e) * log10_abs(base);
    refuse_beyond_digit_bound(log10_result);
    // Counts about 19 decimal digits per limb. For 2 to the power 1000, log10_result is about 301,
    // which makes about 16.8 limbs and a charge of about 284.
    const double limbs = log10_result / 19 + 1;
    meter.charge(limbs * limbs);
    mpz_class result;
    mpz_pow_ui(result.get_mpz_t(), base.get_mpz_t(), e);
    return result;
}

mpz_class integer_op(BinaryOp op, const mpz_class& a, const mpz_class& b, WorkMeter& meter) {
    // Sums cost no more than reading the operands; products and quotients
    // are charged for their quadratic part.
    if (op == BinaryOp::multiply || op == BinaryOp::floor_divide || op == BinaryOp::remainder)
        meter.charge(product_units(a, b));
    mpz_class result;
    switch (op) {
    case BinaryOp::add: result = a + b; break;
    case BinaryOp::subtract: result = a - b; break;
    case BinaryOp::multiply:
        refuse_beyond_digit_bound(log10_abs(a) + log10_abs(b));
        result = a * b;
        break;
    case BinaryOp::floor_divide:
        if (b == 0) throw EvalError{};
        // Rounds towards minus infinity, as the real version does: -7 by 2 gives -4, and the
        // matching remainder is 1.
        mpz_fdiv_q(result.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
        break;
    case BinaryOp::remainder:
        if (b == 0) throw EvalError{};
        mpz_fdiv_r(result.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
        break;
    case BinaryOp::power: result = integer_power(a, b, meter); break;
    case BinaryOp::divide: break;  // always real, handled by the caller
    }
    // Sums and differences have no size check beforehand, so theirs is made here.
    within_digit_bound(result);
    return result;
}

// Floor quotient and remainder of doubles; snapping the quotient to the
// nearest whole number absorbs the rounding of (x - mod) / y.
struct RealDivision {
    double quotient, remainder;
};

RealDivision real_floor_division(double x, double y) {
    if (y == 0) throw EvalError{};
    double mod = std::fmod(x, y);
    double div = (x - mod) / y;
    if (mod != 0) {
        // The remainder must take the divisor's sign. For -7 by 2, fmod gives -1 and div is -3;
        // the step turns them into 1 and -4, and -4 * 2 + 1 is -7 again.
        if ((y < 0) != (mod < 0)) {
            mod += y;
            div -= 1.0;
        }
    } else {
        // A zero remainder takes the divisor's sign too: 6 by -3 leaves -0.0.
        mod = std::copysign(0.0, y);
    }
    double floor_div = 0;
    if (div != 0) {
        floor_div = std::floor(div);
        if (div - floor_div > 0.5) floor_div += 1.0;
    } else {
        floor_div = std::copysign(0.0, x / y);
    }
    return {floor_div, mod};
}

double real_op(BinaryOp op, double x, double y) {
    switch (op) {
    case BinaryOp::add: return x + y;
    case BinaryOp::subtract: return x - y;
    case BinaryOp::multiply: return x * y;
    case BinaryOp::divide:
        if (y == 0) throw EvalError{};
        return x / y;
    case BinaryOp::floor_divide: return real_floor_division(x, y).quotient;
    case BinaryOp::remainder: return real_floor_division(x, y).remainder;
    case BinaryOp::power: return real_power(x, y);
    }
    throw EvalError{};
}

}  // namespace

// Refuses cases with no finite real answer: 0 to a negative power, a negative base with a
// fractional exponent, and finite operands whose result overflows, such as 10.0 to the power 400.
// An infinite result is let through only when an operand was not finite. An exponent of 0 gives 1
// whatever the base.
double real_power(double x, double y) {
    if (y == 0) return 1.0;
    if (x == 0 && y < 0 && std::isfinite(y)) throw EvalError{};
    if (x < 0 && std::isfinite(x) && std::isfinite(y) && y != std::floor(y)) throw EvalError{};
    const double result = std::pow(x, y);
    if (std::isinf(result) && std::isfinite(x) && std::isfinite(y)) throw EvalError{};
    return result;
}

Value apply(BinaryOp op, const Value& left, const Value& right, WorkMeter& meter) {
    const auto* a = std::get_if<mpz_class>(&left);
    const auto* b = std::get_if<mpz_class>(&right);
    if (a && b) {
        if (op == BinaryOp::divide) {
            if (*b == 0) throw EvalError{};
            meter.charge(product_units(*a, *b));
            return quotient_to_real(*a, *b);
        }
        // A negative integer exponent gives a real, like any real operand.
        if (!(op == BinaryOp::power && *b < 0)) return integer_op(op, *a, *b, meter);
    }
    // Reached by mixed operands as well, so 2 to the power -1 gives 0.5 and 1 + 0.5 gives 1.5.
    return real_op(op, to_real(left), to_real(right));
}

Value apply(UnaryOp op, const Value& operand) {
    if (op == UnaryOp::plus) return operand;
    // Negating an mpz_class yields a GMP expression object, so it is converted back before it
    // becomes a Value. Integers stay exact.
    if (const auto* n = std::get_if<mpz_class>(&operand)) return mpz_class(-*n);
    return -std::get<double>(operand);
}

}  // namespace plumora::bot::calc
