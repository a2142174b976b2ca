// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "bot/query.h"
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

// The rule that answers from the signed-in pupil's own agenda and grades,
// which this library does not know: the answer, or nothing for a question
// that is not its own. An empty function is no such rule.
using PupilRule = std::function<std::optional<std::string>(const Query& q)>;

// The same, with that rule in its place after the calculator rules. Like the
// written-maths rule it is asked only about a question that the other rules
// leave to the fallback or to a help text, so that no answer given without it
// is ever taken from it.
std::string compute_response(std::string_view query, const PickOne& pick, const PupilRule& pupil);

}  // namespace plumora::bot
