// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/messages_file.h"

#include "store/record_fields.h"

namespace plumora {

// Converts messages between their stored JSON object and their four text fields, and checks that a
// file's content is a list of messages with readable times. read keeps the whole source object
// beside the fields; write reads that object afresh and tells the record writer, field by field,
// whether the current value differs from it.
Message Message::read(const json::Object& stored) {
    return {record::text(stored, "id"), record::text(stored, "user"), record::text(stored, "text"),
            record::text(stored, "timestamp"), stored};
}

json::Object Message::write() const {
    const Message was = read(stored);
    record::Writer out(stored);
    out.put("id", id != was.id, id);
    out.put("user", user != was.user, user);
    out.put("text", text != was.text, text);
    out.put("timestamp", timestamp != was.timestamp, timestamp);
    return std::move(out).done();
}

std::optional<DateTime> sent_at(const Message& message) { return parse_timestamp(message.timestamp); }

bool same_message(const Message& a, const Message& b) {
    const json::Object first = a.write(), second = b.write();
    for (const char* key : {"id", "user", "text", "timestamp"}) {
        const json::Value* x = first.find(key);
        const json::Value* y = second.find(key);
        // Two present members are compared by value. Otherwise the pointers are compared, and they
        // are equal only when both are null, so a member missing on one side makes a difference.
        if (x && y ? !(*x == *y) : x != y) return false;
    }
    return true;
}

std::optional<DateTime> sent_at(const json::Value& message) {
    const json::Object* fields = message.as_object();
    // A value that is not an object and a timestamp that is missing or not text all end as null
    // here, hence as no time.
    const std::string* stamp = fields ? fields->find_string("timestamp") : nullptr;
    return stamp ? parse_timestamp(*stamp) : std::nullopt;
}

std::optional<std::string> messages_shape_error(const json::Value& content) {
    const json::Array* messages = content.as_array();
    if (!messages) return "la conversation n'est pas une liste JSON";
    // An empty list passes; the first bad message ends the check and is counted from 1 in the
    // reason.
    for (std::size_t i = 0; i < messages->size(); ++i)
        if (!is_message((*messages)[i]))
            return "le message n° " + std::to_string(i + 1) +
                   " n'a pas d'heure d'envoi lisible (« timestamp »)";
    return std::nullopt;
}

}  // namespace plumora
