#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "store/json.h"

namespace plumora {

// Argon2id (libsodium's interactive limits) in its self-describing text.
// Nothing when hashing fails (out of memory).
std::optional<std::string> hash_password(std::string_view password);

bool verify_password_hash(std::string_view hash, std::string_view password);

enum class PasswordCheck { Rejected, Accepted, AcceptedLegacy };

// `password_hash` alone when present; else the legacy clear-text `password`,
// compared in constant time; a record with neither accepts nothing.
PasswordCheck check_account_password(const json::Object& record, std::string_view password);

// After AcceptedLegacy: sets `password_hash` (at the end if new), removes
// `password`. False when hashing failed (the record is then unchanged).
bool upgrade_legacy_password(json::Object& record, std::string_view password);

}  // namespace plumora
