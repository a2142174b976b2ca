// SPDX-License-Identifier: GPL-3.0-or-later
#include "bot/lookup_rules.h"

#include <initializer_list>
#include <span>
#include <utility>

#include "bot/keywords.h"
#include "bot/lookup_tables.h"
#include "bot/unicode_text.h"

namespace plumora::bot {

namespace {

using KeyTest = bool (*)(std::string_view lower, std::string_view key);

// Table order decides, not the order in the question: «la capitale de l'Italie ou de l'Espagne»
// finds "espagne", which stands first in the table. The pointer refers to the table's own entry,
// and is null when no key occurs.
const KeyedText* first_key_in(std::span<const KeyedText> table, std::string_view lower,
                              KeyTest occurs = has_keyword) {
    for (const KeyedText& entry : table) {
        if (occurs(lower, entry.key)) return &entry;
    }
    return nullptr;
}

// Replaces each {name} of the pattern, in turn, by its value.
std::string fill(std::string_view pattern,
                 std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    std::string out(pattern);
    for (const auto& [name, value] : values) {
        // Only the first occurrence is replaced. The name must be in the pattern: otherwise find
        // gives npos and replace throws std::out_of_range.
        out.replace(out.find(name), name.size(), value);
    }
    return out;
}

}  // namespace

// The whole-word test also keeps "chili" from being found in «chilien», which the default
// has_keyword would accept.
std::string capital_answer(std::string_view lower) {
    // A country is named whole: "russie" is not found in «biélorussie».
    const KeyedText* found = first_key_in(tables::capitals, lower, has_whole_word);
    if (!found) return std::string(tables::capital_help);
    return fill(tables::capital_answer, {{"{country}", capitalise(found->key)}, {"{capital}", found->text}});
}

std::string river_answer(std::string_view lower) {
    const KeyedText* found = first_key_in(tables::rivers, lower);
    if (!found) return std::string(tables::river_default);
    return fill(tables::river_answer, {{"{key}", found->key}, {"{river text}", found->text}});
}

std::string population_answer(std::string_view lower) {
    const KeyedText* found = first_key_in(tables::populations, lower);
    if (!found) return std::string(tables::population_default);
    return fill(tables::population_answer, {{"{key}", found->key}, {"{population text}", found->text}});
}

std::string conjugation_answer(std::string_view lower) {
    const KeyedText* found = first_key_in(tables::tenses, lower);
    if (!found) return std::string(tables::tense_default);
    // The pattern gives only the title line. The explanation is appended after filling, so its
    // text is never searched for names in braces.
    return fill(tables::tense_answer, {{"{tense}", capitalise(found->key)}}) + "\n" +
           std::string(found->text);
}

std::string translation_answer(std::string_view lower) {
    const KeyedText* found = first_key_in(tables::translations, lower);
    if (!found) return std::string(tables::translation_help);
    return fill(tables::translation_answer, {{"{key}", found->key}, {"{English text}", found->text}});
}

// The table's texts carry no "Plumie: ", so it is added here. An empty result lets the cascade try
// the next rule.
std::optional<std::string> history_event_answer(std::string_view lower) {
    const KeyedText* found = first_key_in(tables::history_events, lower);
    if (!found) return std::nullopt;
    return "Plumie: " + std::string(found->text);
}

std::optional<std::string> historical_figure_answer(std::string_view lower) {
    const KeyedText* found = first_key_in(tables::historical_figures, lower);
    if (!found) return std::nullopt;
    return "Plumie: " + std::string(found->text);
}

// `pick` receives the number of texts and must return an index below it, since the array access is
// not checked.
std::string greeting_answer(const PickOne& pick) {
    return "Plumie: " + std::string(tables::greetings[pick(tables::greetings.size())]);
}

// These texts already begin with "Plumie: ", unlike the greetings, so nothing is put before them.
std::string thanks_answer(const PickOne& pick) {
    return std::string(tables::thanks[pick(tables::thanks.size())]);
}

}  // namespace plumora::bot
