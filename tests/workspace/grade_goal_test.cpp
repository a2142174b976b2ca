// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

#include "store/json.h"
#include "store/workspace_files.h"
#include "typed_records.h"
#include "workspace/rules/grade_goal.h"
#include "workspace/rules/grades.h"

using namespace plumora;
using namespace plumora::grades;

namespace {

// Serves as a direction for nextafter and as a target that must be refused.
constexpr double infinity = std::numeric_limits<double>::infinity();
// The next double after 10. The second argument gives just the direction, so any larger number
// would do. With such a target, a comparison that allows for a tolerance would give the wrong
// answer.
const double just_above_10 = std::nextafter(10.0, 30.0);
const double just_above_9 = std::nextafter(9.0, 30.0);

using Kind = NextTestGoal::Kind;

// The average the gradebook would show once a grade of `tenths` / 10 on
// `scale` is appended to `grades` of `subject` (empty: all together).
double appended_average(std::vector<Grade> grades, const std::string& subject, long tenths, int scale,
                        double coef = 1) {
    // `grades` is a copy, so the caller's list stays as it was for the next call. For the overall
    // average the subject chosen does not matter, and "Maths" merely fills the field.
    grades.push_back(Grade{"01/01/2025",
                           static_cast<double>(tenths) / 10,
                           scale,
                           subject.empty() ? "Maths" : subject,
                           {},
                           coef});
    const Average average = subject.empty() ? overall_average(grades) : subject_average(grades, subject);
    // Dereferenced unchecked: the scale must be above 0, so that the grade just added counts and
    // an average exists.
    return *average.value();
}

}  // namespace

