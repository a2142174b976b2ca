// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator rule on tables of (expression, result text), a missing
// result meaning the rule falls through.
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "bot/calc_parser.h"
#include "bot/numeric_rules.h"

namespace plumora::bot {
namespace {

// Sends each expression to the calculator rule and expects either the exact answer text or no
// answer at all. The rows are grouped by subject into suites that share one test body, so a new
// case is a new row. The rule wants an operator or a parenthesis in the text, which is why many
// rows add a harmless operation, such as "1e23*1" or "tau/2", to see one value. Further tests call
// is_expression directly, to separate a calculation that fails from a text that is no calculation,
// since the rule gives no answer to either.
struct Case {
    const char* expression;
    std::optional<std::string> result;
};

// Googletest prints a failing parameter through this operator, so the report shows the expression
// rather than the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.expression; }

constexpr std::nullopt_t falls_through = std::nullopt;

class CalculatorRule : public testing::TestWithParam<Case> {};

TEST_P(CalculatorRule, AnswersOrFallsThrough) {
    const Case& c = GetParam();
    const auto answer = calculator_rule({c.expression, c.expression});
    // An empty answer is unequal to any string, so a rule that falls through fails the comparison
    // here without being dereferenced.
    if (c.result) EXPECT_EQ(answer, "Plumie: Le résultat est " + *c.result);
    else
        EXPECT_EQ(answer, std::nullopt);
}

// A power binds tighter than a sign on its left, so -2**2 is -(2**2) = -4, but a sign on its right
// belongs to the exponent: 2**-2**2 is 2**-(2**2) = 0.0625. Powers group from the right, 2**3**2
// being 2**9 = 512, whereas subtraction and division group from the left: 100/10/5 is 2. The caret
// means the same as the double star.
INSTANTIATE_TEST_SUITE_P(PrecedenceAndSigns, CalculatorRule,
                         testing::Values(Case{"2^10", "1024"}, Case{"15*7+32", "137"}, Case{"7-2*3", "1"},
                                         Case{"(1+2)*3", "9"}, Case{"10-4-3", "3"}, Case{"100/10/5", "2"},
                                         Case{"2*3%4", "2"}, Case{"2^3^2", "512"}, Case{"2**3**2", "512"},
                                         Case{"-2**2", "-4"}, Case{"2**-1", "0.5"},
                                         Case{"2**-2**2", "0.0625"}, Case{"-2**-2", "-0.25"},
                                         Case{"2*-3**2", "-18"}, Case{"-3**2*4", "-36"},
                                         Case{"2**-1*3", "1.5"}, Case{"--+-5", "-5"},
                                         Case{"e-1", "1.718281828459045"}));

// Between tokens, every white space the question's trimming removes; inside a
// token, none.
INSTANTIATE_TEST_SUITE_P(
    WhiteSpaceBetweenTokens, CalculatorRule,
    testing::Values(Case{"1 +\t2", "3"}, Case{"2\u00A0+\u00A02", "4"},  // no-break space
                    Case{"2\u202F*\u202F3", "6"},                       // narrow no-break space
                    Case{"sqrt(\u3000"
                         "144\u2028)",
                         "12"},                         // ideographic space, line separator
                    Case{"2\xC2\x85**\u20093", "8"},    // U+0085, thin space
                    Case{"2\u200B+2", falls_through},   // zero-width space is not white space
                    Case{"1\u00A02+1", falls_through},  // nor does white space join digits
                    Case{"7/\u00A0/2", falls_through}));

// The quotient is rounded down, not toward zero, and the remainder takes the sign of the divisor.
// For -7 and 3 the quotient is -3 and the remainder -7 + 9 = 2; for 7 and -3 they are -3 and -2.
// Reals follow the same rule, even with an infinite divisor: -5.0//inf is a tiny negative
// quotient, rounded down to -1.
INSTANTIATE_TEST_SUITE_P(FloorDivisionAndRemainder, CalculatorRule,
                         testing::Values(Case{"7//2", "3"}, Case{"7//-2", "-4"}, Case{"-7//2", "-4"},
                                         Case{"-7%3", "2"}, Case{"7%-3", "-2"}, Case{"-7%-3", "-1"},
                                         Case{"10**30//7", "142857142857142857142857142857"},
                                         Case{"-10**30%7", "6"}, Case{"7.5//2", "3"}, Case{"-7.5//2", "-4"},
                                         Case{"-7.5%2", "0.5"}, Case{"7.5%-2", "-0.5"},
                                         Case{"-7.5%-2", "-1.5"}, Case{"-5.0//inf", "-1"},
                                         Case{"5.0//inf", "0"}, Case{"7//0", falls_through},
                                         Case{"7%0", falls_through}, Case{"7.5//0", falls_through},
                                         Case{"7.5%0.0", falls_through}));

// Two integers are divided exactly and the quotient is rounded once, so 10**400/10**399 gives 10
// although neither number fits in a double. 9007199254740993 is 2**53 + 1, halfway between two
// doubles, and goes to the even one below. The smallest double above zero is 2**-1074: 3/2**1076
// is three quarters of it and rounds up, 1/2**1075 is exactly half and goes to 0. A quotient too
// large for a double falls through.
INSTANTIATE_TEST_SUITE_P(TrueDivision, CalculatorRule,
                         testing::Values(Case{"10/4", "2.5"}, Case{"10/2", "5"},
                                         Case{"1/3", "0.3333333333333333"}, Case{"1/100000", "1e-05"},
                                         Case{"10**400/10**399", "10"}, Case{"(10**400+1)/10**399", "10"},
                                         Case{"9007199254740993/1", "9007199254740992"},
                                         Case{"9007199254740995/1", "9007199254740996"},
                                         Case{"3/2**1076", "5e-324"}, Case{"1/2**1075", "0"},
                                         Case{"(2**2000+1)/2**3075", "5e-324"},
                                         Case{"(5*2**60+1)/2**1135", "1.5e-323"}, Case{"1/10**400", "0"},
                                         Case{"10**400/3", falls_through}, Case{"1/0", falls_through},
                                         Case{"1/0.0", falls_through}, Case{"1.5/0", falls_through}));

// Bases 1 and -1 are answered whatever the size of the exponent, which matters only by being even
// or odd for -1. A negative base takes a real exponent if that is whole, as in (-8)**2.0, but not
// 1/3, which would leave the real numbers. Too small a result becomes 0, as 10**-400 does, while
// (10**400)**-1 falls through because its base does not fit in a double.
INSTANTIATE_TEST_SUITE_P(Powers, CalculatorRule,
                         testing::Values(Case{"2**0", "1"}, Case{"0**0", "1"},
                                         Case{"2**0.5", "1.4142135623730951"}, Case{"(-2)**-1", "-0.5"},
                                         Case{"(-8)**2.0", "64"}, Case{"2**-1074", "5e-324"},
                                         Case{"10**-400", "0"}, Case{"1**(10**4000)", "1"},
                                         Case{"(-1)**(10**4000+1)", "-1"}, Case{"inf**0", "1"},
                                         Case{"nan**0", "1"}, Case{"1**nan", "1"},
                                         Case{"0**-1", falls_through}, Case{"0.0**-1", falls_through},
                                         Case{"(-8)**(1/3)", falls_through}, Case{"10.0**400", falls_through},
                                         Case{"(10**400)**-1", falls_through}));

INSTANTIATE_TEST_SUITE_P(
    Rounding, CalculatorRule,
    testing::Values(Case{"round(2.5)", "2"}, Case{"round(3.5)", "4"}, Case{"round(-2.5)", "-2"},
                    Case{"round(0.5)", "0"}, Case{"round(2.675, 2)", "2.67"}, Case{"round(1.005, 2)", "1"},
                    Case{"round(0.125, 2)", "0.12"}, Case{"round(0.375, 2)", "0.38"},
                    Case{"round(2.5, 0)", "2"}, Case{"round(12345.6789, -2)", "12300"},
                    Case{"round(125, -1)", "120"}, Case{"round(135, -1)", "140"},
                    Case{"round(-125, -1)", "-120"}, Case{"round(15, 1)", "15"}, Case{"round(5, -5000)", "0"},
                    Case{"round(5e-324, 323)", "0"}, Case{"round(5e-324, 324)", "5e-324"},
                    Case{"round(1.7976931348623157e308, -308)", falls_through},
                    Case{"round(2.5, 1.0)", falls_through}, Case{"round(inf)", falls_through},
                    Case{"round(nan)", falls_through}));

// An integer that meets a real is first turned into a double, so 9007199254740993+0.0 loses its
// last unit and 10**400*1.0 has no result. The last integer that still converts is
// 2**1024-2**970-1; one more is a tie that rounds up past the largest double. In the other
// direction int() drops the fraction toward zero and keeps all the digits of a large real.
INSTANTIATE_TEST_SUITE_P(
    IntegersAndReals, CalculatorRule,
    testing::Values(Case{"int(-3.9)", "-3"}, Case{"int(3.9)", "3"},
                    Case{"int(1e300)//10**290", "10000000000"}, Case{"float(7)/2", "3.5"},
                    Case{"abs(-7)", "7"}, Case{"abs(-2.5)", "2.5"},
                    Case{"9007199254740993*1.0", "9007199254740992"},
                    Case{"9007199254740993+0.0", "9007199254740992"},
                    Case{"float(2**1024-2**970-1)/1e308", "1.7976931348623157"},
                    Case{"float(2**1024-2**970)", falls_through}, Case{"float(10**400)", falls_through},
                    Case{"10**400*1.0", falls_through}, Case{"10**400+0.5", falls_through},
                    Case{"int(inf)", falls_through}, Case{"int(nan)", falls_through}));

// A real with a whole value is written with all its digits, which shows what is really stored:
// 1e23 is the double 99999999999999991611392. Other reals get the shortest text that reads back as
// the same double, hence 0.30000000000000004. Negative zero is shown as 0.
INSTANTIATE_TEST_SUITE_P(ResultText, CalculatorRule,
                         testing::Values(Case{"1e23*1", "99999999999999991611392"},
                                         Case{"1e16+1", "10000000000000000"},
                                         Case{"2.0**60", "1152921504606846976"},
                                         Case{"0.1+0.2", "0.30000000000000004"},
                                         Case{"123456789012345.5*1", "123456789012345.5"},
                                         Case{"1/3*1e-20", "3.333333333333333e-21"}, Case{"-2.5*1", "-2.5"},
                                         Case{"-0.0", "0"}, Case{"-(1/inf)", "0"}));

// A number too small to store reads as 0 and one too large as infinity, without an error at that
// point: 1/1e400 is 0, but 1e400-1e400 is not a number and falls through. The sign inside 2e+1
// belongs to the number, yet it is enough of an operator for the rule to answer.
INSTANTIATE_TEST_SUITE_P(Literals, CalculatorRule,
                         testing::Values(Case{".5+5.", "5.5"}, Case{"1e3+1", "1001"}, Case{"2e+1*1", "20"},
                                         Case{"2.5E-4*2", "0.0005"}, Case{"007+1", "8"}, Case{"1/1e400", "0"},
                                         Case{"1e-400+1", "1"}, Case{"1e400-1e400", falls_through},
                                         Case{"2e+1", "20"}, Case{"2e*1", falls_through},
                                         Case{"2e+*1", falls_through}, Case{"1.2.3+1", falls_through},
                                         Case{"1_000+1", falls_through}, Case{"0x10+1", falls_through},
                                         Case{"1j+1", falls_through}, Case{"2x+1", falls_through},
                                         Case{"5 5+1", falls_through}));

// Without arguments gcd gives 0 and lcm 1, the values that change nothing when combined with
// others. Infinity may occur on the way as long as the final result is finite, as in 1/(1e308*10).
// Logarithms accept integers beyond the range of a double. Choosing all but one of 10**4000 things
// is the same as choosing the one left out, so that comb is 10**4000. remainder(7,2) is -1 because
// 3.5 is a tie that goes to 4, and 7 - 8 = -1. copysign still sees the sign of -0.0.
INSTANTIATE_TEST_SUITE_P(
    Functions, CalculatorRule,
    testing::Values(Case{"sqrt(2)", "1.4142135623730951"}, Case{"sqrt(144)", "12"}, Case{"sqrt (4)", "2"},
                    Case{"sqrt(4,)", "2"}, Case{"gcd(12,18)", "6"}, Case{"gcd(-4,6)", "2"},
                    Case{"gcd()", "0"}, Case{"lcm(4,6,10)", "60"}, Case{"lcm(0,5)", "0"}, Case{"lcm()", "1"},
                    Case{"factorial(5)", "120"}, Case{"factorial(0)", "1"}, Case{"comb(5,2)", "10"},
                    Case{"comb(5,6)", "0"}, Case{"comb(10**4000, 10**4000-1)//10**3999", "10"},
                    Case{"perm(5)", "120"}, Case{"perm(5,2)", "20"}, Case{"perm(5,6)", "0"},
                    Case{"isqrt(17)", "4"}, Case{"floor(-2.5)", "-3"}, Case{"ceil(2.1)", "3"},
                    Case{"trunc(-2.7)", "-2"}, Case{"floor(10**4000)//10**3999", "10"}, Case{"log(8,2)", "3"},
                    Case{"log(10**400)", "921.0340371976182"}, Case{"log10(10**400)", "400"},
                    Case{"log2(2**2000)", "2000"}, Case{"exp(-1000)", "0"}, Case{"exp2(10)", "1024"},
                    Case{"1/(1e308*10)", "0"}, Case{"1/exp(inf)", "0"},
                    Case{"atan(inf)*2", "3.141592653589793"}, Case{"tau/2", "3.141592653589793"},
                    Case{"degrees(pi)", "180"}, Case{"radians(180)", "3.141592653589793"},
                    Case{"hypot(3,4)", "5"}, Case{"hypot(3,4,12)", "13"},
                    Case{"hypot(7,5+e)", "10.419782837637312"}, Case{"hypot()", "0"}, Case{"pow(2,3)", "8"},
                    Case{"fmod(-7,3)", "-1"}, Case{"remainder(7,2)", "-1"}, Case{"copysign(3,-0.0)", "-3"}));

// Functions on integers refuse a real even when it is whole, as in factorial(5.0) or isqrt(4.0).
// sqrt(10**400) fails because its argument does not fit in a double, although the root itself
// would. log(8,1) would divide by log(1), which is 0. An infinite or undefined final result is no
// answer either.
INSTANTIATE_TEST_SUITE_P(DomainAndRangeErrors, CalculatorRule,
                         testing::Values(Case{"sqrt(-4)", falls_through}, Case{"log(0)", falls_through},
                                         Case{"log(0.0)", falls_through}, Case{"log(-1)", falls_through},
                                         Case{"log(8,1)", falls_through}, Case{"exp(1000)", falls_through},
                                         Case{"atanh(1)", falls_through}, Case{"acosh(0.5)", falls_through},
                                         Case{"sin(inf)", falls_through}, Case{"ceil(inf)", falls_through},
                                         Case{"pow(0,-1)", falls_through}, Case{"fmod(5,0)", falls_through},
                                         Case{"factorial(-1)", falls_through},
                                         Case{"factorial(5.0)", falls_through},
                                         Case{"comb(-1,2)", falls_through}, Case{"isqrt(-1)", falls_through},
                                         Case{"isqrt(4.0)", falls_through}, Case{"gcd(2.0,4)", falls_through},
                                         Case{"sqrt(10**400)", falls_through}, Case{"inf-inf", falls_through},
                                         Case{"nan+1", falls_through}, Case{"1e308*10", falls_through}));

// Names are matched in lower case, a function must be called directly and a constant cannot be
// called. The whole text has to be the expression: a calculation inside a sentence is not picked
// out by this rule.
INSTANTIATE_TEST_SUITE_P(NamesAndCalls, CalculatorRule,
                         testing::Values(Case{"SQRT(144)", falls_through}, Case{"pgcd(12,18)", falls_through},
                                         Case{"pi(2)", falls_through}, Case{"sqrt+1", falls_through},
                                         Case{"(sqrt)(4)", falls_through}, Case{"sqrt()", falls_through},
                                         Case{"sqrt(1,2)", falls_through}, Case{"sqrt(4,,)", falls_through},
                                         Case{"sqrt(,4)", falls_through}, Case{"round(1,2,3)", falls_through},
                                         Case{"Calcule 345 * 67", falls_through},
                                         Case{"combien font 2+2", falls_through}));

// A comma is accepted between the arguments of a call but not in plain parentheses, and 2(3) is
// not read as a product.
INSTANTIATE_TEST_SUITE_P(
    OutsideTheLanguage, CalculatorRule,
    testing::Values(Case{"(1,2)", falls_through}, Case{"1,2+3", falls_through}, Case{"()", falls_through},
                    Case{"1+", falls_through}, Case{"*2", falls_through}, Case{"(1", falls_through},
                    Case{"1)", falls_through}, Case{"2(3)", falls_through}, Case{"2^^3", falls_through},
                    Case{"2***3", falls_through}, Case{"1 // / 2", falls_through},
                    Case{"'a'+1", falls_through}, Case{"1<2+1", falls_through}, Case{"[1]+1", falls_through},
                    Case{"~1+1", falls_through}, Case{"1&2+1", falls_through},
                    Case{"pi.real+1", falls_through}, Case{"1+2 \xc3\xa9", falls_through}));

// A failed evaluation of a well-formed expression is told apart from a text
// outside the language: only the first is a calculation without a result.
TEST(ReadingAnExpression, TellsAFailedCalculationFromAnotherText) {
    // A wrong number of arguments belongs here: sqrt() is well formed and fails only when
    // evaluated. So does an integer of 4,401 digits, which is readable but past the size limit.
    const std::vector<std::string> without_value = {
        "1/0",
        "7%0",
        "0**-1",
        "(-8)**(1/3)",
        "log(0)",
        "sqrt(-4)",
        "exp(1000)",
        "10**4300",
        "9**9**9",
        "factorial(5.0)",
        "float(10**400)",
        "int(inf)",
        "inf-inf",
        "nan",
        "1e400-1e400",
        "sqrt()",
        "sqrt(1,2)",
        "round(1,2,3)",
        "1/0 + sqrt(-1)",
        "1" + std::string(4400, '0'),
        std::string(200, '(') + "1/0" + std::string(200, ')'),
    };
    for (const std::string& failed : without_value) {
        EXPECT_TRUE(calc::is_expression(failed)) << failed.substr(0, 40);
        EXPECT_EQ(calculator_rule({failed, failed}), std::nullopt) << failed.substr(0, 40);
    }
    // A failure in the middle must not end the reading: "1/0 +" and "1/0 bonjour" are refused for
    // what follows the division. Misused names count as bad form, unlike a wrong number of
    // arguments, and so does a 201st level of parentheses.
    const std::vector<std::string> no_expression = {
        "",
        "1/",
        "1/0 +",
        "1/0 bonjour",
        "(1,2)",
        "()",
        "2(3)",
        "SQRT(144)",
        "pi(2)",
        "sqrt+1",
        "(sqrt)(4)",
        "sqrt(4,,)",
        "2e*1",
        "1.2.3+1",
        "0x10+1",
        "5 5+1",
        "1<2+1",
        "Calcule 345 * 67",
        std::string(201, '(') + "1" + std::string(201, ')'),
    };
    for (const std::string& text : no_expression) {
        EXPECT_FALSE(calc::is_expression(text)) << text.substr(0, 40);
    }
    // pi is an expression by itself, even though the rule leaves it unanswered for want of an
    // operator.
    for (const char* valid : {"2**10", "sqrt(144)", "gcd()", "-(1/inf)", "pi"}) {
        EXPECT_TRUE(calc::is_expression(valid)) << valid;
    }
}

TEST(CalculatorTrigger, NeedsAnOperatorOrParenthesisCharacter) {
    EXPECT_EQ(calculator_rule({"12", "12"}), std::nullopt);
    EXPECT_EQ(calculator_rule({"pi", "pi"}), std::nullopt);
    // A sign is operator enough, and the plus is not repeated in the answer.
    EXPECT_EQ(calculator_rule({"+12", "+12"}), "Plumie: Le résultat est 12");
}

}  // namespace
}  // namespace plumora::bot
