// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <span>
#include <string_view>

#include "bot/calc_value.h"

namespace plumora::bot::calc {

struct Function;

// The names an expression may use, case-sensitive. Null or nothing when the
// name is not one of them.
std::optional<double> find_constant(std::string_view name);
const Function* find_function(std::string_view name);

// Fails on a wrong number of arguments, an argument of the wrong kind, and a
// domain or range error. Big-number work is charged to the meter.
Value call(const Function& function, std::span<const Value> args, WorkMeter& meter);

}  // namespace plumora::bot::calc
