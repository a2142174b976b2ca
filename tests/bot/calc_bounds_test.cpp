// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's hard limits: 4,300-digit integers, 200 levels of
// parentheses, and arbitrarily long chains evaluated without recursion.
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "bot/numeric_rules.h"

namespace plumora::bot {
namespace {

// Sends generated expressions to the calculator rule and compares the bare number it answers, or
// nullopt where it gives no answer. This helper passes the same text as both fields of the
// question and cuts off the fixed French prefix after checking it. Most limits are tested from
// both sides, with one expression just inside and its neighbour just past, so that moving the
// limit either way breaks a test. Expressions too long to write out are built by repeating a part.
std::optional<std::string> result_of(const std::string& expression) {
    const auto answer = calculator_rule({expression, expression});
    const std::string prefix = "Plumie: Le résultat est ";
    if (!answer) return std::nullopt;
    EXPECT_EQ(answer->substr(0, prefix.size()), prefix);
    return answer->substr(prefix.size());
}

std::string repeated(const std::string& part, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += part;
    return text;
}

// The largest integer of 4,300 digits: adding 1 already gives 4,301.
const std::string kNines4300(4300, '9');
const std::string kNines4301(4301, '9');

TEST(DigitBound, IntegersOfExactly4300DigitsPassAndOneMoreFails) {
    EXPECT_EQ(result_of("10**4299"), "1" + std::string(4299, '0'));
    // The minus sign is not counted as a digit.
    EXPECT_EQ(result_of("-10**4299"), "-1" + std::string(4299, '0'));
    // The leading plus gives the rule an operator; bare digits would not be taken for a
    // calculation.
    EXPECT_EQ(result_of("+" + kNines4300), kNines4300);
    EXPECT_EQ(result_of("-" + kNines4300), "-" + kNines4300);
    // 14284 × log10(2) is about 4299.91, hence 4,300 digits; one more doubling gives about
    // 4300.21, hence 4,301.
    EXPECT_EQ(result_of("2**14284")->size(), 4300u);
    // Leading zeros do not count: 5,001 written digits are still the number 1.
    EXPECT_EQ(result_of("+" + std::string(5000, '0') + "1"), "1");

    for (const std::string& past :
         {std::string("10**4300"), std::string("2**14285"), std::string("9**5000"), std::string("9**9**9"),
          "+" + kNines4301, kNines4300 + "+1", kNines4300 + "*9", "-" + kNines4300 + "-1",
          "round(" + kNines4300 + ", -1)"})
        EXPECT_EQ(result_of(past), std::nullopt) << past.substr(0, 40);
}

TEST(DigitBound, IntermediateValuesAreBoundedToo) {
    // The final value, 10**4299, would fit, but the power before the division has 4,301 digits. In
    // the same way, multiplying by 0 does not rescue 9**9**9.
    EXPECT_EQ(result_of("10**4300//10"), std::nullopt);
    EXPECT_EQ(result_of("10**4299*10//10"), std::nullopt);
    EXPECT_EQ(result_of("0*9**9**9"), std::nullopt);
}

struct BoundCase {
    const char* inside;
    const char* past;
};

class CombinatoricBound : public testing::TestWithParam<BoundCase> {};

// Each pair sits on either side of the bound: the first result has 4,300
// digits, the second more.
TEST_P(CombinatoricBound, JustInsidePassesJustPastFails) {
    EXPECT_EQ(result_of(GetParam().inside)->size(), 4300u);
    EXPECT_EQ(result_of(GetParam().past), std::nullopt);
}

// The two factors of the last rows are odd and differ by 2, so they share no divisor and their lcm
// is their product. (10**2150+1)*(10**2150-1) is 10**4300-1, which is 4,300 nines; with +3 the
// product passes 10**4300.
INSTANTIATE_TEST_SUITE_P(
    Functions, CombinatoricBound,
    testing::Values(BoundCase{"factorial(1558)", "factorial(1559)"}, BoundCase{"perm(1558)", "perm(1559)"},
                    BoundCase{"perm(2000, 1390)", "perm(2000, 1391)"},
                    BoundCase{"comb(14291, 7145)", "comb(14292, 7146)"},
                    BoundCase{"lcm(10**2150+1, 10**2150-1)", "lcm(10**2150+1, 10**2150+3)"},
                    BoundCase{"(10**2150+1)*(10**2150-1)", "(10**2150+1)*(10**2150+3)"}));

TEST(DigitBound, HugeArgumentsFailWithoutComputing) {
    // Apart from comb(10**4000, 2), with its 8,000 digits, these results are too large for any
    // memory, so they have to be refused from the size of the arguments.
    for (const char* e :
         {"factorial(10**4000)", "comb(10**4000, 2)", "comb(10**4000, 5*10**3999)",
          "perm(10**4000, 10**3999)", "2**(10**4000)", "2**2**62", "10**10**18", "factorial(2**64)"})
        EXPECT_EQ(result_of(e), std::nullopt) << e;
}

TEST(Nesting, TwoHundredLevelsPassAndTwoHundredOneFail) {
    EXPECT_EQ(result_of(repeated("(", 200) + "1" + repeated(")", 200)), "1");
    EXPECT_EQ(result_of(repeated("(", 201) + "1" + repeated(")", 201)), std::nullopt);
    EXPECT_EQ(result_of(repeated("abs(", 200) + "-1" + repeated(")", 200)), "1");
    // Calls and plain parentheses share one depth: 100 + 101 makes 201.
    EXPECT_EQ(result_of(repeated("abs(", 100) + repeated("(", 101) + "1" + repeated(")", 201)), std::nullopt);
    // Depth, not count: many shallow groups side by side are fine.
    EXPECT_EQ(result_of(repeated("(1)+", 1000) + "0"), "1000");
}

TEST(LongInput, ChainsOfAnyLengthEvaluateIteratively) {
    EXPECT_EQ(result_of(repeated("-", 100001) + "1"), "-1");
    EXPECT_EQ(result_of(repeated("-", 100000) + "1"), "1");
    // Powers group from the right, so none of these can be worked out before the end of the chain
    // is reached.
    EXPECT_EQ(result_of("2" + repeated("**1", 50000)), "2");
    EXPECT_EQ(result_of("2" + repeated("**-1", 30000)), "0.5");
    EXPECT_EQ(result_of(repeated("1+", 50000) + "1"), "50001");
    EXPECT_EQ(result_of(repeated("1+", 50000) + ")"), std::nullopt);
}

// Many heavy operations in one expression: twenty are answered, a few
// thousand exhaust the work budget and fall through rather than keep the
// pupil waiting.
TEST(WorkBudget, StopsOnlyExpressionsOfVeryManyHeavyOperations) {
    for (const char* heavy : {"factorial(1558)", "comb(14291,7145)", "gcd(2**14000-1,3**8800-1)",
                              "(2**7000-1)*(3**4400-1)", "10**4299"}) {
        // Each pair cancels out, so the running sum stays within the digit bound however often it
        // is repeated. With 3,000 pairs it is therefore the 6,000 heavy operations that make the
        // expression fail, not the size of a number.
        const std::string pair = std::string(heavy) + "-" + heavy + "+";
        EXPECT_EQ(result_of(repeated(pair, 10) + "0"), "0") << heavy;
        EXPECT_EQ(result_of(repeated(pair, 3000) + "0"), std::nullopt) << heavy;
    }
    // Small numbers cost nothing against the budget, however many.
    EXPECT_EQ(result_of(repeated("factorial(20)-factorial(20)+", 3000) + "0"), "0");
}

}  // namespace
}  // namespace plumora::bot
