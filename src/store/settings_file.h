// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "store/account.h"
#include "store/json.h"

namespace plumora {

// {"language": "Français", "remember_me": false, "saved_user": null}
json::Object default_settings();

// Nothing when `value` is a usable settings file; otherwise the French
// reason (not an object, a known key of the wrong type).
std::optional<std::string> settings_shape_error(const json::Value& value);

// Nothing when `value` is a usable account file (an object of objects whose
// known fields have their types); otherwise the French reason.
std::optional<std::string> users_shape_error(const json::Value& value);

// The account `user_name` of the account map (users.json as read, or the
// content a change of it was handed); nothing when there is no such account
// (deleted meanwhile by another window).
std::optional<Account> find_account(const json::Object& users, std::string_view user_name);

// Writes `account` over the record of `user_name`, or adds it at the end.
void put_account(json::Object& users, std::string_view user_name, const Account& account);

}  // namespace plumora
