#pragma once
#include <optional>
#include <string>

#include "store/json.h"
#include "store/timestamp.h"

// messages.json: a JSON list of messages {id, user, text, timestamp}, oldest
// first, shared by every window.
namespace plumora {

// When the message was sent; nothing when it has no `timestamp` that reads
// as timestamp text.
std::optional<DateTime> message_sent_at(const json::Value& message);

// An object holding a `timestamp` that reads as timestamp text.
inline bool is_message(const json::Value& value) { return message_sent_at(value).has_value(); }

// Nothing when `content` is a list of messages; else the French reason.
std::optional<std::string> messages_shape_error(const json::Value& content);

}  // namespace plumora
