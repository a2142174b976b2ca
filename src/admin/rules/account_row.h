// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

#include "store/account.h"

namespace plumora {

// " [BANNI DÉFINITIF]" when `banned_until` falls in 2099, " [BANNI]" for any
// other value (a date past or to come, or a text that is no date: the sign-in
// keeps such an account out too), "" without `banned_until`.
std::string ban_tag(const Account& account);

// "{username} (Né en {birth_year})" with "?" for a record without a year, then the ban tag.
std::string account_row_text(std::string_view username, const Account& account);

// Whether the row offers "✅ Débannir" rather than "🚫 Bannir 3j".
bool offers_unban(const Account& account);

// Whether the account's name can be joined to the data folder as its user
// folder; the row of any other name offers no action on files.
bool has_user_folder(std::string_view username);

}  // namespace plumora
