// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/json.h"

namespace plumora {

// What the birth-year menu shows before any choice; not one of its entries.
inline constexpr std::string_view unchosen_birth_year = "20--";

// The birth-year menu's entries, "2016" down to "1949", whatever today's date.
std::vector<std::string> birth_year_choices();

// The year of a whole-number text, or nothing.
std::optional<int> read_birth_year(std::string_view year_text);

struct AccountRequest {
    std::string_view name;       // already trimmed
    std::string_view password;   // as typed
    std::string_view year_text;  // as the menu shows it
};

// The checks of account creation, in their order: year chosen, fields filled,
// year a whole number, name usable as a folder name (path-safe, and short
// enough for the file system once "user_" is put before it), name free ("Admin" is
// reserved), at least 10 years old by year alone. Nothing when the account may
// be created; otherwise the French text of the refusal.
std::optional<std::string> account_refusal(const AccountRequest& request, const json::Object& users,
                                           int current_year);

}  // namespace plumora
