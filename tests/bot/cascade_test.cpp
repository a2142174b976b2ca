// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "bot/cascade.h"
#include "mended_examples.h"
#include "question_guard.h"
#include "text_fixture.h"

namespace plumora::bot {
namespace {

// Always the same small-talk answer, so that every case is exact.
std::size_t first_of(std::size_t) { return 0; }

struct Case {
    std::string question;
    std::string expected;  // name of the expected text in the bot fixtures
};

// Keywords begin words of the lower-cased question, tried rule after rule:
// a stem or a plural counts, a keyword inside a longer word does not, an
// earlier rule wins, and an accent or a missing word makes the difference.
TEST(Cascade, RulesAnswerInTheirOrder) {
    const Case cases[] = {
        {"Quelle est la capitale de la France", "capital | france"},
        {"CAPITALE DE L'ÉGYPTE", "capital | égypte"},
        {"capitale et fleuve de la France", "capital | france"},
        {"fleuve", "river | rien de connu"},
        {"la plus haute montagne de france", "mountains_france"},
        {"mont everest", "mountains_world"},
        {"habitants de la chine", "population | chine"},
        {"photosynthèse et adn", "photosynthesis"},
        {"adn de la cellule", "dna"},
        {"constitution de la cellule", "fallback"},
        {"ÉVOLUTION des espèces", "evolution"},
        {"évolution", "fallback"},
        {"vitesse lumière", "speed_of_light"},
        {"newton", "fallback"},
        {"FORCE DE NEWTON", "newton"},
        {"la gravitation selon newton", "newton"},  // a stem begins the word
        {"antinewton et force", "fallback"},
        {"ÉNERGIE FORMULE", "energy"},
        {"ohm", "ohm"},
        {"résistance", "fallback"},
        {"état", "fallback"},
        {"métaphore", "figure_metaphor"},  // no "ph" at a word's start
        {"géographie", "fallback"},
        {"le ph de l'eau", "acid_base"},
        {"volume d'une sphère", "geometry_sphere"},
        {"base chimie", "acid_base"},
        {"base", "fallback"},
        {"Théorème de Pythagore", "pythagoras"},
        {"tales", "thales"},
        {"aire du carré dans un cercle", "geometry_square"},
        {"périmètre du disque", "geometry_circle"},
        {"parallélépipède volume", "geometry_box"},
        {"grammaire", "fallback"},  // "aire" inside a word
        {"l'aire du cube", "geometry_cube"},
        {"voltaire", "figure | voltaire"},
        {"les puissances", "powers"},
        {"le mode", "statistics"},
        {"conjuguer au passé simple", "tense | passé simple"},
        {"conjugaison du passé simple", "fallback"},  // not "conjugu"
        {"conjuguer", "tense | rien de connu"},
        {"temps du verbe", "tense | rien de connu"},
        {"nature du mot", "word_classes"},
        {"personnification", "fallback"},
        {"figure de rhétorique", "figures_overview"},
        {"accord du passé", "participle"},
        {"révolution française et napoleon", "event | révolution française"},
        {"napoleon", "event | napoleon"},
        {"Napoléon", "fallback"},  // the key has no accent
        {"guerre froide", "event | guerre froide"},
        {"1ère guerre mondiale", "fallback"},
        {"darwin", "figure | darwin"},
        {"einstein", "figure | einstein"},
        {"traduction anglais merci", "translation | merci"},
        {"traduction anglais", "translation | rien de connu"},
        {"organisation du travail", "time_management"},
        {"dnb", "brevet"},
        {"épreuves du bac", "baccalaureat"},
        {"tabac", "fallback"},
        {"aide bye", "help"},
        {"au revoir", "goodbye"},
        {"à plus", "goodbye"},
        {"Bonjour", "greeting 1"},
        {"merci bonjour", "greeting 1"},
        {"merci", "thanks 1"},
        {"superficie", "thanks 1"},  // "super" begins the word
        {"imparfait", "fallback"},   // "parfait" does not
        {"les continents", "continents"},
        {"comment réviser", "revision"},
        {"c'est bon", "thanks 1"},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(could_reach_computing_rule(c.question)) << c.question;
        EXPECT_EQ(compute_response(c.question, first_of), bot_text(c.expected)) << c.question;
    }
}

TEST(Cascade, MendedExamplesGetTheirAnswer) {
    for (const MendedExample& c : mended_examples()) {
        EXPECT_EQ(compute_response(c.question, first_of), c.answer) << c.question;
    }
}

// Maths as pupils write it is read only where no later rule answers, or
// only with a help text; a calculation without a result says so only where
// the fallback would have answered.
TEST(Cascade, WrittenMathsTakesOnlyWhatNoOtherRuleAnswers) {
    const std::string conversion_help =
        "Plumie: Je peux convertir : km/m/cm/mm, kg/g/mg, h/min/s, L/mL, etc.\n"
        "  Exemple : 'convertir 5 km en m'";
    const MendedExample cases[] = {
        {"pi ?",
         "Plumie: π (Pi) ≈ 3.1415926536\n"
         "  π est le rapport de la circonférence d'un cercle à son diamètre."},
        {"sqrt(16) ?", "Plumie: √16 = 4.0000"},
        {"racine de 16 =", "Plumie: √16 = 4.0000"},
        {"3 x 4 ?", "Plumie: Le résultat est 12"},
        {"combien font 2 x 3 ?", "Plumie: Le résultat est 6"},  // over the conversion help
        {"combien font 1/0 ?", conversion_help},                // "no result" stands in for the fallback only
        {"1/0 ?", kNoResult},
        {"1/0 stp", bot_text("fallback")},
        {"sqrt(1,2,3)", kNoResult},
    };
    for (const MendedExample& c : cases) {
        EXPECT_EQ(compute_response(c.question, first_of), c.answer) << c.question;
    }
}

TEST(Cascade, SmallTalkGivesThePickedText) {
    // The picker returns an index from 0 to 3, while the fixture numbers its texts from 1, hence n
    // = i + 1.
    for (std::size_t i = 0; i < 4; ++i) {
        auto pick = [i](std::size_t count) {
            // Checks that the cascade offers exactly four choices. It has to be EXPECT, since
            // ASSERT returns nothing and would not compile in a lambda that returns a value.
            EXPECT_EQ(count, 4u);
            return i;
        };
        const std::string n = std::to_string(i + 1);
        EXPECT_EQ(compute_response("salut", pick), bot_text("greeting " + n));
        EXPECT_EQ(compute_response("génial", pick), bot_text("thanks " + n));
    }
}

// 200 draws miss one of four texts with a chance of about 1e-25.
TEST(Cascade, SmallTalkDrawsAmongAllFourTexts) {
    for (const auto& [question, kind] : {std::pair{"coucou", "greeting "}, std::pair{"parfait", "thanks "}}) {
        std::set<std::string> expected;
        for (int i = 1; i <= 4; ++i) expected.insert(bot_text(kind + std::to_string(i)));
        std::set<std::string> seen;
        for (int draw = 0; draw < 200; ++draw) seen.insert(compute_response(question));
        EXPECT_EQ(seen, expected) << question;
    }
}

TEST(Cascade, OddInputStillGetsAnAnswer) {
    const Case cases[] = {
        {"", "fallback"},
        {" \t\u3000aide\u00A0\r\n", "help"},
        {"\xFF\xFE aide \xC3", "help"},  // invalid UTF-8 around a keyword
        {std::string(10'000, 'x'), "fallback"},
        {std::string(10'000, 'x') + " brevet", "brevet"},
        {std::string("ohm\0ohm", 7), "ohm"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(compute_response(c.question, first_of), bot_text(c.expected)) << c.question.substr(0, 40);
    }
}

}  // namespace
}  // namespace plumora::bot
