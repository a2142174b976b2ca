// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>

#include "store/json.h"
#include "store/timestamp.h"

// messages.json: a JSON list of messages {id, user, text, timestamp}, oldest
// first, shared by every window.
namespace plumora {

struct Message {
    std::string id;  // the sending time in seconds since 1970 as number text; read by no one
    std::string user;
    std::string text;
    std::string timestamp;  // the local sending time as timestamp text
    // The object it was read from (store/record_fields.h); empty for a new message.
    json::Object stored;

    static Message read(const json::Object& stored);
    // Members in the order id, user, text, timestamp for a new message.
    json::Object write() const;
};

// When the message was sent; nothing when its `timestamp` does not read as
// timestamp text.
std::optional<DateTime> sent_at(const Message& message);

// The same id, user, text and timestamp as stored (members it does not know
// are not compared; a missing member equals only a missing one).
bool same_message(const Message& a, const Message& b);

// The same for a message as the file holds it, read without a copy: the poll
// asks it of every message at each reading of the file.
std::optional<DateTime> sent_at(const json::Value& message);

// An object holding a `timestamp` that reads as timestamp text.
inline bool is_message(const json::Value& value) { return sent_at(value).has_value(); }

// Nothing when `content` is a list of messages; else the French reason.
std::optional<std::string> messages_shape_error(const json::Value& content);

}  // namespace plumora
