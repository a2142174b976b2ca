// SPDX-License-Identifier: GPL-3.0-or-later
// Where a keyword counts in the lower-case question: what is a letter, and
// which ends of a keyword must stand at a word's edge.
#include <gtest/gtest.h>
#include <string>

#include "bot/keywords.h"

namespace plumora::bot {
namespace {

struct Case {
    std::string text;
    std::string keyword;
    bool found;
};

TEST(Keywords, BeginAWordAndShortOnesEndIt) {
    const Case cases[] = {
        {"la gravitation", "gravit", true},  // a stem
        {"les puissances", "puissance", true},
        {"antigravitation", "gravit", false},
        {"la grammaire", "aire", false},
        {"l'aire", "aire", true},  // apostrophes are no letters
        {"l’aire", "aire", true},
        {"lʼaire", "aire", true},    // nor is the modifier-letter apostrophe
        {"pré-aire", "aire", true},  // nor hyphens
        {"2aire", "aire", true},     // nor digits
        {"éaire", "aire", false},    // accented letters are letters
        {"ωaire", "aire", false},    // and so are other scripts'
        {"\xFF"
         "aire",
         "aire", true},  // invalid UTF-8 is none
        {"capitale", "pi", false},
        {"pis", "pi", false},  // a short keyword ends the word too
        {"valeur de pi ?", "pi", true},
        {"(pi)", "pi", true},
        {"pi", "pi", true},
        {"le ph", "ph", true},
        {"métaphore", "ph", false},
        {"photosynthèse", "ph", false},
        {"a?b", "?", true},  // no letter, no edge to respect
        {"xsqrt(4)", "sqrt(", false},
        {"sqrt(4)", "sqrt(", true},
        {"comment dire", "comment dire", true},
        {"comment direz-vous", "comment dire", true},  // only a letter end must be free
        {"recomment dire", "comment dire", false},
        {"la pi puis pi", "pi", true},  // any occurrence may be the one
        {"capitale pi", "pi", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(has_keyword(c.text, c.keyword), c.found) << c.text << " / " << c.keyword;
    }
}

TEST(Keywords, WholeWordsHaveNoLetterOnEitherSide) {
    const Case cases[] = {
        {"5 m", "m", true},
        {"5m", "m", true},
        {"(m)", "m", true},
        {"5 cm", "m", false},
        {"5 ms", "m", false},
        {"capitale de la biélorussie", "russie", false},
        {"capitale de la russie.", "russie", true},
        {"les états-unis", "états-unis", true},
        {"les états-unisiens", "états-unis", false},
        {"capitale de l'inde", "inde", true},
        {"les indes", "inde", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(has_whole_word(c.text, c.keyword), c.found) << c.text << " / " << c.keyword;
    }
}

TEST(Keywords, PlainSubstringsAreFoundAnywhere) {
    EXPECT_TRUE(contains("combien", "en"));
    EXPECT_TRUE(contains("en", "en"));
    EXPECT_FALSE(contains("e n", "en"));
}

}  // namespace
}  // namespace plumora::bot
