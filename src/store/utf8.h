// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace plumora::utf8 {

// Length of the well-formed UTF-8 sequence starting at `pos`, or 0 when the
// bytes there are not one (overlong forms, encoded surrogates and values past
// U+10FFFF included).
std::size_t sequence_length(std::string_view text, std::size_t pos);

// Appends the UTF-8 form of a Unicode scalar value.
void append(std::string& out, char32_t code_point);

inline constexpr char32_t replacement_character = 0xFFFD;

}  // namespace plumora::utf8
