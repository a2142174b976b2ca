// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

namespace plumora {

// The double nearest to a JSON number text (optional '-', digits, optional
// fraction and exponent), rounding half to even. Magnitudes past the double's
// range give an infinity, those below its smallest subnormal a signed zero.
double decimal_to_double(std::string_view number);

}  // namespace plumora
