// SPDX-License-Identifier: GPL-3.0-or-later
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "bot/lookup_rules.h"
#include "text_fixture.h"

namespace plumora::bot {
namespace {

using Lookup = std::function<std::optional<std::string>(std::string_view)>;

// Calls the lookup rules directly, without the cascade, and checks their exact answers. This map
// turns a rule's name into its function, so fixture records and hand-written cases can both name
// the rule they need as text. One test replays the lookup records of the fixture, the next checks
// which key wins when a question holds several or only part of one, and the last checks the two
// rules that may give no answer.
const std::map<std::string, Lookup>& lookups() {
    // Built on the first call and shared by the tests after that. The std::function type gives the
    // rules one common signature.
    static const std::map<std::string, Lookup> by_rule = {
        {"capital", capital_answer},         {"river", river_answer},
        {"population", population_answer},   {"tense", conjugation_answer},
        {"event", history_event_answer},     {"figure", historical_figure_answer},
        {"translation", translation_answer},
    };
    return by_rule;
}

// Each key of each table asked alone, plus a question with no key for the
// tables that have a default; the expected answers were built apart from
// this code, from the same tables.
TEST(LookupTables, EveryKeyGivesItsAnswer) {
    int records = 0;
    for (const auto& [name, expected] : bot_texts()) {
        // bot_texts also holds topic sheets and fixed texts, whose names lack this separator, so
        // they are skipped.
        const auto bar = name.find(" | ");
        if (bar == std::string::npos) continue;
        const std::string rule = name.substr(0, bar);
        // Skips the three characters of the separator. In "capital | france" it is found at 7, so
        // the rule is characters 0 to 6 and the question starts at 10.
        const std::string question = name.substr(bar + 3);
        // Stops with the record's name in the message if the rule is unknown; otherwise at() on
        // the next line would throw.
        ASSERT_TRUE(lookups().contains(rule)) << name;
        // The result is an optional, so a rule that returns no value also counts as a mismatch.
        EXPECT_EQ(lookups().at(rule)(question), expected) << name;
        ++records;
    }
    // Without this count the test would pass even if the loop had skipped every record.
    EXPECT_GT(records, 0) << "no lookup record read from the fixture";
}

// The expected reply when no capital key is found, shared by three cases below.
const std::string kCapitalHelp =
    "Plumie: Je connais les capitales de plus de 50 pays !\n"
    "  Demandez par exemple : 'Quelle est la capitale de l'Espagne ?'";

struct Case {
    // Must be a key of lookups(), because at() throws on any other name.
    std::string rule;
    std::string question;  // already lower-cased, as the cascade passes it
    std::string expected;
};

// Hand-written from the answers pupils are meant to see; the table order
// decides when several keys occur, and a key inside a longer word is none.
TEST(LookupTables, FirstKeyInTableOrderWins) {
    // Table order beats word order: "espagne" comes first in its question, yet the answer is
    // France, and "monde" wins over "france" for population. Word limits count too: "dinde" does
    // not match "inde", and "pays-basques" does not match "pays-bas", but the plural "indes" still
    // finds "inde". For population, a question without a key gets the world default, which is
    // worded differently from the answer for the key "monde".
    const Case cases[] = {
        {"capital", "capitale des états-unis",
         "Plumie: La capitale de États-unis est Washington D.C. \U0001F3DB\uFE0F"},
        {"capital", "capitale du royaume-uni",
         "Plumie: La capitale de Royaume-uni est Londres \U0001F3DB\uFE0F"},
        {"capital", "capitale de la biélorussie", kCapitalHelp},
        {"capital", "capitale de l'inde", "Plumie: La capitale de Inde est New Delhi \U0001F3DB\uFE0F"},
        {"capital", "capitale des pays-bas ?",
         "Plumie: La capitale de Pays-bas est Amsterdam \U0001F3DB\uFE0F"},
        {"capital", "capitale des pays-basques", kCapitalHelp},
        {"capital", "capitale de l'espagne ou de la france",
         "Plumie: La capitale de France est Paris \U0001F3DB\uFE0F"},
        {"capital", "capitale du niger", kCapitalHelp},
        {"river", "fleuves d'europe",
         "Plumie: Fleuves de europe : Le Rhin, le Danube (le plus long d'Europe), la Volga, "
         "la Loire"},
        {"population", "population de la dinde",
         "Plumie: Population mondiale : environ 8,1 milliards d'habitants (2024)."},
        {"population", "population des indes", "Plumie: Population (inde) : environ 1,4 milliard habitants."},
        {"population", "population de la france dans le monde",
         "Plumie: Population (monde) : environ 8,1 milliards habitants."},
        {"tense", "conjuguer au futur simple",
         "Plumie: Futur simple \u270F\uFE0F\nAction à venir.\n  Ex: Il mangera demain."},
        {"tense", "conjuguer au passé composé",
         "Plumie: Passé composé \u270F\uFE0F\nAction passée terminée.\n"
         "  Ex: J'ai mangé, il est parti."},
        {"translation", "traduction anglais merci", "Plumie: 'merci' en anglais = 'Thank you'"},
        {"translation", "traduction anglais au revoir et bonjour",
         "Plumie: 'bonjour' en anglais = 'Hello / Good morning'"},
        {"figure", "einstein et darwin",
         "Plumie: Albert Einstein (1879-1955) : physicien allemand. Théorie de la relativité "
         "(E=mc²). Prix Nobel de Physique en 1921. A contribué à la mécanique quantique."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lookups().at(c.rule)(c.question), c.expected) << c.question;
    }
}

// Where the capital rule answers an unmatched question with a help text, these two return no
// value. Each question goes to both rules, since a name or a few words close to an event must not
// be enough for either.
TEST(LookupTables, EventsAndFiguresDeclineWithoutAKey) {
    for (const char* question : {"napoléon", "1ère guerre mondiale", "la guerre", "curie"}) {
        EXPECT_EQ(history_event_answer(question), std::nullopt) << question;
        EXPECT_EQ(historical_figure_answer(question), std::nullopt) << question;
    }
}

}  // namespace
}  // namespace plumora::bot