// Each row is checked twice: against figures worked out by hand, then, when a mark is needed, by
// adding that mark to the grades and asking the gradebook's own average. The second check keeps
// the goal's arithmetic and the average's from drifting apart.
TEST(NextTestGoal, AnswersEachCaseOnTheGradebooksOwnAverage) {
    const struct {
        const char* grades;
        const char* subject;  // empty: the overall average
        // On 20, whatever the scale of the next test: 12 after a 10/20 needs 14/20, which is 70.0
        // on 100, or 700 tenths.
        double target;
        // The scale of the next test; the grades already there carry their own.
        int scale;
        Kind kind;
        // In tenths of a mark on the test's own scale, rounded up: with no grade yet, 12.5 on 20
        // is 6.25 on 10, so 63 and not 62.
        long needed_tenths;         // Needed
        // For AlreadyReached, the average that a mark of 0 would leave: 18 then 0 gives 9.0. For
        // OutOfReach, the one that a full mark would give: 19 then 20 gives 19.5.
        const char* average;        // AlreadyReached / OutOfReach, one decimal
        // How many full marks in a row reach the target. Empty when no number of them does: after
        // a 19 the average stays below 20, and a target of 25 lies above the scale itself.
        std::optional<long> tests;  // OutOfReach
        // Set when the count would pass full_mark_test_limit, which is then the count given. After
        // one 0, a target of 19.99 asks for 20j / (1 + j) ≥ 19.99, so j = 1999.
        bool beyond_limit;
        // Set when no grade counts towards the average: none at all, none of that exact subject,
        // or none but NaN, infinite or scale 0 ones. The next test then makes the average alone.
        bool no_grade_yet;
    } cases[] = {
        // 10 and 14 make 12; 13.9 would give 11.95.
        {R"([{"value": 10, "scale": 20, "subject": "Maths"}])",
         "Maths",
         12,
         20,
         Kind::Needed,
         140,
         "",
         {},
         false,
         false},
        // On 30: a mark of 16/20 is 24/30.
        {R"([{"value": 7, "scale": 10, "subject": "Maths"}])",
         "Maths",
         15,
         30,
         Kind::Needed,
         240,
         "",
         {},
         false,
         false},
        {R"([{"value": 50, "scale": 100, "subject": "Maths"}])",
         "Maths",
         12,
         100,
         Kind::Needed,
         700,
         "",
         {},
         false,
         false},
        // 10/20 then 19.9 gives 14.95 < 15: rounding up to the next tenth reaches it.
        {R"([{"value": 10, "scale": 20, "subject": "Maths"}])",
         "Maths",
         14.96,
         20,
         Kind::Needed,
         200,
         "",
         {},
         false,
         false},
        // Other subjects do not count for a subject, and do for the overall one.
        {R"([{"value": 10, "scale": 20, "subject": "Maths"}, {"value": 20, "scale": 20, "subject": "Arts"}])",
         "Maths",
         12,
         20,
         Kind::Needed,
         140,
         "",
         {},
         false,
         false},
        {R"([{"value": 10, "scale": 20, "subject": "Maths"}, {"value": 20, "scale": 20, "subject": "Arts"}])",
         "",
         15,
         20,
         Kind::Needed,
         150,
         "",
         {},
         false,
         false},
        // 0/20 once: one test reaches 10 at most, exactly with 20/20.
        {R"([{"value": 0, "scale": 20, "subject": "Maths"}])",
         "Maths",
         10,
         20,
         Kind::Needed,
         200,
         "",
         {},
         false,
         false},
        {R"([{"value": 0, "scale": 20, "subject": "Maths"}])", "Maths", just_above_10, 20, Kind::OutOfReach,
         0, "10.0", 2, false, false},
        // Two zeros: 20j / (2 + j) reaches 15 at j = 6.
        {R"([{"value": 0, "scale": 20, "subject": "Maths"}, {"value": 0, "scale": 20, "subject": "Maths"}])",
         "Maths", 15, 20, Kind::OutOfReach, 0, "6.7", 6, false, false},
        {R"([{"value": 0, "scale": 20, "subject": "Maths"}])", "Maths", 19.99, 20, Kind::OutOfReach, 0,
         "10.0", full_mark_test_limit, true, false},
        // 18/20: a 0 leaves 9; just above 9 needs a tenth.
        {R"([{"value": 18, "scale": 20, "subject": "Maths"}])",
         "Maths",
         9,
         20,
         Kind::AlreadyReached,
         0,
         "9.0",
         {},
         false,
         false},
        {R"([{"value": 18, "scale": 20, "subject": "Maths"}])",
         "Maths",
         just_above_9,
         20,
         Kind::Needed,
         1,
         "",
         {},
         false,
         false},
        {R"([{"value": 18, "scale": 20, "subject": "Maths"}])",
         "Maths",
         0,
         20,
         Kind::AlreadyReached,
         0,
         "9.0",
         {},
         false,
         false},
        // A negative grade: even a target of 0 needs something.
        {R"([{"value": -5, "scale": 20, "subject": "Maths"}])",
         "Maths",
         0,
         20,
         Kind::Needed,
         50,
         "",
         {},
         false,
         false},
        // A target of 20.
        {R"([{"value": 20, "scale": 20, "subject": "Maths"}])",
         "Maths",
         20,
         20,
         Kind::Needed,
         200,
         "",
         {},
         false,
         false},
        {R"([{"value": 19, "scale": 20, "subject": "Maths"}])",
         "Maths",
         20,
         20,
         Kind::OutOfReach,
         0,
         "19.5",
         {},
         false,
         false},
        // No grade that counts: the next test is the average.
        {"[]", "Maths", 12, 20, Kind::Needed, 120, "", {}, false, true},
        {"[]", "", 12.5, 10, Kind::Needed, 63, "", {}, false, true},
        {"[]", "Maths", 0, 20, Kind::AlreadyReached, 0, "0.0", {}, false, true},
        {"[]", "Maths", 25, 20, Kind::OutOfReach, 0, "20.0", {}, false, true},
        {R"([{"value": NaN, "scale": 20, "subject": "Maths"}, {"value": 12, "scale": 0, "subject": "Maths"},
             {"value": Infinity, "scale": 20, "subject": "Maths"}])",
         "Maths",
         12,
         20,
         Kind::Needed,
         120,
         "",
         {},
         false,
         true},
        // The subject text is compared exactly.
        {R"([{"value": 2, "scale": 20, "subject": "maths"}])",
         "Maths",
         12,
         20,
         Kind::Needed,
         120,
         "",
         {},
         false,
         true},
    };
    for (const auto& c : cases) {
        const auto grades = records_of<Grade>(c.grades);
        const std::string subject = c.subject;
        // An empty subject selects the overall average, the same convention as in
        // appended_average, so both sides of the check speak of the same grades.
        const Average current = subject.empty() ? overall_average(grades) : subject_average(grades, subject);
        const std::optional<NextTestGoal> goal = next_test_goal(current, c.target, c.scale);
        // Names the row in the failures below, which would otherwise all point at the same lines.
        SCOPED_TRACE(testing::Message()
                     << c.grades << " " << c.subject << " target " << c.target << " scale " << c.scale);
        // An ASSERT, because goal is dereferenced from here on.
        ASSERT_TRUE(goal);
        EXPECT_EQ(goal->kind, c.kind);
        EXPECT_EQ(goal->no_grade_yet, c.no_grade_yet);
        if (c.kind == Kind::Needed) {
            EXPECT_EQ(goal->needed_tenths, c.needed_tenths);
            // It really reaches the target, and a tenth less does not.
            EXPECT_GE(appended_average(grades, subject, goal->needed_tenths, c.scale), c.target);
            // Shows that the mark is the smallest. With an answer of 1 the mark tried here is 0,
            // which leaves 9 for a target just above 9.
            EXPECT_LT(appended_average(grades, subject, goal->needed_tenths - 1, c.scale), c.target);
        } else {
            // Compared as text with one decimal, since 20 / 3 has no exact double: it must read
            // "6.7".
            EXPECT_EQ(fixed_decimals(goal->average, 1), c.average);
            EXPECT_EQ(goal->full_mark_tests, c.tests);
            EXPECT_EQ(goal->beyond_limit, c.beyond_limit);
        }
    }
}

