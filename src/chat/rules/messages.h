#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "store/json.h"
#include "store/timestamp.h"

// The conversation of messages.json: a JSON list of messages
// {id, user, text, timestamp}, oldest first, shared by every window.
namespace plumora::chat {

// A message survives while its age is strictly below this.
inline constexpr std::int64_t message_lifetime_seconds = 7200;

// Nothing when `content` is a list of objects each holding a `timestamp`
// that reads as timestamp text; else the French reason.
std::optional<std::string> messages_shape_error(const json::Value& content);

// What a damaged file still holds: the well-formed messages of a list, in
// order; nothing of anything that is not a list.
json::Array readable_messages(const json::Value& content);

// The messages younger than the lifetime at `now`, in order. A message dated
// in the future has a negative age and survives; one whose time cannot be
// read cannot be said to be old and survives too.
json::Array clean_old_messages(const json::Array& messages, const DateTime& now);

// The poll's change test: the stored list, counted as read and before
// expiry, replaces the held one only when the counts differ. Nothing when the
// held list stays; else the stored list after expiry.
std::optional<json::Array> reload_if_count_changed(const json::Array& stored,
                                                   std::size_t held_count, const DateTime& now);

// A new message with its members in their order.
json::Value make_message(std::string id, std::string user, std::string text,
                         const DateTime& sent);

// Removes from `stored` the last message with the same `id`, `user`, `text`
// and `timestamp` as `message`; false when there is none (another window
// removed it already).
bool remove_message(json::Array& stored, const json::Value& message);

}  // namespace plumora::chat
