// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <string>

#include "bot/unicode_text.h"

namespace plumora::bot {
namespace {

struct Case {
    std::string input;
    std::string expected;
};

TEST(TrimWhiteSpace, DropsUnicodeWhiteSpaceAtBothEndsOnly) {
    const Case cases[] = {
        {"", ""},
        {"  aide  ", "aide"},
        {"\t\n\v\f\r aide \r\n", "aide"},
        {"\u00A0aide\u3000", "aide"},  // no-break and ideographic spaces
        {"\u2028\xC2\x85"
         "aide\u2029\u202F",
         "aide"},  // separators, U+0085, narrow space
        {" \u3000 \t", ""},
        {"  table  de  7 ", "table  de  7"},  // inner spaces stay as typed
        {"\u200Baide", "\u200Baide"},         // zero-width space is not white space
        {"\x1C"
         "aide",
         "\x1C"
         "aide"},                           // nor is an information separator
        {"aide \xFF", "aide \xFF"},         // a bad byte ends the white space
        {" aide\xE2\x80", "aide\xE2\x80"},  // a cut sequence too, even of U+2000
        {"\xC2 aide", "\xC2 aide"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(trim_white_space(c.input), c.expected) << '"' << c.input << '"';
    }
}

TEST(LowerCase, UsesTheFullUnicodeMapping) {
    const Case cases[] = {
        {"ÉNERGIE", "énergie"},
        {"Capitale de l'Allemagne ?", "capitale de l'allemagne ?"},
        {"ΟΔΟΣ", "οδος"},  // capital sigma at a word's end
        {"İ", "i\u0307"},  // one letter, two code points
        {"MONT-BLANC 🏛\uFE0F", "mont-blanc 🏛\uFE0F"},
        {"A\xFF"
         "B",
         "a\uFFFD"
         "b"},  // invalid bytes become U+FFFD
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lower_case(c.input), c.expected) << c.input;
    }
}

TEST(Capitalise, UpperCasesTheFirstCharacterOnly) {
    const Case cases[] = {
        {"états-unis", "États-unis"},       {"royaume-uni", "Royaume-uni"}, {"usa", "Usa"},
        {"passé composé", "Passé composé"}, {"ÉGYPTE", "Égypte"},           {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(capitalise(c.input), c.expected) << c.input;
    }
}

}  // namespace
}  // namespace plumora::bot