// The next test's coefficient weighs its mark, and the grades already there
// keep theirs.
TEST(NextTestGoal, ANextTestOfCoefficient2WeighsTwice) {
    const char* const ten = R"([{"value": 10, "scale": 20, "subject": "Maths"}])";
    // 8/10 is 16/20 and counts twice, so these grades make 32 + 12 = 44 over a weight of 3, the 44
    // in the rows below.
    const char* const weighted = R"([{"value": 8, "scale": 10, "subject": "Maths", "coef": 2},
                                     {"value": 12, "scale": 20, "subject": "Maths"}])";
    const char* const zero = R"([{"value": 0, "scale": 20, "subject": "Maths"}])";
    const struct {
        const char* grades;
        double target;
        // The coefficient of the next test alone. A heavier test needs a lower mark to lift the
        // average, 13 instead of 14 from 10 to 12, but a 0 in it costs more: 18 falls to 18 / 3 =
        // 6.
        double coef;
        Kind kind;
        long needed_tenths;         // Needed
        const char* average;        // AlreadyReached / OutOfReach, one decimal
        // The full marks in a row all carry `coef`: from a 0 to 15, coefficient 2 takes two tests
        // and coefficient 1 takes three, 60 / 4 being exactly 15.
        std::optional<long> tests;  // OutOfReach
    } cases[] = {
        {ten, 12, 1, Kind::Needed, 140, "", {}},
        {ten, 12, 2, Kind::Needed, 130, "", {}},       // (10 + 2x) / 3 = 12
        {ten, 12, 0.5, Kind::Needed, 160, "", {}},     // (10 + x / 2) / 1.5 = 12
        {weighted, 15, 1, Kind::Needed, 160, "", {}},  // (44 + x) / 4 = 15
        {weighted, 15, 2, Kind::Needed, 155, "", {}},  // (44 + 2x) / 5 = 15
        {R"([{"value": 18, "scale": 20, "subject": "Maths"}])", 6, 2, Kind::AlreadyReached, 0, "6.0", {}},
        // A full mark of coefficient 2 gives 40 / 3; two in a row 80 / 5.
        {zero, 15, 2, Kind::OutOfReach, 0, "13.3", 2},
        {zero, 15, 1, Kind::OutOfReach, 0, "10.0", 3},
    };
    for (const auto& c : cases) {
        const auto grades = records_of<Grade>(c.grades);
        const Average current = subject_average(grades, "Maths");
        // The same coefficient has to go to next_test_goal and to appended_average below, or the
        // two would weigh different tests.
        const std::optional<NextTestGoal> goal = next_test_goal(current, c.target, 20, c.coef);
        SCOPED_TRACE(testing::Message() << c.grades << " target " << c.target << " coef " << c.coef);
        ASSERT_TRUE(goal);
        EXPECT_EQ(goal->kind, c.kind);
        if (c.kind == Kind::Needed) {
            EXPECT_EQ(goal->needed_tenths, c.needed_tenths);
            EXPECT_GE(appended_average(grades, "Maths", goal->needed_tenths, 20, c.coef), c.target);
            EXPECT_LT(appended_average(grades, "Maths", goal->needed_tenths - 1, 20, c.coef), c.target);
        } else {
            EXPECT_EQ(fixed_decimals(goal->average, 1), c.average);
            EXPECT_EQ(goal->full_mark_tests, c.tests);
        }
    }
}

