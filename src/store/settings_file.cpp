// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/settings_file.h"

#include <initializer_list>

#include "store/account.h"

namespace plumora {

namespace {

std::string member_text(std::string_view key) { return "« " + std::string(key) + " »"; }

// The first of `keys` present in `object` whose value is not a text.
std::optional<std::string> non_text_member(const json::Object& object,
                                           std::initializer_list<std::string_view> keys) {
    // The order of `keys` decides which member is reported when several are wrong.
    for (const std::string_view key : keys) {
        const json::Value* value = object.find(key);
        if (value && !value->as_string()) return std::string(key);
    }
    return std::nullopt;
}

}  // namespace

json::Object default_settings() {
    json::Object settings;
    settings.set("language", "Français");
    settings.set("remember_me", false);
    settings.set("saved_user", nullptr);
    return settings;
}

std::optional<std::string> settings_shape_error(const json::Value& value) {
    const json::Object* settings = value.as_object();
    if (!settings) return "le fichier ne contient pas un objet JSON";
    // `remember_me` and `saved_user` are not checked, so their readers must cope with other types.
    if (auto key = non_text_member(*settings, {"language", "admin_password_hash"}))
        return "le réglage " + member_text(*key) + " doit être un texte";
    return std::nullopt;
}

std::optional<std::string> users_shape_error(const json::Value& value) {
    const json::Object* users = value.as_object();
    if (!users) return "le fichier ne contient pas un objet JSON";
    for (const auto& [name, record] : *users) {
        const json::Object* fields = record.as_object();
        if (!fields) return "le compte " + member_text(name) + " n'est pas un objet JSON";
        if (auto error = account_shape_error(*fields)) return "compte " + member_text(name) + " : " + *error;
    }
    return std::nullopt;
}

std::optional<Account> find_account(const json::Object& users, std::string_view user_name) {
    const json::Value* record = users.find(user_name);
    const json::Object* fields = record ? record->as_object() : nullptr;
    return fields ? std::optional<Account>(Account::read(*fields)) : std::nullopt;
}

void put_account(json::Object& users, std::string_view user_name, const Account& account) {
    if (json::Value* record = users.find(user_name)) *record = account.write();
    else
        users.set(std::string(user_name), account.write());
}

}  // namespace plumora
