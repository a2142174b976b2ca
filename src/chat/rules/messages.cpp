// SPDX-License-Identifier: GPL-3.0-or-later
#include "chat/rules/messages.h"

#include <algorithm>

namespace plumora::chat {

// Applies the conversation's rules on age, shape and removal to message lists held in memory. Both
// has_expired() forms meet in one comparison of microsecond times, and clean_old_messages()
// filters through it into a new list. Only remove_message() alters the list it is given.
std::optional<std::int64_t> sent_microseconds(const json::Value& message) {
    const std::optional<DateTime> sent = sent_at(message);
    if (!sent) return std::nullopt;
    return wall_clock_microseconds(*sent);
}

bool has_expired(std::int64_t sent, const DateTime& now) {
    // The bound is inclusive: an age of exactly 7200 s, or 7,200,000,000 microseconds, has
    // expired, and one microsecond less has not.
    return wall_clock_microseconds(now) - sent >= message_lifetime_seconds * 1'000'000;
}

bool has_expired(const json::Value& message, const DateTime& now) {
    const std::optional<std::int64_t> sent = sent_microseconds(message);
    // Without a readable time the answer is false, so clean_old_messages() keeps such a message.
    return sent && has_expired(*sent, now);
}

json::Array readable_messages(const json::Value& content) {
    json::Array kept;
    if (const json::Array* messages = content.as_array())
        std::copy_if(messages->begin(), messages->end(), std::back_inserter(kept), is_message);
    return kept;
}

json::Array clean_old_messages(const json::Array& messages, const DateTime& now) {
    json::Array kept;
    kept.reserve(messages.size());
    std::copy_if(messages.begin(), messages.end(), std::back_inserter(kept),
                 [&](const json::Value& message) { return !has_expired(message, now); });
    return kept;
}

Message make_message(std::string id, std::string user, std::string text, const DateTime& sent) {
    return {std::move(id), std::move(user), std::move(text), timestamp_text(sent), {}};
}

bool remove_message(json::Array& stored, const Message& message) {
    // The newest equal one: it is the one at the bottom of the screen.
    const auto found = std::find_if(stored.rbegin(), stored.rend(), [&](const json::Value& candidate) {
        return candidate.as_object() && same_message(Message::read(*candidate.as_object()), message);
    });
    if (found == stored.rend()) return false;
    // A reverse iterator's base() lies one element further on, hence the step first: for a match
    // at index 2 of three, `found.base()` is the end and `std::next(found).base()` is index 2.
    stored.erase(std::next(found).base());
    return true;
}

}  // namespace plumora::chat