TEST(NextTestGoal, NeededMarkIsTheSmallestTenthOnEveryTargetAroundAThreshold) {
    // Targets a hair on either side of what each tenth gives: the answer
    // always reaches its target and the tenth below never does.
    const auto grades = records_of<Grade>(R"([{"value": 13, "scale": 20, "subject": "Maths"},
                                          {"value": 7.5, "scale": 10, "subject": "Maths"},
                                          {"value": 11, "scale": 30, "subject": "Maths"}])");
    // Computed once, as the grades do not change: 13, 15 and 7.33 on 20. The scale and the target
    // vary below.
    const Average current = subject_average(grades, "Maths");
    for (int scale : {10, 20, 30, 50, 100}) {
        // Runs through marks from 0.1 up to the full mark, 10 × scale in tenths, in steps of 7, so
        // that the last digit of the mark varies.
        for (long tenths = 1; tenths <= 10L * scale; tenths += 7) {
            // The average as the gradebook rounds it in floating point, not the mathematical
            // value: this is the threshold that the answer has to respect.
            const double exact = appended_average(grades, "Maths", tenths, scale);
            // One double below the threshold, the threshold itself and one above. At the first two
            // `tenths` is enough, at the third it falls short, so an error in the last bit of the
            // calculation would show.
            for (double target : {std::nextafter(exact, -infinity), exact, std::nextafter(exact, infinity)}) {
                const std::optional<NextTestGoal> goal = next_test_goal(current, target, scale);
                ASSERT_TRUE(goal);
                // The other kinds name no mark to try out.
                if (goal->kind != Kind::Needed) continue;
                // Compared without a tolerance on purpose: falling short by one bit would still be
                // a wrong answer.
                EXPECT_GE(appended_average(grades, "Maths", goal->needed_tenths, scale), target);
                EXPECT_LT(appended_average(grades, "Maths", goal->needed_tenths - 1, scale), target);
            }
        }
    }
}

