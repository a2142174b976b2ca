// SPDX-License-Identifier: GPL-3.0-or-later
#include "chat/rules/arrivals.h"

#include <algorithm>

namespace plumora::chat {

namespace {

// Picks out the messages that are new and from someone else, then words them in full or as a short
// notice. member() turns a missing field, or a message that is no object, into empty text, so odd
// entries never stop the announcement.
std::string member(const json::Value& message, std::string_view key) {
    const json::Object* fields = message.as_object();
    const std::string* text = fields ? fields->find_string(key) : nullptr;
    return text ? *text : std::string();
}

}  // namespace

std::vector<std::string> arrival_texts(const json::Array& before, const json::Array& after,
                                       std::string_view me, bool reading_older) {
    std::vector<const json::Value*> came;
    // Whole values are compared, so a second message identical in every field to one in `before`
    // does not count as new.
    for (const json::Value& message : after)
        if (member(message, "user") != me && std::find(before.begin(), before.end(), message) == before.end())
            came.push_back(&message);
    if (came.empty()) return {};
    if (!reading_older) {
        std::vector<std::string> said;
        for (const json::Value* message : came)
            said.push_back(member(*message, "user") + " : " + member(*message, "text"));
        return said;
    }
    if (came.size() == 1) return {"Nouveau message de " + member(*came.front(), "user") + "."};
    return {std::to_string(came.size()) + " nouveaux messages."};
}

}  // namespace plumora::chat
