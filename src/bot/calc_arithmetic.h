// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "bot/calc_value.h"

namespace plumora::bot::calc {

enum class BinaryOp { add, subtract, multiply, divide, floor_divide, remainder, power };
enum class UnaryOp { plus, minus };

// The operators between integers and reals: exact between integers (within
// the digit bound), on doubles as soon as one operand is a real. "/" always
// gives a real; "//" and "%" floor toward minus infinity, the remainder
// taking the divisor's sign. Big-number work is charged to the meter.
Value apply(BinaryOp op, const Value& left, const Value& right, WorkMeter& meter);
Value apply(UnaryOp op, const Value& operand);

// x ** y on reals: fails on 0 to a negative power, a negative base with a
// fractional exponent (there are no complex numbers) and overflow.
double real_power(double x, double y);

}  // namespace plumora::bot::calc
