// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace plumora {

// The shortest decimal that reads back to the same double; whole values keep
// ".0"; exponent form below 1e-4 and from 1e16 on ("1e-05", "1e+16");
// "nan", "inf", "-inf" are the caller's business (the JSON writer uses
// NaN / Infinity / -Infinity).
std::string number_text(double value);

}  // namespace plumora
