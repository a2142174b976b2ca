// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "store/json.h"
#include "store/messages_file.h"
#include "store/timestamp.h"

// The rules of the conversation of messages.json (store/messages_file.h).
namespace plumora::chat {

// A message survives while its age is strictly below this.
inline constexpr std::int64_t message_lifetime_seconds = 7200;

// What a damaged file still holds: the well-formed messages of a list, in
// order; nothing of anything that is not a list.
json::Array readable_messages(const json::Value& content);

// The message's time of sending as wall-clock microseconds
// (wall_clock_microseconds); nothing when it has no readable `timestamp`.
std::optional<std::int64_t> sent_microseconds(const json::Value& message);

// Whether a message sent at `sent` (as above) has reached the lifetime at `now`.
bool has_expired(std::int64_t sent, const DateTime& now);

// Whether the message's age at `now` has reached the lifetime. A message
// dated in the future has a negative age; one whose time cannot be read
// cannot be said to be old.
bool has_expired(const json::Value& message, const DateTime& now);

// The messages that have not expired at `now`, in order.
json::Array clean_old_messages(const json::Array& messages, const DateTime& now);

// A new message.
Message make_message(std::string id, std::string user, std::string text, const DateTime& sent);

// Removes from `stored` the last message the same as `message` (same_message);
// false when there is none (another window removed it already).
bool remove_message(json::Array& stored, const Message& message);

}  // namespace plumora::chat
