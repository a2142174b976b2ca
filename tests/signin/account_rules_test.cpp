// SPDX-License-Identifier: GPL-3.0-or-later
#include <cctype>
#include <gtest/gtest.h>

#include "signin/rules/account_rules.h"

using namespace plumora;

namespace {

// Checks the rules that accept or refuse a new account: a table of inputs is run through
// account_refusal against one existing account, "lea", with 2025 as the current year. Each row
// names the refusal it expects, and several rows break two rules at once to pin down which one is
// reported first. Separate tests cover the age limit in another year, the list of birth years
// offered and the parsing of a typed year.
const char* const pick_year = "Veuillez choisir une année valide.";
const char* const fill_fields = "Veuillez remplir tous les champs.";
const char* const bad_year = "Année de naissance invalide.";
const char* const taken = "Nom d'utilisateur déjà pris.";
const char* const too_young = "Vous devez avoir au moins 10 ans.";
// Null stands for no refusal, which the parameterized test turns into a comparison with nullopt.
const char* const accepted = nullptr;
// Marks the path-safe refusal, whose exact wording is checked once below.
const char* const not_a_folder_name = "path-safe";
const char* const too_long =
    "Ce nom d'utilisateur est trop long pour servir de nom de dossier : 250 octets au plus "
    "(une lettre accentuée en compte deux). Choisissez un nom plus court.";
// "user_" and the name must fit in the file system's 255 bytes.
const std::string longest_name(250, 'a'), name_too_long(251, 'a');
// Each "é" takes two bytes in UTF-8, so the result is 2 × letters bytes long.
std::string accented(int letters) {
    std::string name;
    for (int i = 0; i < letters; ++i) name += "é";
    return name;
}
// 125 accented letters make exactly 250 bytes, the longest name accepted; the extra "a" makes 251
// with only 126 letters, which shows that bytes are counted and not characters.
const std::string accented_longest = accented(125), accented_too_long = "a" + accented(125);

struct Case {
    const char* what;
    const char* name;
    const char* password;
    const char* year;
    const char* refusal;
};

// The rows keep c_str() pointers into the strings above, so those strings must stay defined before
// this table, in this file: they are initialized in order of definition.
const Case cases[] = {
    {"year not chosen comes before empty fields", "", "", "20--", pick_year},
    {"year not chosen with everything else right", "lea", "pw", "20--", pick_year},
    {"empty name", "", "pw", "2010", fill_fields},
    {"empty password", "lea", "", "2010", fill_fields},
    {"empty fields come before a bad year", "", "pw", "deux mille", fill_fields},
    {"a password of one space", "tom", " ", "2010", accepted},
    {"year with letters", "lea", "pw", "2010a", bad_year},
    {"bad year comes before a bad name", "a/b", "pw", "", bad_year},
    {"slash", "a/b", "pw", "2010", not_a_folder_name},
    {"backslash", "a\\b", "pw", "2010", not_a_folder_name},
    {"dot", ".", "pw", "2010", not_a_folder_name},
    {"two dots", "..", "pw", "2010", not_a_folder_name},
    {"three dots are a name", "...", "pw", "2010", accepted},
    {"250 bytes", longest_name.c_str(), "pw", "2010", accepted},
    {"251 bytes", name_too_long.c_str(), "pw", "2010", too_long},
    {"125 accented letters", accented_longest.c_str(), "pw", "2010", accepted},
    {"one letter more", accented_too_long.c_str(), "pw", "2010", too_long},
    {"existing account", "lea", "pw", "2010", taken},
    {"existing account differing in case", "Lea", "pw", "2010", accepted},
    {"reserved administrator name", "Admin", "pw", "2010", taken},
    {"administrator name in other case", "admin", "pw", "2010", accepted},
    {"taken comes before too young", "lea", "pw", "2016", taken},
    {"nine by year", "tom", "pw", "2016", too_young},
    {"ten by year", "tom", "pw", "2015", accepted},
    {"oldest year of the menu", "tom", "pw", "1949", accepted},
    {"born after the current year", "tom", "pw", "2030", too_young},
};

// GoogleTest finds this by its name and prints the description of a failing case instead of its
// raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class AccountRefusal : public testing::TestWithParam<Case> {};

TEST_P(AccountRefusal, FollowsTheChecksInOrder) {
    const Case& c = GetParam();
    json::Object users;
    users.set("lea", json::Object());
    const std::optional<std::string> refusal = account_refusal({c.name, c.password, c.year}, users, 2025);
    if (!c.refusal) {
        // Null is handled apart because comparing a std::string with a null char pointer is
        // undefined.
        EXPECT_EQ(refusal, std::nullopt);
    } else if (std::string_view(c.refusal) == not_a_folder_name) {
        EXPECT_EQ(refusal,
                  "Ce nom d'utilisateur ne peut pas servir de nom de dossier : il ne doit contenir "
                  "ni « / » ni « \\ » et ne peut pas être « . » ou « .. ».");
    } else {
        EXPECT_EQ(refusal, c.refusal);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AccountRefusal, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // needs unique names: two descriptions that differ only in
                             // punctuation or spaces would collide.
                             std::string name;
                             for (const char ch : std::string_view(info.param.what))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

TEST(AccountRefusal, AgeCountsYearsOnlyFromTheGivenCurrentYear) {
    const json::Object users;
    // 2026 − 2016 = 10 is just old enough and 2026 − 2017 = 9 is not; the table refuses 2016 when
    // the current year is 2025.
    EXPECT_EQ(account_refusal({"tom", "pw", "2016"}, users, 2026), std::nullopt);
    EXPECT_EQ(account_refusal({"tom", "pw", "2017"}, users, 2026), too_young);
}

TEST(BirthYearChoices, RunFrom2016DownTo1949EachOnce) {
    const std::vector<std::string> years = birth_year_choices();
    // Both ends count: 2016 − 1949 + 1 = 68.
    ASSERT_EQ(years.size(), 68u);
    for (std::size_t i = 0; i < years.size(); ++i)
        EXPECT_EQ(years[i], std::to_string(2016 - static_cast<int>(i)));
}

TEST(ReadBirthYear, TakesWholeNumbersOnly) {
    EXPECT_EQ(read_birth_year("2010"), 2010);
    // The last text is all digits but exceeds a 32-bit int, so overflow must give no year rather
    // than a wrapped one.
    for (const char* text : {"", "20--", " 2010", "2010 ", "2010.0", "99999999999"})
        EXPECT_EQ(read_birth_year(text), std::nullopt) << text;
}

}  // namespace
