// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/rules/account_row.h"

#include "signin/rules/ban.h"
#include "store/data_folder.h"
#include "store/paths.h"
#include "store/timestamp.h"

namespace plumora {

// A date and an unreadable value give the same tag; only a ban for good is told apart.
std::string ban_tag(const Account& account) {
    switch (read_ban(account).kind) {
    case BanReading::Kind::None: return "";
    case BanReading::Kind::ForGood: return " [BANNI DÉFINITIF]";
    case BanReading::Kind::Unreadable:
    case BanReading::Kind::Until: return " [BANNI]";
    }
    return "";
}

std::string account_row_text(std::string_view username, const Account& account) {
    const std::string year = account.birth_year ? account.birth_year->text : "?";
    return std::string(username) + " (Né en " + year + ")" + ban_tag(account);
}

// The mere presence of `banned_until` is enough, even with a date already past; a missing
// `app_banned` counts as false.
bool offers_unban(const Account& account) {
    return account.banned_until || account.app_banned.value_or(false);
}

// The length is checked with the prefix added, since that is the entry created on disk: a name
// that fits alone may be too long as a folder.
bool has_user_folder(std::string_view username) {
    return is_path_safe(username) &&
           fits_in_one_entry(std::string(DataFolder::user_folder_prefix) + std::string(username));
}

}  // namespace plumora
