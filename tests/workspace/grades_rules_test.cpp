// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "store/json.h"
#include "store/record_fields.h"
#include "workspace/rules/grades.h"

using namespace plumora;
using namespace plumora::grades;

namespace {

// Runs the literal through the same list reader the store provides. Both the parse result and
// as_array() are dereferenced unchecked, so the text has to be valid JSON with an array at the
// top. The parser has to accept NaN and Infinity as numbers, since the cases below use them.
std::vector<Grade> parsed(const char* text) {
    return record::read_list<Grade>(*json::parse(text)->as_array());
}

// Single-record counterpart of parsed(): the text has to be one JSON object, for the same reason.
Grade grade_of(const char* text) { return Grade::read(*json::parse(text)->as_object()); }

// Adds the grades one at a time to an Average and formats its value. The nullopt stands for an
// average that does not exist, so a test can tell "no average" from a real "0.0".
std::optional<std::string> average_text(const std::vector<Grade>& grades, int digits) {
    Average average;
    for (const Grade& grade : grades) average.add(grade);
    if (!average.value()) return std::nullopt;
    return fixed_decimals(*average.value(), digits);
}

}  // namespace

// Each mark is brought to a scale of 20 before it is averaged: 8/10 becomes 16 and 12/20 stays 12,
// which gives 14.0, while 45/50 becomes 18.
TEST(GradeAverage, EveryGradeWeighsTheSameAndRoundsOnTheExactDouble) {
    const std::vector<Grade> maths = parsed(R"([{"value": 8.0, "scale": 10}, {"value": 12.0, "scale": 20}])");
    const std::vector<Grade> english = parsed(R"([{"value": 45.0, "scale": 50}])");
    // The general average runs over the grades, not over the subject averages: (16 + 12 + 18) / 3
    // = 15.33, where the mean of 14.0 and 18.0 would be 16.00.
    std::vector<Grade> all = maths;
    all.insert(all.end(), english.begin(), english.end());
    EXPECT_EQ(average_text(maths, 1), "14.0");
    EXPECT_EQ(average_text(english, 1), "18.0");
    EXPECT_EQ(average_text(all, 2), "15.33");

    // 12.25 is exact in binary: the tie goes to the even digit.
    EXPECT_EQ(average_text(parsed(R"([{"value": 12.0, "scale": 20}, {"value": 12.5, "scale": 20}])"), 1),
              "12.2");
    // 0.125, 0.375, 12.75 and -0.25 are exact in binary, so they are true ties and go to the even
    // digit: 0.12, 0.38, 12.8 and -0.2. The double nearest 2.675 lies just below it, so it rounds
    // down without being a tie. 1e20 pins fixed notation: a large value is written out in digits,
    // with no exponent.
    const struct {
        double value;
        int digits;
        const char* text;
    } rounding[] = {
        {12.25, 1, "12.2"},       {12.35, 1, "12.3"},  // 12.35 is 12.3499999… as a double
        {12.75, 1, "12.8"},       {0.125, 2, "0.12"},
        {0.375, 2, "0.38"},       {2.675, 2, "2.67"},
        {46.0 / 3.0, 2, "15.33"}, {20.0, 1, "20.0"},
        {-0.25, 1, "-0.2"},       {1e20, 2, "100000000000000000000.00"},
    };
    for (const auto& r : rounding) EXPECT_EQ(fixed_decimals(r.value, r.digits), r.text) << r.value;
}

// Sum of mark × coef over the sum of the coefs; the described figures where
// every coefficient is 1, stored or not.
TEST(GradeAverage, EachMarkWeighsItsCoefficient) {
    // The last two cases would show a coefficient leaking in from a grade that does not count. If
    // the 10 of the scale-0 grade stayed in the divisor, the result would be 15 / 11 = 1.36. If
    // the 3 of the NaN grade did, it would be 30 / 5 = 6.00.
    const struct {
        const char* grades;
        int digits;
        const char* average;
    } cases[] = {
        {R"([{"value": 8.0, "scale": 10}, {"value": 12.0, "scale": 20}])", 1, "14.0"},
        {R"([{"value": 8.0, "scale": 10}, {"value": 12.0, "scale": 20}, {"value": 45.0, "scale": 50}])", 2,
         "15.33"},
        {R"([{"value": 8.0, "scale": 10, "coef": 1.0}, {"value": 12.0, "scale": 20, "coef": 1},
             {"value": 45.0, "scale": 50}])",
         2, "15.33"},
        {R"([{"value": 12.0, "scale": 20}, {"value": 12.5, "scale": 20}])", 1, "12.2"},
        // (16 × 2 + 12) / 3
        {R"([{"value": 8.0, "scale": 10, "coef": 2}, {"value": 12.0, "scale": 20}])", 2, "14.67"},
        {R"([{"value": 8.0, "scale": 10, "coef": 2.0}, {"value": 12.0, "scale": 20}])", 1, "14.7"},
        // (16 × 0.5 + 12) / 1.5
        {R"([{"value": 8.0, "scale": 10, "coef": 0.5}, {"value": 12.0, "scale": 20}])", 2, "13.33"},
        // (20 × 10 + 0 × 0.25) / 10.25
        {R"([{"value": 20, "scale": 20, "coef": 10}, {"value": 0, "scale": 20, "coef": 0.25}])", 2, "19.51"},
        // A grade that cannot count brings no coefficient either.
        {R"([{"value": 10.0, "scale": 0, "coef": 10}, {"value": 15.0, "scale": 20}])", 2, "15.00"},
        {R"([{"value": NaN, "scale": 20, "coef": 3}, {"value": 15.0, "scale": 20, "coef": 2}])", 2, "15.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(average_text(parsed(c.grades), c.digits), c.average) << c.grades;

    // Without coefficients the figure is the plain mean to the last bit.
    std::vector<Grade> grades;
    // Summed in the same order as the loop that feeds the Average below. Floating-point addition
    // depends on order, so another order could change the last bits and break the exact
    // comparison.
    double sum = 0;
    for (int i = 1; i <= 40; ++i) {
        // Dividing by 7 gives mostly inexact doubles, so rounding really comes into play, and the
        // scale cycles through 30, 40 and 20. The coefficient is not given here; the expected sum
        // / 40 holds only if it then weighs 1.
        grades.push_back(Grade{"d", i / 7.0, 20 + i % 3 * 10, "Maths", {}});
        sum += *normalised_mark(grades.back());
    }
    Average average;
    for (const Grade& grade : grades) average.add(grade);
    // Exact equality on purpose, not EXPECT_NEAR: weighing by 1 must not disturb a single bit of
    // the plain mean.
    EXPECT_EQ(*average.value(), sum / 40);
}

