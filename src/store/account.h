// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>

#include "store/json.h"

namespace plumora {

// The administrator's latest private message to a pupil, inside the account.
struct AdminMessage {
    std::string message;
    std::string sent_at;  // meant as timestamp text
    // False when sent, true once the pupil confirmed it. A message without
    // this member is not shown.
    std::optional<bool> read;
    // The object it was read from (store/record_fields.h); empty for a new message.
    json::Object stored;

    static AdminMessage read_from(const json::Object& stored);
    // Members in the order message, sent_at, read for a new message.
    json::Object write() const;
};

// Every member equal as it would be written, unknown ones included.
bool operator==(const AdminMessage& a, const AdminMessage& b);

// One pupil's record in users.json. Every member may be absent (nothing here);
// one set for the first time goes at the end of the record.
struct Account {
    // A member of another kind reads as its JSON text: no usable hash, so the
    // account accepts no password, and no readable end, so a ban holds.
    std::optional<std::string> password_hash;
    std::optional<json::Integer> birth_year;  // the digits as written
    std::optional<bool> tutorial_done;        // absent counts as false
    std::optional<std::string> password;      // the legacy clear text, older files only
    std::optional<std::string> banned_until;  // as password_hash
    std::optional<std::string> ban_reason;
    std::optional<bool> app_banned;  // the administrator's lock; absent counts as false
    std::optional<AdminMessage> admin_popup;
    // The object it was read from (store/record_fields.h); empty for a new account.
    json::Object stored;

    static Account read(const json::Object& stored);
    // A new account: password_hash, birth_year, tutorial_done, in this order.
    json::Object write() const;
};

// Nothing when the record's known members have their kinds; else the French
// reason, which names the member.
std::optional<std::string> account_shape_error(const json::Object& record);

}  // namespace plumora
