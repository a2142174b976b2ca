// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string_view>
#include <vector>

namespace plumora::bot::calc {

// The first maximal run of characters taken from `allowed`; empty if none.
std::string_view first_run(std::string_view text, std::string_view allowed);

// The first maximal run of digits and points in which a comma between two
// digits also counts, as a decimal comma ("2,25"); empty if none.
std::string_view first_decimal_run(std::string_view text);

// The maximal runs of decimal digits, in order, at most `limit` of them.
std::vector<std::string_view> digit_runs(std::string_view text, std::size_t limit);

// The digits of the first "table", white space, "de", white space, digits
// sequence in the text, "table" beginning a word; white space being any
// Unicode white space.
std::optional<std::string_view> table_number(std::string_view text);

// The digits without their leading zeros ("0" stays "0").
std::string_view without_leading_zeros(std::string_view digits);

}  // namespace plumora::bot::calc