// These inputs give an empty optional rather than one of the three kinds, so a caller must test
// the result before reading it. Each call spoils one argument and keeps the others usable, which
// ties the refusal to that argument.
TEST(NextTestGoal, NoAnswerForAScaleOf0OrATargetThatIsNotANumber) {
    const Average current =
        subject_average(records_of<Grade>(R"([{"value": 10, "scale": 20, "subject": "M"}])"), "M");
    EXPECT_FALSE(next_test_goal(current, 12, 0));
    EXPECT_FALSE(next_test_goal(current, 12, -20));
    EXPECT_FALSE(next_test_goal(current, std::nan(""), 20));
    EXPECT_FALSE(next_test_goal(current, infinity, 20));
    EXPECT_FALSE(next_test_goal(current, -infinity, 20));
    // The refused coefficients include positive ones such as 0.2 and 2.3, so being above 0 is not
    // enough. 0.5, 1 and 2 do get answers in the coefficient test above.
    for (double coef : {0.0, 0.2, 2.3, 10.25, -1.0, std::nan("")})
        EXPECT_FALSE(next_test_goal(current, 12, 20, coef)) << coef;
}

// Below one mark the leading zero stays: 5 is "0.5". For -15, integer division gives -1 and a
// remainder of -5, so the sign must be written just once.
TEST(NextTestGoal, TenthsAreWrittenWithOneDecimal) {
    const struct {
        long tenths;
        const char* text;
    } cases[] = {{140, "14.0"}, {146, "14.6"}, {5, "0.5"}, {0, "0.0"}, {1000, "100.0"}, {-15, "-1.5"}};
    for (const auto& c : cases) EXPECT_EQ(tenths_text(c.tenths), c.text);
}

// On 20 the stored grades are 16 and 12 in Maths and 18 in Anglais; the simulated ones are 10 and
// 19 in Maths, 15 in Arts, and one in Anglais that cannot count.
TEST(SimulatedAverages, ChangeTheirSubjectAndTheOverallAverageAsAppendedGradesWould) {
    const auto grades = records_of<Grade>(R"([{"value": 8.0, "scale": 10, "subject": "Maths"},
                                          {"value": 45.0, "scale": 50, "subject": "Anglais"},
                                          {"value": 12.0, "scale": 20, "subject": "Maths"}])");
    const std::vector<SimulatedGrade> simulated = {
        {10, 20, "Maths"}, {15, 20, "Arts"}, {9.5, 10, "Maths"}, {1, 0, "Anglais"}};
    const SimulatedAverages averages = simulated_averages(grades, simulated);

    // One entry for each subject simulated, in the order of first appearance: Maths comes twice
    // and is listed once. An ASSERT, since the entries are indexed below.
    ASSERT_EQ(averages.subjects.size(), 3u);
    EXPECT_EQ(averages.subjects[0].subject, "Maths");
    EXPECT_EQ(fixed_decimals(*averages.subjects[0].before, 1), "14.0");
    EXPECT_EQ(fixed_decimals(*averages.subjects[0].after, 1),
              "14.2");  // (16 + 12 + 10 + 19) / 4 = 14.25, the tie to the even digit
    EXPECT_EQ(averages.subjects[1].subject, "Arts");
    // Arts has no stored grade, so there is no average before, which is not the same as an average
    // of 0.
    EXPECT_FALSE(averages.subjects[1].before);
    EXPECT_EQ(*averages.subjects[1].after, 15.0);
    // A simulated grade on a scale of 0 counts no more than a stored one.
    EXPECT_EQ(averages.subjects[2].before, averages.subjects[2].after);
    // (16 + 18 + 12) / 3 = 15.33.
    EXPECT_EQ(fixed_decimals(*averages.overall.before, 2), "15.33");
    EXPECT_EQ(fixed_decimals(*averages.overall.after, 2), "15.00");  // (46 + 10 + 15 + 19) / 6
    // The overall entry has no subject, in keeping with the empty text that stands for all
    // subjects elsewhere in these tests.
    EXPECT_TRUE(averages.overall.subject.empty());

    // Bit for bit what the gradebook shows once they are stored.
    std::vector<Grade> appended = grades;
    // Added at the end and in the given order, because floating-point sums can depend on the order
    // and the comparison below is exact.
    for (const SimulatedGrade& grade : simulated)
        appended.push_back(Grade{"", grade.value, grade.scale, grade.subject, {}});
    EXPECT_EQ(*averages.overall.after, *overall_average(appended).value());
    EXPECT_EQ(*averages.subjects[0].after, *subject_average(appended, "Maths").value());

    const SimulatedAverages none = simulated_averages(grades, {});
    // Without simulated grades no subject is listed, even though stored grades exist, and the
    // overall average is the same before and after.
    EXPECT_TRUE(none.subjects.empty());
    EXPECT_EQ(none.overall.before, none.overall.after);
    // With neither stored nor simulated grades there is nothing to average, so the value is
    // missing rather than 0.
    EXPECT_FALSE(simulated_averages({}, {}).overall.after);
}

