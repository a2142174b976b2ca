// SPDX-License-Identifier: GPL-3.0-or-later
// Maths as French pupils write it: first how it is put into the calculator's
// language, then what the rule answers.
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

#include "bot/calc_written_maths.h"
#include "bot/numeric_rules.h"
#include "bot/unicode_text.h"

namespace plumora::bot {
namespace {

// Tests written maths in two stages, then the check for calculations that fail. Rewriting rows
// give a pupil's text and the exact expression from_written_maths must make of it, spaces
// included. Answer rows send a text through written_maths_rule, which must give a result or
// decline. The last test asks calculation_without_result to tell a calculation that has no value
// from text that is no calculation at all.
struct Rewriting {
    std::string written;
    // Equal to the written text where the rewriting must leave it alone.
    std::string expression;
};

// GoogleTest uses this operator to print the parameter of a failing case; without it the message
// would show the object's raw bytes.
std::ostream& operator<<(std::ostream& out, const Rewriting& c) { return out << c.written; }

// Holds no state; it only ties the parameter type to the suites below, where each row becomes a
// test of its own.
class WrittenMaths : public testing::TestWithParam<Rewriting> {};

TEST_P(WrittenMaths, BecomesTheCalculatorsExpression) {
    EXPECT_EQ(calc::from_written_maths(GetParam().written), GetParam().expression);
}

// The request word goes only from the start, and a final "=" or "?" goes too. A digit may follow
// it directly, as in "calcule2+2", but a letter may not, so "calculette 2" stays whole.
INSTANTIATE_TEST_SUITE_P(
    WordsAround, WrittenMaths,
    testing::Values(Rewriting{"Calcule 345 * 67", "345 * 67"}, Rewriting{"calcule 345 * 67 =", "345 * 67"},
                    Rewriting{"combien font 2+2 ?", "2+2"}, Rewriting{"Combien fait 2+2 = ?", "2+2"},
                    Rewriting{"CALCULER 7-1", "7-1"}, Rewriting{"calcul 7-1", "7-1"},
                    Rewriting{"calcule2+2", "2+2"},
                    Rewriting{"calculette 2", "calculette 2"},  // not a word of its own
                    Rewriting{"combien font", ""}, Rewriting{"2 + 2 calcule", "2 + 2 calcule"}));

// Groups join only when the first has one to three digits and the later ones exactly three, so
// "1234 567" and "1 0000" stay apart. A plain or no-break space may separate them, a tab may not.
// In "1 000,5" the joining and the decimal comma work together to give 1000.5.
INSTANTIATE_TEST_SUITE_P(DigitGroups, WrittenMaths,
                         testing::Values(Rewriting{"10 000 + 5", "10000 + 5"},
                                         Rewriting{"1 234 567", "1234567"},
                                         Rewriting{"1\u00A0000", "1000"},  // no-break space
                                         Rewriting{"1\u202F000", "1000"},  // narrow no-break space
                                         Rewriting{"1\t000", "1\t000"}, Rewriting{"12 34", "12 34"},
                                         Rewriting{"1234 567", "1234 567"}, Rewriting{"1 0000", "1 0000"},
                                         Rewriting{"1 000,5", "1000.5"}));

// A comma directly between digits is a decimal comma, except among the arguments of a named
// function, where it separates them: round(2,5) keeps its two arguments. Plain brackets inside a
// call make it decimal again, so (1,5) within round becomes (1.5). A space after the comma also
// leaves it as it is.
INSTANTIATE_TEST_SUITE_P(DecimalCommas, WrittenMaths,
                         testing::Values(Rewriting{"2,5 × 4", "2.5 * 4"}, Rewriting{"(2,5)*2", "(2.5)*2"},
                                         Rewriting{"√(2,25)", "sqrt(2.25)"},
                                         Rewriting{"gcd(12,18)", "gcd(12,18)"},
                                         Rewriting{"round(2,5)", "round(2,5)"},
                                         Rewriting{"round ((1,5)*2, 1)", "round ((1.5)*2, 1)"},
                                         Rewriting{"2, 5", "2, 5"}));

// The letter x means multiplication only between two written numbers; next to pi, a bracket or
// log2 it stays a letter. The brackets around a percentage keep it one value: 100 - 15 % de 80
// becomes 100 - (15*80/100), which is 88. Without "de", the % sign is left as an operator.
INSTANTIATE_TEST_SUITE_P(
    Operators, WrittenMaths,
    testing::Values(Rewriting{"3 x 4", "3 * 4"}, Rewriting{"3x4", "3*4"}, Rewriting{"2,5x4", "2.5*4"},
                    Rewriting{"3 x pi", "3 x pi"}, Rewriting{"(1+2) x 4", "(1+2) x 4"},
                    Rewriting{"log2 x 3", "log2 x 3"}, Rewriting{"exp(1)", "exp(1)"},
                    Rewriting{"7 : 2", "7 / 2"}, Rewriting{"calcule : 7", ": 7"}, Rewriting{"7 ÷ 2", "7 / 2"},
                    Rewriting{"2 · 3", "2 * 3"}, Rewriting{"−5 + 2", "-5 + 2"}, Rewriting{"2^10", "2**10"},
                    Rewriting{"15 % de 80", "(15*80/100)"}, Rewriting{"12,5% de 80", "(12.5*80/100)"},
                    Rewriting{"100 - 15 % de 80", "100 - (15*80/100)"}, Rewriting{"7 % 3", "7 % 3"},
                    Rewriting{"15 % des 80", "15 % des 80"}));

// The space after a converted power keeps the next digit out of the exponent: "2²3" becomes "2**2
// 3", not 2**23. A root takes the number or bracket after it, before any power, so "√16²" is
// sqrt(16)**2. A factorial is rewritten only after a whole number, not after 2.5 or a bracket.
INSTANTIATE_TEST_SUITE_P(PowersRootsFactorials, WrittenMaths,
                         testing::Values(Rewriting{"2²", "2**2 "}, Rewriting{"(1+2)³", "(1+2)**3 "},
                                         Rewriting{"2²3", "2**2 3"}, Rewriting{"x²", "x²"},
                                         Rewriting{"√16", "sqrt(16)"}, Rewriting{"√ 16", "sqrt(16)"},
                                         Rewriting{"√-4", "sqrt(-4)"}, Rewriting{"√(9+16)", "sqrt(9+16)"},
                                         Rewriting{"√16²", "sqrt(16)**2 "}, Rewriting{"√x", "√x"},
                                         Rewriting{"5!", "factorial(5)"},
                                         Rewriting{"2 + 3!", "2 + factorial(3)"}, Rewriting{"2.5!", "2.5!"},
                                         Rewriting{"(5)!", "(5)!"}));

struct Answer {
    std::string written;
    // The result without the reply's opening words; no value means the rule must decline.
    std::optional<std::string> answer;
};

std::ostream& operator<<(std::ostream& out, const Answer& c) { return out << c.written; }

class WrittenMathsRule : public testing::TestWithParam<Answer> {};

TEST_P(WrittenMathsRule, AnswersAsTheCalculatorDoes) {
    const std::string& written = GetParam().written;
    const std::string lower = lower_case(written);
    // The rule receives the text both as typed and in lower case.
    const auto answer = written_maths_rule({written, lower});
    // The row's answer is read only when there is one. An empty reply then fails the comparison,
    // since an optional without a value never equals a string.
    if (GetParam().answer) EXPECT_EQ(answer, "Plumie: Le résultat est " + *GetParam().answer);
    else
        EXPECT_EQ(answer, std::nullopt);
}

// "−2²" gives -4 because the power is taken before the sign, and "√16 + 3!" is 4 + 6 = 10. Whole
// results show no decimal point, even after a division: 1000000/1000 prints as 1000. Text that
// cannot be calculated and calculations without a value are both declined here; the next test
// separates them.
INSTANTIATE_TEST_SUITE_P(Table, WrittenMathsRule,
                         testing::Values(Answer{"3 x 4 x 5", "60"}, Answer{"2 x 3²", "18"},
                                         Answer{"−2²", "-4"}, Answer{"√16 + 3!", "10"},
                                         Answer{"√2,25", "1.5"}, Answer{"100 - 15 % de 80", "88"},
                                         Answer{"10 % de 5", "0.5"}, Answer{"1 000 000 ÷ 1 000", "1000"},
                                         Answer{"calcule 0!", "1"}, Answer{"3,14", "3.14"},
                                         Answer{"tau", "6.283185307179586"}, Answer{"42 ?", "42"},
                                         Answer{"(1,2)", "1.2"},  // not a pair: a decimal comma
                                         Answer{"2²3", std::nullopt}, Answer{"(1+2) x 4", std::nullopt},
                                         Answer{"1 2", std::nullopt}, Answer{"bonjour", std::nullopt},
                                         Answer{"x", std::nullopt}, Answer{"√-4", std::nullopt},
                                         Answer{"10000!", std::nullopt}, Answer{"nan", std::nullopt}));

// Where nothing else answers, a calculation without a value says so; a text
// that is no calculation does not.
TEST(CalculationWithoutResult, IsToldFromTextThatIsNoCalculation) {
    // These read as complete calculations but give no usable value, including "nan" and "inf".
    // "combien font 1/0 ?" counts because the words around it are removed first.
    for (const char* failed : {"1/0", "log(0)", "9**9**9", "√-4", "10000!", "combien font 1/0 ?",
                               "sqrt(1, 2)", "2 x 10**5000", "nan", "inf"}) {
        const std::string lower = lower_case(failed);
        EXPECT_TRUE(calculation_without_result({failed, lower})) << failed;
    }
    // Unfinished input, a pair, unknown names and calls on a constant are not calculations. Nor is
    // 1/0 once other words stand beside it, as in "1/0 stp", so such text gets no message about a
    // failed calculation.
    for (const char* text :
         {"1/", "(1, 2)", "bonjour", "foo(2)", "pi(2)", "2 ** x", "√x", "capitale 1/0", "1/0 stp"}) {
        const std::string lower = lower_case(text);
        EXPECT_FALSE(calculation_without_result({text, lower})) << text;
    }
}

}  // namespace
}  // namespace plumora::bot
