#pragma once
#include <optional>
#include <string>
#include <string_view>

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

// The account `user_name` in the content a users.json change was handed;
// nothing when there is no such account (deleted meanwhile by another window).
json::Object* account_record(json::Value& users_file, std::string_view user_name);

}  // namespace plumora
