// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

#include "bot/calc_value.h"

namespace plumora::bot::calc {

// Parentheses, grouping or of a call, nest at most this deep.
inline constexpr int kMaxNesting = 200;

// Evaluates an expression of the calculator's language: numbers, the binary
// operators + - * / // % ** (from the loosest: + -, then * / // %, then the
// unary signs, then ** grouping from the right and taking a signed right
// operand), parentheses and calls of the offered names. Fails on any error,
// and on a final value that is infinite or not a number.
//
// Parsing and evaluation go together in one pass over explicit stacks, so
// chains of signs or powers of any length never deepen the call stack.
Value evaluate(std::string_view expression);

// Whether the text is written in that language, whatever its value: «1/0»,
// «log(0)», «9**9**9» and «sqrt(1, 2)» are; «1/», «foo(2)»,
// «pi(2)», «(1,2)» and parentheses nested too deep are not.
bool is_expression(std::string_view expression);

}  // namespace plumora::bot::calc
