// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "store/json.h"

namespace plumora::chat {

// What a screen reader says of the messages that came with a new reading of
// the conversation: those of `after` that `before` did not hold, sent by
// someone other than `me`. Each is said whole ("carl : Salut Lea") to a pupil
// resting on the newest messages; a pupil reading older ones is told only
// that something came ("Nouveau message de carl.", "3 nouveaux messages.").
std::vector<std::string> arrival_texts(const json::Array& before, const json::Array& after,
                                       std::string_view me, bool reading_older);

}  // namespace plumora::chat
