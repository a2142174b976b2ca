// SPDX-License-Identifier: GPL-3.0-or-later
// Rules 2, 3, 4, 28, 29 and 30 on tables of (query, answer), a missing
// answer meaning the rule is not entered or falls through.
#include <cctype>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

#include "bot/numeric_rules.h"

namespace plumora::bot {
namespace {

using Rule = std::function<std::optional<std::string>(const Query&)>;

// Queries are ASCII apart from already lower-case letters, so an ASCII
// mapping gives their lower-case form.
std::string ascii_lower(std::string text) {
    // The cast matters: std::tolower takes an int that must fit an unsigned char, and the bytes of
    // letters such as é are negative where char is signed. The parameter is a copy, so the caller
    // keeps the typed form.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Puts one question to one rule, past the cascade, so no other rule can answer first. The
// lower-case form is a named local and outlives the call, and the result owns its text.
std::optional<std::string> ask(const Rule& rule, const std::string& typed) {
    const std::string lower = ascii_lower(typed);
    return rule(Query{typed, lower});
}

// One row of a table. An empty optional equals only another empty one, so a rule that answers with
// an empty string would not pass for one that gives no answer.
struct Case {
    std::string typed;
    std::optional<std::string> answer;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Failures then show the question, not the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.typed; }

constexpr std::nullopt_t no_answer = std::nullopt;

// Expected where the conversion rule is entered but cannot convert. It is spelled out here, so a
// change of wording makes rows fail.
const std::string kConversionHelp =
    "Plumie: Je peux convertir : km/m/cm/mm, kg/g/mg, h/min/s, L/mL, etc.\n"
    "  Exemple : 'convertir 5 km en m'";
const std::string kNegativeRoot = "Plumie: Un nombre négatif n'a pas de racine carrée réelle.";
// Expected for 5/0 and 0/0 alike: the denominator alone decides.
const std::string kZeroDenominator = "Plumie: Une fraction ne peut pas avoir 0 au dénominateur.";
// The bound counts digits without leading zeros, and it holds for a computed PPCM as well as for
// the numbers typed.
const std::string kTooLarge = "Plumie: Nombre trop grand : je calcule avec 4300 chiffres au plus.";

// Builds the whole expected answer. Each row brings its own line break in front, so the text ends
// without one: table_of(7) ends in "7 × 10 = 70".
std::string table_of(int n) {
    std::string text = "Plumie: Table de " + std::to_string(n) + " :";
    for (int i = 1; i <= 10; ++i)
        text += "\n  " + std::to_string(n) + " × " + std::to_string(i) + " = " + std::to_string(n * i);
    return text;
}

// Each rule needs a fixture class of its own, because an instantiation feeds its rows to every
// TEST_P of the fixture it names. A rule added here needs a table below too: GoogleTest by default
// reports a parameterized suite without one as a failure.
#define RULE_TABLE(Fixture, rule)                           \
    class Fixture : public testing::TestWithParam<Case> {}; \
    TEST_P(Fixture, Answers) { EXPECT_EQ(ask(rule, GetParam().typed), GetParam().answer); }

// The path of a row, taken from the first table: "SQRT(144)" is lowered by ask to "sqrt(144)",
// square_root_rule gets both forms, and its result is compared with "Plumie: √144 = 12.0000".
RULE_TABLE(SquareRootRule, square_root_rule)
RULE_TABLE(PiRule, pi_rule)
RULE_TABLE(UnitConversionRule, unit_conversion_rule)
RULE_TABLE(MultiplicationTableRule, multiplication_table_rule)
RULE_TABLE(GcdLcmRule, gcd_lcm_rule)
RULE_TABLE(FractionRule, fraction_rule)

INSTANTIATE_TEST_SUITE_P(
    Table, SquareRootRule,
    testing::Values(
        Case{"sqrt(-4)", kNegativeRoot}, Case{"SQRT(144)", "Plumie: √144 = 12.0000"},
        Case{"racine de -9", kNegativeRoot}, Case{"racine de − 9", kNegativeRoot},
        Case{"racine de -0,5", kNegativeRoot}, Case{"racine de -.5", kNegativeRoot},
        Case{"racine de -0", "Plumie: √0 = 0.0000"}, Case{"racine de -0,0", "Plumie: √0 = 0.0000"},
        Case{"racine de 4-1", "Plumie: √4 = 2.0000"}, Case{"racine de -1.2.3", no_answer},
        Case{"racine de 2", "Plumie: √2 = 1.4142"}, Case{"racine de 2.5", "Plumie: √2.5 = 1.5811"},
        Case{"racine de 0.00001", "Plumie: √1e-05 = 0.0032"}, Case{"racine de 5.", "Plumie: √5 = 2.2361"},
        Case{"racine de .25", "Plumie: √0.25 = 0.5000"}, Case{"racine de 1,5", "Plumie: √1.5 = 1.2247"},
        Case{"racine de 2,25", "Plumie: √2.25 = 1.5000"}, Case{"racine de 2, 25", "Plumie: √2 = 1.4142"},
        Case{"racine de 2,", "Plumie: √2 = 1.4142"}, Case{"racine de 1,5,2", no_answer},
        Case{"les racines de 9", "Plumie: √9 = 3.0000"}, Case{"déracine 9", no_answer},
        Case{"racine de 10000000000000000000000", "Plumie: √10000000000000000000000 = 100000000000.0000"},
        Case{"racine carrée", no_answer}, Case{"racine de 1.2.3", no_answer}, Case{"racine de .", no_answer},
        Case{"racine de " + std::string(400, '9'), no_answer}, Case{"sqrt 4", no_answer}));

const std::string kPiAnswer =
    "Plumie: π (Pi) ≈ 3.1415926536\n"
    "  π est le rapport de la circonférence d'un cercle à son diamètre.";

// The rule wants pi as a whole word and also a cue such as "valeur", "vaut" or a question mark.
// "épi ?" and "pis ?" have the cue without the word, and "capitale" merely contains the letters. A
// bare "pi" has no cue and is left to the calculator, which gives more decimals.
INSTANTIATE_TEST_SUITE_P(Table, PiRule,
                         testing::Values(Case{"Quelle est la valeur de pi", kPiAnswer},
                                         Case{"pi vaut combien", kPiAnswer}, Case{"pi ?", kPiAnswer},
                                         Case{"(pi) ?", kPiAnswer},
                                         Case{"Quelle est la capitale de la France ?", no_answer},
                                         Case{"épi ?", no_answer}, Case{"pis ?", no_answer},
                                         Case{"pi", no_answer}, Case{"la valeur de tau", no_answer}));

// Word order alone does not settle the direction. "combien de cm dans 2 m" and "convertir 500 cm
// en m" both name cm first, but the number belongs to m in one (2 × 100 = 200 cm) and to cm in the
// other (500 / 100 = 5 m). Amounts are doubles, hence 110.00000000000001 for 1.1 m, and 308 nines
// of km overflow when multiplied by 1000 and get the help text.
INSTANTIATE_TEST_SUITE_P(
    Table, UnitConversionRule,
    testing::Values(
        Case{"Convertir 5 km en m", "Plumie: 5.0 km = 5000 mètres"},
        Case{"convertir 1,5 kg en g", "Plumie: 1.5 kg = 1500 grammes"},
        Case{"convertir 2 h en s", "Plumie: 2.0 heure(s) = 7200 secondes"},
        Case{"convertir 1.1 m en cm", "Plumie: 1.1 m = 110.00000000000001 cm"},
        // Every row, each through its own whole-word units.
        Case{"convertir 5 m en cm", "Plumie: 5.0 m = 500 cm"},
        Case{"convertir 5 cm en mm", "Plumie: 5.0 cm = 50 mm"},
        Case{"convertir 5 km en cm", "Plumie: 5.0 km = 500000 cm"},
        Case{"convertir 2 kg en g", "Plumie: 2.0 kg = 2000 grammes"},
        Case{"convertir 3 g en mg", "Plumie: 3.0 g = 3000 milligrammes"},
        Case{"convertir 2 t en kg", "Plumie: 2.0 tonne(s) = 2000 kg"},
        Case{"convertir 2 h en min", "Plumie: 2.0 heure(s) = 120 minutes"},
        Case{"conversion de 3 min en s", "Plumie: 3.0 minute(s) = 180 secondes"},
        Case{"convertir 2 l en ml", "Plumie: 2.0 litre(s) = 2000 millilitres"},
        Case{"convertir 5 cl en ml", "Plumie: 5.0 cl = 50 ml"},
        // The second unit written first: the other way, the sides exchanged.
        Case{"convertir 2000 m en km", "Plumie: 2000.0 mètres = 2 km"},
        Case{"convertir 500 cm en m", "Plumie: 500.0 cm = 5 m"},
        Case{"convertir 90 min en h", "Plumie: 90.0 minutes = 1.5 heure(s)"},
        Case{"convertir 90min en h", "Plumie: 90.0 minutes = 1.5 heure(s)"},
        Case{"convertir 5 ml en cl", "Plumie: 5.0 ml = 0.5 cl"},
        Case{"convertir 250 g en kg", "Plumie: 250.0 grammes = 0.25 kg"},
        Case{"combien de cm dans 2 m", "Plumie: 2.0 m = 200 cm"},
        Case{"combien de m dans 200 cm", "Plumie: 200.0 cm = 2 m"},
        Case{"convertir 5 (km) en (m)", "Plumie: 5.0 km = 5000 mètres"},
        Case{"CONVERTIR 5 KM EN M", "Plumie: 5.0 km = 5000 mètres"},
        // Units inside words are no units.
        Case{"combien de secondes dans 2 h", kConversionHelp}, Case{"convertir 5 kms en ms", kConversionHelp},
        Case{"convertir 0.00001 km en m", "Plumie: 1e-05 km = 0.01 mètres"},
        Case{"convertir 100000000000000000000 km en m", "Plumie: 1e+20 km = 99999999999999991611392 mètres"},
        Case{"Bonjour, convertir 5 km en m", kConversionHelp}, Case{"convertir km en m", kConversionHelp},
        Case{"convertir 1.2.3 km en m", kConversionHelp}, Case{"convertir 1,000.5 km en m", kConversionHelp},
        Case{"convertir 5 litres", kConversionHelp},
        Case{"convertir " + std::string(308, '9') + " km en m", kConversionHelp},
        // "en" in any word enters the rule, but without a number and without
        // "convertir" or "conversion" the question is no conversion.
        Case{"comment réviser", no_answer}, Case{"Combien d'habitants en France ?", no_answer},
        Case{"Bonjour, comment vas-tu ?", no_answer}, Case{"combien de 5", kConversionHelp},
        Case{"reconvertir en m", no_answer}, Case{"ceci est un test", no_answer}));

// Only 1 to 20 have a table, leading zeros aside. A "table de" without a number is passed over, so
// "table de x puis table de 9" gives 9, but the first one with a number is final: 25 is out of
// range and the later 9 is not tried. Unicode spaces separate the words as plain ones do.
INSTANTIATE_TEST_SUITE_P(Table, MultiplicationTableRule,
                         testing::Values(Case{"Table de 7", table_of(7)}, Case{"Table de 07", table_of(7)},
                                         Case{"table de 1", table_of(1)}, Case{"table de 20", table_of(20)},
                                         Case{"la table  de\t3 stp", table_of(3)},
                                         Case{"table\u00a0de\u2009"
                                              "4",
                                              table_of(4)},
                                         Case{"table de " + std::string(5000, '0') + "7", table_of(7)},
                                         Case{"table de x puis table de 9", table_of(9)},
                                         Case{"table de 25 puis table de 9", no_answer},
                                         Case{"table de 0", no_answer}, Case{"table de 21", no_answer},
                                         Case{"table de 1" + std::string(5000, '0'), no_answer},
                                         Case{"portable de 5", no_answer}, Case{"(table de 5)", table_of(5)},
                                         Case{"tables de 7", no_answer}, Case{"tablede 7", no_answer},
                                         Case{"table de7", no_answer}, Case{"table 7", no_answer}));

INSTANTIATE_TEST_SUITE_P(Table, GcdLcmRule,
                         testing::Values(Case{"pgcd de 12 et 18", "Plumie: PGCD(12, 18) = 6"},
                                         Case{"PGCD(12,18)", "Plumie: PGCD(12, 18) = 6"},
                                         Case{"ppcm de 4 et 6", "Plumie: PPCM(4, 6) = 12"},
                                         Case{"ppcm de 4 et 6 et 8", "Plumie: PPCM(4, 6) = 12"},
                                         Case{"pgcd et ppcm de 4 et 6", "Plumie: PGCD(4, 6) = 2"},
                                         Case{"pgcd 0 5", "Plumie: PGCD(0, 5) = 5"},
                                         Case{"pgcd 5 0", "Plumie: PGCD(5, 0) = 5"},
                                         Case{"ppcm 0 5", "Plumie: PPCM(0, 5) = 0"},
                                         Case{"pgcd de 2.5 et 10", "Plumie: PGCD(2, 5) = 1"},
                                         Case{"pgcd de -4 et 6", "Plumie: PGCD(4, 6) = 2"},
                                         Case{"ppcm de 007 et 010", "Plumie: PPCM(7, 10) = 70"},
                                         Case{"pgcd 0 0", "Plumie: PGCD(0, 0) = 0"},
                                         Case{"ppcm 0 0", "Plumie: PPCM(0, 0) = 0"},
                                         Case{"pgcd de 12", no_answer}, Case{"gcd de 12 et 18", no_answer}));

// The rule needs a word for simplifying, the word "fraction" and two numbers around a slash. Both
// are divided by their PGCD: 12/18 by 6 gives 2/3, and 0/5 by 5 gives 0/1. The fraction is
// repeated without leading zeros, so 007/014 shows as 7/14.
INSTANTIATE_TEST_SUITE_P(
    Table, FractionRule,
    testing::Values(Case{"simplifier la fraction 12/18", "Plumie: 12/18 simplifiée = 2/3"},
                    Case{"simplifier la fraction 5/0", kZeroDenominator},
                    Case{"simplifier la fraction 0/5", "Plumie: 0/5 simplifiée = 0/1"},
                    Case{"réduire la fraction 6/4", "Plumie: 6/4 simplifiée = 3/2"},
                    Case{"simplification de la fraction 007/014", "Plumie: 7/14 simplifiée = 1/2"},
                    Case{"réduire la fraction 0/0", kZeroDenominator},
                    Case{"simplifier la fraction 12", no_answer}, Case{"fraction 12/18", no_answer},
                    Case{"simplifier 12/18", no_answer}));

// The lower-case form, not the typed one, carries the keywords.
TEST(FractionRule, ReadsKeywordsInTheLowerCaseForm) {
    // The query is written out because ask would leave the capital É as it is, and "réduire" would
    // not be found.
    EXPECT_EQ(fraction_rule({"RÉDUIRE LA FRACTION 6/4", "réduire la fraction 6/4"}),
              "Plumie: 6/4 simplifiée = 3/2");
}

TEST(DigitBoundOfNumberRules, AnswersBriefly) {
    // 10^4299, which has exactly 4300 digits, the longest number accepted.
    const std::string a4300 = "1" + std::string(4299, '0');
    // 10^4300, one digit too long.
    const std::string a4301 = "1" + std::string(4300, '0');
    EXPECT_EQ(ask(gcd_lcm_rule, "pgcd " + a4300 + " " + a4300),
              "Plumie: PGCD(" + a4300 + ", " + a4300 + ") = " + a4300);
    // The long number stands first here and second in the next check, since either operand must be
    // refused.
    EXPECT_EQ(ask(gcd_lcm_rule, "pgcd " + a4301 + " 5"), kTooLarge);
    EXPECT_EQ(ask(gcd_lcm_rule, "ppcm 5 " + a4301), kTooLarge);
    // 5002 characters, but only two digits once the leading zeros are gone.
    EXPECT_EQ(ask(gcd_lcm_rule, "pgcd " + std::string(5000, '0') + "12 18"), "Plumie: PGCD(12, 18) = 6");
    // Each factor is within the bound, their PPCM is not.
    const std::string half = "1" + std::string(2149, '0') + "1";
    // These are 10^2150 + 1 and 10^2150 + 3, of 2151 digits each. Both are odd and differ by 2, so
    // their PGCD is 1 and their PPCM is the product, just above 10^4300: 4301 digits.
    const std::string other = "1" + std::string(2149, '0') + "3";
    EXPECT_EQ(ask(gcd_lcm_rule, "ppcm " + half + " " + other), kTooLarge);
    // The numerator is measured as given, although dividing by 10 would bring it down to 4300
    // digits.
    EXPECT_EQ(ask(fraction_rule, "simplifier la fraction " + a4301 + "/10"), kTooLarge);
    // 10^4299 over 10 reduces to 10^4298 over 1, hence the expected text drops the last zero.
    EXPECT_EQ(ask(fraction_rule, "simplifier la fraction " + a4300 + "/10"),
              "Plumie: " + a4300 + "/10 simplifiée = " + a4300.substr(0, 4299) + "/1");
}

}  // namespace
}  // namespace plumora::bot
