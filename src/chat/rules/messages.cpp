/*
 * Works on the chat's JSON messages in memory: it filters lists, judges age, builds a message and
 * removes one. Expiry follows a single path: clean_old_messages asks the JSON overload of
 * has_expired, which gets the time from sent_microseconds and hands it to the integer overload.
 * The current time is passed in by the caller.
 */
#include "chat/rules/messages.h"

#include <algorithm>

namespace plumora::chat {

namespace {

const json::Value* member(const json::Value& message, std::string_view key) {
    const json::Object* fields = message.as_object();
    return fields ? fields->find(key) : nullptr;
}

// Two absent members are two null pointers and count as equal; a member absent from one side only
// counts as different.
bool same_member(const json::Value& a, const json::Value& b, std::string_view key) {
    const json::Value* left = member(a, key);
    const json::Value* right = member(b, key);
    return left && right ? *left == *right : left == right;
}

bool same_message(const json::Value& a, const json::Value& b) {
    return same_member(a, b, "id") && same_member(a, b, "user") && same_member(a, b, "text") &&
           same_member(a, b, "timestamp");
}

}  // namespace

std::optional<std::int64_t> sent_microseconds(const json::Value& message) {
    const std::optional<DateTime> sent = message_sent_at(message);
    if (!sent) return std::nullopt;
    return wall_clock_microseconds(*sent);
}

bool has_expired(std::int64_t sent, const DateTime& now) {
    // The limit is 7200 × 1,000,000 = 7,200,000,000 microseconds, which needs the 64-bit type. A
    // message aged exactly that much has expired; one microsecond less and it is kept.
    return wall_clock_microseconds(now) - sent >= message_lifetime_seconds * 1'000'000;
}

bool has_expired(const json::Value& message, const DateTime& now) {
    const std::optional<std::int64_t> sent = sent_microseconds(message);
    return sent && has_expired(*sent, now);
}

json::Array readable_messages(const json::Value& content) {
    json::Array kept;
    if (const json::Array* messages = content.as_array())
        std::copy_if(messages->begin(), messages->end(), std::back_inserter(kept),
                     is_message);
    return kept;
}

json::Array clean_old_messages(const json::Array& messages, const DateTime& now) {
    json::Array kept;
    kept.reserve(messages.size());
    std::copy_if(messages.begin(), messages.end(), std::back_inserter(kept),
                 [&](const json::Value& message) { return !has_expired(message, now); });
    return kept;
}

json::Value make_message(std::string id, std::string user, std::string text,
                         const DateTime& sent) {
    json::Object message;
    message.set("id", std::move(id));
    message.set("user", std::move(user));
    message.set("text", std::move(text));
    message.set("timestamp", timestamp_text(sent));
    return message;
}

bool remove_message(json::Array& stored, const json::Value& message) {
    // The newest equal one: it is the one at the bottom of the screen.
    const auto found = std::find_if(stored.rbegin(), stored.rend(), [&](const json::Value& candidate) {
        return same_message(candidate, message);
    });
    if (found == stored.rend()) return false;
    // base() of a reverse iterator points one element further on, hence the step first: for a
    // match at index 2, found.base() is index 3 and next(found).base() is index 2.
    stored.erase(std::next(found).base());
    return true;
}

}  // namespace plumora::chat
