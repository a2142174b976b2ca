// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "bot/random_choice.h"

namespace plumora::bot {

// The answers that look a key up in a table. Each takes the lower-cased
// question, once the cascade has decided the rule applies; the first key of
// the table (in its order) that begins a word of the question wins, and a
// country key must be the whole word.

std::string capital_answer(std::string_view lower);      // help text without a country
std::string river_answer(std::string_view lower);        // main rivers without a region
std::string population_answer(std::string_view lower);   // world population without a key
std::string conjugation_answer(std::string_view lower);  // list of tenses without a tense
std::string translation_answer(std::string_view lower);  // how to ask, without a phrase

// These two have no default: without a key the cascade goes on.
std::optional<std::string> history_event_answer(std::string_view lower);
std::optional<std::string> historical_figure_answer(std::string_view lower);

// Small talk, one of four texts each.
std::string greeting_answer(const PickOne& pick);
std::string thanks_answer(const PickOne& pick);

}  // namespace plumora::bot
