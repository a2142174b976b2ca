/*
 * Checks that parsed JSON has the shape of a conversation, taking a message as valid when its
 * timestamp can be parsed.
 */
#include "store/messages_file.h"

namespace plumora {

std::optional<DateTime> message_sent_at(const json::Value& message) {
    const json::Object* fields = message.as_object();
    const std::string* text = fields ? fields->find_string("timestamp") : nullptr;
    return text ? parse_timestamp(*text) : std::nullopt;
}

std::optional<std::string> messages_shape_error(const json::Value& content) {
    const json::Array* messages = content.as_array();
    if (!messages) return "la conversation n'est pas une liste JSON";
    // Stops at the first bad message and counts from 1 for the pupil; an empty list passes.
    for (std::size_t i = 0; i < messages->size(); ++i)
        if (!is_message((*messages)[i]))
            return "le message n° " + std::to_string(i + 1) +
                   " n'a pas d'heure d'envoi lisible (« timestamp »)";
    return std::nullopt;
}

}  // namespace plumora