// A grade is dropped when its scale is zero or negative, when its value is not finite, or when the
// mark on 20 overflows: 1e308 on a scale of 1 would be 2e309, beyond a double. A mark above its
// scale is kept.
TEST(GradeAverage, GradesThatCannotCountAreLeftOut) {
    const std::vector<Grade> grades = parsed(R"([
        {"value": 15.0, "scale": 20},
        {"value": 10.0, "scale": 0},
        {"value": 10.0, "scale": -20},
        {"value": NaN, "scale": 20},
        {"value": Infinity, "scale": 20},
        {"value": 1e308, "scale": 1},
        {"value": 25, "scale": 20}])");
    // The first and last grades are the two that count. 25/20 is not capped at 20, so the average
    // is (15 + 25) / 2 = 20.00.
    EXPECT_EQ(*normalised_mark(grades[0]), 15.0);
    EXPECT_EQ(*normalised_mark(grades[6]), 25.0);
    for (std::size_t i = 1; i <= 5; ++i) EXPECT_FALSE(normalised_mark(grades[i])) << i;
    EXPECT_EQ(average_text(grades, 2), "20.00");
    // With nothing to count there is no average, whether the list is empty or holds only grades
    // that are left out; it is neither 0 nor a division by zero.
    EXPECT_FALSE(average_text(parsed(R"([{"value": 1.0, "scale": 0}])"), 1));
    EXPECT_FALSE(average_text({}, 1));
    // Marks that each fit but add up past the double's range.
    EXPECT_FALSE(
        average_text(parsed(R"([{"value": 1.7e308, "scale": 20}, {"value": 1.7e308, "scale": 20}])"), 1));
}

// The value keeps the form it was stored in, so 14 and 14.0 give different rows, and a value that
// is not finite shows as "?". The coefficient is written with a decimal comma and no trailing
// zero, and is omitted when it is 1. When both suffixes apply, it comes before "(non comptée)".
TEST(GradeRows, ValueInNumberTextScaleInDigits) {
    const struct {
        const char* grade;
        const char* row;
    } cases[] = {
        {R"({"date": "05/03/2025", "value": 15.0, "scale": 20, "subject": "Maths"})",
         "05/03/2025 | Note: 15.0/20"},
        {R"({"date": "d", "value": 12.5, "scale": 20, "subject": "Maths"})", "d | Note: 12.5/20"},
        {R"({"date": "d", "value": 14, "scale": 20, "subject": "Maths"})", "d | Note: 14/20"},
        {R"({"date": "d", "value": 1e-05, "scale": 10, "subject": "Maths"})", "d | Note: 1e-05/10"},
        {R"({"date": "d", "value": 12.0, "scale": 0, "subject": "Maths"})", "d | Note: 12.0/0 (non comptée)"},
        {R"({"date": "d", "value": NaN, "scale": 20, "subject": "Maths"})", "d | Note: ?/20 (non comptée)"},
        {R"({"date": "d", "value": -Infinity, "scale": 20, "subject": "Maths"})",
         "d | Note: ?/20 (non comptée)"},
        {R"({"date": "d", "value": 15.0, "scale": 20, "subject": "Maths", "coef": 2})",
         "d | Note: 15.0/20 (coef. 2)"},
        {R"({"date": "d", "value": 15.0, "scale": 20, "subject": "Maths", "coef": 0.5})",
         "d | Note: 15.0/20 (coef. 0,5)"},
        {R"({"date": "d", "value": 15.0, "scale": 20, "subject": "Maths", "coef": 2.5})",
         "d | Note: 15.0/20 (coef. 2,5)"},
        {R"({"date": "d", "value": 15.0, "scale": 20, "subject": "Maths", "coef": 0.25})",
         "d | Note: 15.0/20 (coef. 0,25)"},
        {R"({"date": "d", "value": 15.0, "scale": 20, "subject": "Maths", "coef": 10.0})",
         "d | Note: 15.0/20 (coef. 10)"},
        {R"({"date": "d", "value": 15.0, "scale": 20, "subject": "Maths", "coef": 1.0})",
         "d | Note: 15.0/20"},
        {R"({"date": "d", "value": 12.0, "scale": 0, "subject": "Maths", "coef": 3})",
         "d | Note: 12.0/0 (coef. 3) (non comptée)"},
    };
    for (const auto& c : cases) EXPECT_EQ(row_text(grade_of(c.grade)), c.row) << c.grade;
}

