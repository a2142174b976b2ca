// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

#include "store/grade_value.h"

using plumora::read_grade_coefficient;
using plumora::read_grade_value;

// Runs two readers of typed text against tables of inputs: one takes a decimal number, the other a
// coefficient on a grid of quarters. Each row pairs a text with the number expected, or with
// nullopt where the whole text must be refused. Blanks around the number and one leading sign are
// accepted. A magnitude too small for a double reads as zero, while one too large is refused.
TEST(GradeValue, ReadsDecimalsWithACommaAsPoint) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"12,5", 12.5},
        {"12.5", 12.5},
        {" -1e2 ", -100.0},
        {"+7", 7.0},
        {"15", 15.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"1E+1", 10.0},
        {"2,5e-1", 0.25},
        {"\t8\n", 8.0},
        {"0,1", 0.1},
        {"1e-400", 0.0},
        {"15,5", 15.5},
        {" 15.5\t", 15.5},
        {"-3,25", -3.25},
        {"007", 7.0},
        {"1e-999", 0.0},
        {"1e1", 10.0},
        {"2,5E-1", 0.25},
        {"12,5,0", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {".", std::nullopt},
        {"1e", std::nullopt},
        {"e5", std::nullopt},
        {"--1", std::nullopt},
        {"+-1", std::nullopt},
        {"1 2", std::nullopt},
        {"douze", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"0x10", std::nullopt},
        {"1e400", std::nullopt},
        {"12/20", std::nullopt},
        {"1.5.5", std::nullopt},
        {"-", std::nullopt},
        {"1_000", std::nullopt},
        {"Infinity", std::nullopt},
        {"-1e400", std::nullopt},
        {"15 /20", std::nullopt},
        {"abc", std::nullopt},
        {"1,5,5", std::nullopt},
        {"1 5", std::nullopt},
        {"1e999", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(read_grade_value(c.text), c.value) << '"' << c.text << '"';
    // -0.0 == 0.0 holds for doubles, so a row of the table could not show that the minus sign
    // survives; only the sign bit does.
    EXPECT_TRUE(std::signbit(*read_grade_value("-0")));
}

// Being a number is not enough here: 10,25 is a quarter but lies past 10, and 2,3 lies in range
// but gives 9.2 when multiplied by 4, not a whole number as 7.75 does with 31.
TEST(GradeValue, ACoefficientIsAQuarterFrom0_25To10) {
    const struct {
        const char* text;
        std::optional<double> coef;
    } cases[] = {
        {"1", 1.0},
        {"2", 2.0},
        {"0,25", 0.25},
        {"0.5", 0.5},
        {" 2,5 ", 2.5},
        {"10", 10.0},
        {"10,0", 10.0},
        {"7.75", 7.75},
        {"1e0", 1.0},
        {"+3", 3.0},
        {"0", std::nullopt},
        {"0,2", std::nullopt},
        {"10,25", std::nullopt},
        {"11", std::nullopt},
        {"2,3", std::nullopt},
        {"-1", std::nullopt},
        {"-0,25", std::nullopt},
        {"", std::nullopt},
        {"deux", std::nullopt},
        {"1/2", std::nullopt},
        {"2,5,0", std::nullopt},
        {"1e400", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(read_grade_coefficient(c.text), c.coef) << '"' << c.text << '"';
}
