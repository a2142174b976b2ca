// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "admin/rules/account_search.h"

using plumora::name_matches;

TEST(AccountSearch, CaseAndAccentsAreIgnored) {
    const struct {
        const char* name;
        const char* query;
        bool matches;
    } cases[] = {
        {"Éloïse", "eloise", true},
        {"eloise", "ÉLOÏSE", true},
        {"Zoé Martin", "zoe m", true},
        {"Noël", "NOE", true},
        {"François", "franc", true},
        {"Ægir", "ægir", true},
        {"Straße", "STRASSE", true},  // full case folding
        {"Ἀθηνᾶ", "αθηνα", true},     // accents beyond Latin
        {"léa", "lea ", true},        // blanks around the query left out
        {"lea", "  ", true},          // nothing typed: every name
        {"lea", "", true},
        {"léa", "tom", false},
        {"lea", "léa2", false},
        {"Zoé Martin", "zoemartin", false},  // a blank inside counts
    };
    for (const auto& c : cases)
        EXPECT_EQ(name_matches(c.name, c.query), c.matches) << c.name << " / " << c.query;
}