// The simulated 8/10 is 16 on 20 with weight 2, so Maths goes from 12 to (12 + 32) / 3 = 14.67.
TEST(SimulatedAverages, ASimulatedCoefficientWeighsAsAStoredOne) {
    const auto grades = records_of<Grade>(R"([{"value": 12.0, "scale": 20, "subject": "Maths"},
                                          {"value": 45.0, "scale": 50, "subject": "Anglais", "coef": 0.5}])");
    const SimulatedGrade simulated{8, 10, "Maths", 2};
    const SimulatedAverages averages = simulated_averages(grades, {simulated});
    // Anglais has a stored grade but no simulated one, so it changes nothing but the overall
    // average and is not listed.
    ASSERT_EQ(averages.subjects.size(), 1u);
    EXPECT_EQ(fixed_decimals(*averages.subjects[0].after, 2), "14.67");
    EXPECT_EQ(fixed_decimals(*averages.overall.before, 2), "14.00");  // (12 + 18 × 0.5) / 1.5
    EXPECT_EQ(fixed_decimals(*averages.overall.after, 2), "15.14");   // (12 + 9 + 32) / 3.5
    std::vector<Grade> appended = grades;
    appended.push_back(Grade{"", 8, 10, "Maths", {}, 2});
    EXPECT_EQ(*averages.overall.after, *overall_average(appended).value());
}

// Subjects that have grades come first, each once, and tiles follow if their exact name is not
// there yet: "maths" does not stand for the tile "Maths". "Plumie" is left out.
TEST(GoalSubjects, AreTheGroupsThenTheTilesWithoutAGrade) {
    const auto grades =
        records_of<Grade>(R"([{"subject": "Anglais"}, {"subject": "maths"}, {"subject": "Anglais"}])");
    const auto tiles = records_of<Tile>(R"([{"name": "Maths"}, {"name": "Plumie"}, {"name": "Anglais"}])");
    EXPECT_EQ(goal_subjects(grades, tiles), (std::vector<std::string>{"Anglais", "maths", "Maths"}));
    // With no grades and that tile alone, the list would be empty; "Général" takes its place.
    EXPECT_EQ(goal_subjects({}, records_of<Tile>(R"([{"name": "Plumie"}])")),
              (std::vector<std::string>{"Général"}));
}

// decimal_comma works on text already written and leaves "20" alone, as it has no point.
TEST(NextTestGoal, TheWindowWritesMarksWithADecimalComma) {
    EXPECT_EQ(decimal_comma("14.6"), "14,6");
    EXPECT_EQ(decimal_comma("9.33"), "9,33");
    EXPECT_EQ(decimal_comma("20"), "20");
    const struct {
        double mark;
        const char* text;
    } typed[] = {{12.5, "12,5"}, {12, "12"}, {0, "0"}, {-1.5, "-1,5"}, {8.25, "8,25"}, {1e-05, "1e-05"}};
    // typed_mark_text starts from the number and writes the decimals it needs: 12 stays "12" and
    // 8.25 keeps both digits. 1e-05 comes out in exponent form, with no point to turn into a
    // comma.
    for (const auto& c : typed) EXPECT_EQ(typed_mark_text(c.mark), c.text) << c.mark;
}
