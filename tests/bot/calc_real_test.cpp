// SPDX-License-Identifier: GPL-3.0-or-later
// Reading decimals and rounding exact values to doubles: nearest, ties to
// even, subnormals included, never truncated.
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "bot/calc_real.h"

namespace plumora::bot::calc {
namespace {

// Compares without tolerance the doubles obtained by reading decimal text, converting big
// integers, dividing them and taking a norm, because a tolerance would hide an error in the last
// bit. The inputs are mostly chosen on a tie between two neighbouring doubles or just beside one,
// where a wrong rounding shows. Values that are too large are treated in two ways: reading text
// and hypot give infinity, while to_real and quotient_to_real throw EvalError.
struct DecimalCase {
    std::string text;
    std::optional<double> value;
};

// Googletest finds this by the type of its argument, so it has to stay in the namespace of
// DecimalCase.
void PrintTo(const DecimalCase& c, std::ostream* out) { *out << c.text; }

class ParseDecimal : public testing::TestWithParam<DecimalCase> {};

TEST_P(ParseDecimal, ReadsOnlyPlainDecimals) {
    // Both sides are optionals, so a refused text is not mistaken for one that reads as 0.
    EXPECT_EQ(parse_decimal(GetParam().text), GetParam().value) << GetParam().text;
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// The exponent may carry a sign but the number may not. The smallest double above zero is about
// 4.9e-324: 4e-324 is nearer to it than to 0, 2e-324 is not. Exponents too long for any machine
// integer must still end in infinity or 0 instead of wrapping round.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseDecimal,
    testing::Values(DecimalCase{"12", 12.0}, DecimalCase{"1.5", 1.5}, DecimalCase{".5", 0.5},
                    DecimalCase{"5.", 5.0}, DecimalCase{"007", 7.0}, DecimalCase{"2.5E-4", 2.5e-4},
                    DecimalCase{"1e+3", 1000.0}, DecimalCase{"0.1", 0.1},
                    DecimalCase{"4e-324", 4.9406564584124654e-324}, DecimalCase{"2e-324", 0.0},
                    DecimalCase{"1e-400", 0.0}, DecimalCase{"0.000" + std::string(400, '0') + "1", 0.0},
                    DecimalCase{"1e400", kInf}, DecimalCase{std::string(400, '9'), kInf},
                    DecimalCase{"0.00001e400", kInf}, DecimalCase{"1e99999999999999999999999", kInf},
                    DecimalCase{"1000e-99999999999999999999999", 0.0}, DecimalCase{"0e99999", 0.0},
                    DecimalCase{"", std::nullopt}, DecimalCase{".", std::nullopt},
                    DecimalCase{"1.2.3", std::nullopt}, DecimalCase{"-1", std::nullopt},
                    DecimalCase{"+1", std::nullopt}, DecimalCase{"1e", std::nullopt},
                    DecimalCase{"1e+", std::nullopt}, DecimalCase{"e5", std::nullopt},
                    DecimalCase{"1,5", std::nullopt}, DecimalCase{" 1", std::nullopt},
                    DecimalCase{"inf", std::nullopt}, DecimalCase{"0x1p3", std::nullopt}));

TEST(ToReal, RoundsIntegersToNearestTiesToEven) {
    // From 2**53 on, neighbouring doubles are 2 apart, so each odd integer just above it is a tie.
    const mpz_class two53 = mpz_class(1) << 53;
    EXPECT_EQ(to_real(mpz_class(two53 + 1)), 9007199254740992.0);  // tie, down to even
    EXPECT_EQ(to_real(mpz_class(two53 + 3)), 9007199254740996.0);  // tie, up to even
    EXPECT_EQ(to_real(mpz_class(-(two53 + 3))), -9007199254740996.0);
    // Just above a tie goes up, which truncation would miss.
    const mpz_class above_tie = (mpz_class(two53 + 1) << 60) + 1;
    EXPECT_EQ(to_real(above_tie), std::ldexp(9007199254740994.0, 60));
}

TEST(ToReal, FailsOnlyPastTheLargestDouble) {
    const mpz_class two1024 = mpz_class(1) << 1024;
    const mpz_class two970 = mpz_class(1) << 970;
    // The largest double is 2**1024 - 2**971, and half a step above it lies 2**1024 - 2**970. That
    // tie would round up to 2**1024, which does not exist; one less still rounds down.
    EXPECT_EQ(to_real(mpz_class(two1024 - two970 - 1)), std::numeric_limits<double>::max());
    EXPECT_THROW(to_real(mpz_class(two1024 - two970)), EvalError);
    EXPECT_THROW(to_real(two1024), EvalError);
}

TEST(QuotientToReal, RoundsTheExactQuotientOnce) {
    EXPECT_EQ(quotient_to_real(10, 4), 2.5);
    EXPECT_EQ(quotient_to_real(1, 3), 1.0 / 3.0);
    EXPECT_EQ(quotient_to_real(-7, 2), -3.5);
    const mpz_class two1075 = mpz_class(1) << 1075;
    const double min_subnormal = std::numeric_limits<double>::denorm_min();
    EXPECT_EQ(quotient_to_real(1, two1075), 0.0);                           // half the smallest: tie to 0
    EXPECT_EQ(quotient_to_real(3, mpz_class(two1075 * 2)), min_subnormal);  // three quarters
    // The quotient is half the smallest double plus a trace. The final 1, some 2,000 bits down,
    // decides between 0 and the result.
    EXPECT_EQ(quotient_to_real(mpz_class((mpz_class(1) << 2000) + 1), mpz_class(1) << 3075), min_subnormal);
    // Subnormal with a tie between two neighbours: 2.5 units goes to 2.
    EXPECT_EQ(quotient_to_real(5, two1075), 2 * min_subnormal);
    // Just above that tie: rounding to 53 bits first would land on the tie
    // and then on 2; the one correct rounding gives 3.
    const mpz_class just_above = (mpz_class(5) << 60) + 1;
    EXPECT_EQ(quotient_to_real(just_above, mpz_class(1) << 1135), 3 * min_subnormal);
    EXPECT_THROW(quotient_to_real(mpz_class(1) << 1100, 3), EvalError);
}

TEST(Hypot, IsTheCorrectlyRoundedNorm) {
    const double m = std::numeric_limits<double>::max();
    const double min_subnormal = std::numeric_limits<double>::denorm_min();
    EXPECT_EQ(hypot(std::vector<double>{3, 4}), 5.0);
    EXPECT_EQ(hypot(std::vector<double>{}), 0.0);
    EXPECT_EQ(hypot(std::vector<double>{-3}), 3.0);
    EXPECT_EQ(hypot(std::vector<double>{7, 5 + 2.718281828459045}), 10.419782837637312);
    // The squares of these values overflow although the norm fits, so squaring them as doubles
    // would give infinity.
    EXPECT_EQ(hypot(std::vector<double>{m / 2, m / 2}), std::sqrt(0.5) * m);
    EXPECT_EQ(hypot(std::vector<double>{m, m}), kInf);
    // The exact norm is about 1.41 units of the smallest double and rounds to 1.
    EXPECT_EQ(hypot(std::vector<double>{min_subnormal, min_subnormal}), min_subnormal);
    // Infinity wins over a value that is not a number, which otherwise spreads to the result.
    EXPECT_EQ(hypot(std::vector<double>{std::nan(""), kInf}), kInf);
    EXPECT_TRUE(std::isnan(hypot(std::vector<double>{std::nan(""), 1})));
}

}  // namespace
}  // namespace plumora::bot::calc
