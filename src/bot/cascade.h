#pragma once
#include <string>
#include <string_view>

#include "bot/random_choice.h"

namespace plumora::bot {

// The bot's answer to one question: the rules are tried in their fixed order
// on the question and its lower-cased form, and the first that answers gives
// the text ("Plumie: ...", possibly several lines, no final line break); the
// fallback answer when none does. The question is trimmed of white space
// first. Any bytes are accepted; nothing is read or written outside.
std::string compute_response(std::string_view query);

// The same, with the small-talk answers chosen by `pick` instead of at random.
std::string compute_response(std::string_view query, const PickOne& pick);

}  // namespace plumora::bot