// Subjects are compared as exact text, so a difference in case or accent makes a separate group.
// The members are positions in the original list, in ascending order: Maths is at 0 and 3.
TEST(GradeGroups, BySubjectTextInOrderOfFirstAppearance) {
    const std::vector<Grade> grades = parsed(R"([
        {"subject": "Maths"}, {"subject": "Anglais"}, {"subject": "maths"},
        {"subject": "Maths"}, {"subject": "Anglais"}, {"subject": "Mathś"}])");
    const std::vector<SubjectGroup> groups = subject_groups(grades);
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[0].subject, "Maths");
    EXPECT_EQ(groups[0].members, (std::vector<std::size_t>{0, 3}));
    EXPECT_EQ(groups[1].subject, "Anglais");
    EXPECT_EQ(groups[1].members, (std::vector<std::size_t>{1, 4}));
    EXPECT_EQ(groups[2].subject, "maths");
    EXPECT_EQ(groups[3].subject, "Mathś");
}

// The argument is a position in the full list, while the result is a position in the list after
// the removal. A neighbour stored after the removed grade therefore moves down by one, and one
// stored before it keeps its number.
TEST(GradeGroups, TheGradeShownNextToADeletedOneIsNumberedAsOnceItIsGone) {
    // Shown in this order: Maths 0, 2, 3, then Anglais 1, 4.
    const std::vector<Grade> grades = parsed(R"([
        {"subject": "Maths"}, {"subject": "Anglais"}, {"subject": "Maths"},
        {"subject": "Maths"}, {"subject": "Anglais"}])");
    const struct {
        std::size_t removed, next;
    } cases[] = {
        {0, 1},  // Maths 2, one place up once 0 is gone
        {2, 2},  // Maths 3
        {3, 1},  // the group's last: Anglais 1, before it in the file
        {1, 3},  // Anglais 4
        {4, 1},  // the last shown: the one shown before it
    };
    for (const auto& c : cases) EXPECT_EQ(shown_next_to(grades, c.removed), c.next) << c.removed;
    // Nothing remains to select once the sole grade is gone, and a position past the end (9 in a
    // list of five) also gives nullopt instead of an out-of-range read.
    EXPECT_EQ(shown_next_to(parsed(R"([{"subject": "Maths"}])"), 0), std::nullopt);
    EXPECT_EQ(shown_next_to(grades, 9), std::nullopt);
}

// The comparison is on the stored text and numbers, with no tidying: a trailing space in the date
// or a different case in the subject makes another grade.
TEST(GradeEquality, AllFourFieldsAsStoredAndTheCoefficient) {
    const auto grade = grade_of;
    const Grade a = grade(R"({"date": "d", "value": 12.5, "scale": 20, "subject": "Maths"})");
    // The order of the members and the unknown member "x" play no part in the comparison.
    EXPECT_TRUE(
        same_grade(a, grade(R"({"subject": "Maths", "date": "d", "value": 12.5, "scale": 20, "x": 1})")));
    EXPECT_FALSE(same_grade(a, grade(R"({"date": "d", "value": 12.5, "scale": 10, "subject": "Maths"})")));
    EXPECT_FALSE(same_grade(a, grade(R"({"date": "d ", "value": 12.5, "scale": 20, "subject": "Maths"})")));
    EXPECT_FALSE(same_grade(a, grade(R"({"date": "d", "value": 12.5, "scale": 20, "subject": "maths"})")));
    const Grade nan = grade(R"({"date": "d", "value": NaN, "scale": 20, "subject": "Maths"})");
    // NaN == NaN is false for doubles, so a plain == on the value would make this grade differ
    // from itself and it could not be found again in its list.
    EXPECT_TRUE(same_grade(nan, nan));
    EXPECT_FALSE(
        same_grade(a, grade(R"({"date": "d", "value": 12.5, "scale": 20, "subject": "Maths", "coef": 2})")));
    // An absent coefficient equals a stored 1.0, because both weigh the same.
    EXPECT_TRUE(same_grade(
        a, grade(R"({"date": "d", "value": 12.5, "scale": 20, "subject": "Maths", "coef": 1.0})")));
}
