#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "store/json.h"
#include "workspace/rules/grades.h"

using namespace plumora;
using namespace plumora::grades;

namespace {

json::Array parsed(const char* text) { return *json::parse(text)->as_array(); }

std::optional<std::string> average_text(const json::Array& grades, int digits) {
    Average average;
    for (const json::Value& grade : grades) average.add(grade);
    if (!average.value()) return std::nullopt;
    return fixed_decimals(*average.value(), digits);
}

}  // namespace

TEST(GradeAverage, EveryGradeWeighsTheSameAndRoundsOnTheExactDouble) {
    const json::Array maths = parsed(R"([{"value": 8.0, "scale": 10}, {"value": 12.0, "scale": 20}])");
    const json::Array english = parsed(R"([{"value": 45.0, "scale": 50}])");
    json::Array all = maths;
    all.insert(all.end(), english.begin(), english.end());
    EXPECT_EQ(average_text(maths, 1), "14.0");
    EXPECT_EQ(average_text(english, 1), "18.0");
    EXPECT_EQ(average_text(all, 2), "15.33");

    // 12.25 is exact in binary: the tie goes to the even digit.
    EXPECT_EQ(average_text(parsed(R"([{"value": 12.0, "scale": 20}, {"value": 12.5, "scale": 20}])"), 1),
              "12.2");
    const struct {
        double value;
        int digits;
        const char* text;
    } rounding[] = {
        {12.25, 1, "12.2"},  {12.35, 1, "12.3"},  // 12.35 is 12.3499999… as a double
        {12.75, 1, "12.8"},  {0.125, 2, "0.12"},  {0.375, 2, "0.38"},
        {2.675, 2, "2.67"},  {46.0 / 3.0, 2, "15.33"}, {20.0, 1, "20.0"},
        {-0.25, 1, "-0.2"},  {1e20, 2, "100000000000000000000.00"},
    };
    for (const auto& r : rounding) EXPECT_EQ(fixed_decimals(r.value, r.digits), r.text) << r.value;
}

TEST(GradeAverage, GradesThatCannotCountAreLeftOut) {
    const json::Array grades = parsed(R"([
        {"value": 15.0, "scale": 20},
        {"value": 10.0, "scale": 0},
        {"value": 10.0, "scale": -20},
        {"value": NaN, "scale": 20},
        {"value": Infinity, "scale": 20},
        {"value": 1e308, "scale": 1},
        {"value": 25, "scale": 20}])");
    EXPECT_EQ(*normalised_mark(grades[0]), 15.0);
    EXPECT_EQ(*normalised_mark(grades[6]), 25.0);
    for (std::size_t i = 1; i <= 5; ++i) EXPECT_FALSE(normalised_mark(grades[i])) << i;
    EXPECT_EQ(average_text(grades, 2), "20.00");
    EXPECT_FALSE(average_text(parsed(R"([{"value": 1.0, "scale": 0}])"), 1));
    EXPECT_FALSE(average_text({}, 1));
    // Marks that each fit but add up past the double's range.
    EXPECT_FALSE(average_text(parsed(R"([{"value": 1.7e308, "scale": 20}, {"value": 1.7e308, "scale": 20}])"), 1));
}

TEST(GradeRows, ValueInNumberTextScaleInDigits) {
    const struct {
        const char* grade;
        const char* row;
    } cases[] = {
        {R"({"date": "05/03/2025", "value": 15.0, "scale": 20, "subject": "Maths"})", "05/03/2025 | Note: 15.0/20"},
        {R"({"date": "d", "value": 12.5, "scale": 20, "subject": "Maths"})", "d | Note: 12.5/20"},
        {R"({"date": "d", "value": 14, "scale": 20, "subject": "Maths"})", "d | Note: 14/20"},
        {R"({"date": "d", "value": 1e-05, "scale": 10, "subject": "Maths"})", "d | Note: 1e-05/10"},
        {R"({"date": "d", "value": 12.0, "scale": 0, "subject": "Maths"})", "d | Note: 12.0/0 (non comptée)"},
        {R"({"date": "d", "value": NaN, "scale": 20, "subject": "Maths"})", "d | Note: ?/20 (non comptée)"},
        {R"({"date": "d", "value": -Infinity, "scale": 20, "subject": "Maths"})", "d | Note: ?/20 (non comptée)"},
    };
    for (const auto& c : cases) EXPECT_EQ(row_text(*json::parse(c.grade)), c.row) << c.grade;
}

TEST(GradeGroups, BySubjectTextInOrderOfFirstAppearance) {
    const json::Array grades = parsed(R"([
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

TEST(GradeEquality, AllFourFieldsAsStored) {
    const auto grade = [](const char* text) { return *json::parse(text); };
    const json::Value a = grade(R"({"date": "d", "value": 12.5, "scale": 20, "subject": "Maths"})");
    EXPECT_TRUE(same_grade(a, grade(R"({"subject": "Maths", "date": "d", "value": 12.5, "scale": 20, "x": 1})")));
    EXPECT_FALSE(same_grade(a, grade(R"({"date": "d", "value": 12.5, "scale": 10, "subject": "Maths"})")));
    EXPECT_FALSE(same_grade(a, grade(R"({"date": "d ", "value": 12.5, "scale": 20, "subject": "Maths"})")));
    EXPECT_FALSE(same_grade(a, grade(R"({"date": "d", "value": 12.5, "scale": 20, "subject": "maths"})")));
    const json::Value nan = grade(R"({"date": "d", "value": NaN, "scale": 20, "subject": "Maths"})");
    EXPECT_TRUE(same_grade(nan, nan));
}
