// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "store/account.h"

namespace plumora {

// Argon2id (libsodium's interactive limits) in its self-describing text.
// Nothing when hashing fails (out of memory).
[[nodiscard]] std::optional<std::string> hash_password(std::string_view password);

// False at once, without hashing, for a text that is not an Argon2 hash or
// whose limits pass libsodium's moderate ones (3 passes, 256 MiB): a crafted
// hash must not cost seconds and a gigabyte per attempt.
bool is_usable_hash(std::string_view hash);

bool verify_password_hash(std::string_view hash, std::string_view password);

enum class PasswordCheck {
    Rejected,
    Damaged,  // `password_hash` is not a usable hash; nothing was verified
    Accepted,
    AcceptedOutdated,  // accepted, but by the legacy clear text or a hash of other limits
};

// `password_hash` alone when present; else the legacy clear-text `password`,
// compared in constant time; a record with neither accepts nothing. An
// unknown name (no record), a record without password and a legacy one each
// spend one verification against a fixed hash, so that the time taken does
// not tell which names exist nor how they are stored.
PasswordCheck check_account_password(const Account* account, std::string_view password);

// After AcceptedOutdated: when `account` still holds the credential `checked`
// held, sets `password_hash` to `hash` (at its place, or at the end if new),
// removes `password` and returns true; otherwise leaves it unchanged.
[[nodiscard]] bool replace_checked_credential(Account& account, const Account& checked, std::string hash);

}  // namespace plumora
