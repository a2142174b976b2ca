// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "store/json.h"
#include "store/workspace_files.h"
#include "typed_records.h"
#include "workspace/rules/grade_goal.h"
#include "workspace/rules/grade_progress.h"
#include "workspace/rules/grades.h"

using namespace plumora;
using namespace plumora::grades;

namespace {

std::vector<double> marks(const std::vector<ProgressPoint>& points) {
    std::vector<double> values;
    for (const ProgressPoint& point : points) values.push_back(point.mark);
    return values;
}

// The day of the month is enough to tell these points apart, as the plotted dates are all in March
// 2025.
std::vector<int> days(const std::vector<ProgressPoint>& points) {
    std::vector<int> values;
    for (const ProgressPoint& point : points) values.push_back(point.day.day);
    return values;
}

}  // namespace

TEST(GradeProgress, PlotsEachSubjectByDayAndCountsWhatItLeavesOut) {
    const auto grades = records_of<Grade>(R"([
        {"date": "10/03/2025", "value": 8.0, "scale": 10, "subject": "Maths"},
        {"date": "05/03/2025", "value": 45.0, "scale": 50, "subject": "Anglais"},
        {"date": "3/3/2025", "value": 12.0, "scale": 20, "subject": "Maths"},
        {"date": "31/02/2025", "value": 12.0, "scale": 20, "subject": "Maths"},
        {"date": "04/03/2025", "value": 12.0, "scale": 0, "subject": "Maths"},
        {"date": "04/03/2025", "value": NaN, "scale": 20, "subject": "Arts"},
        {"date": "04/03/2025", "value": 5, "scale": 20},
        {"date": "10/03/2025", "value": 5.0, "scale": 10, "subject": "Maths"}])");
    const Progress chart = progress(grades);
    EXPECT_EQ(chart.left_out, 3u);
    ASSERT_EQ(chart.subjects.size(), 3u);  // "Arts" has nothing to plot
    EXPECT_EQ(chart.subjects[0].subject, "Maths");
    EXPECT_EQ(days(chart.subjects[0].points), (std::vector<int>{3, 10, 10}));  // one day: list order
    EXPECT_EQ(marks(chart.subjects[0].points), (std::vector<double>{12, 16, 10}));
    EXPECT_EQ(chart.subjects[1].subject, "Anglais");
    EXPECT_EQ(marks(chart.subjects[1].points), (std::vector<double>{18}));
    EXPECT_EQ(chart.subjects[2].subject, "");  // a grade without a subject text
    // One point a day, once its grades are in.
    EXPECT_EQ(days(chart.overall), (std::vector<int>{3, 4, 5, 10}));
    EXPECT_EQ(marks(chart.overall), (std::vector<double>{12, 8.5, 35.0 / 3, 61.0 / 5}));

    EXPECT_TRUE(progress({}).subjects.empty());
    EXPECT_TRUE(progress({}).overall.empty());

    // The overall line weighs each mark by its coefficient; a subject's points are its marks.
    const Progress weighted = progress(records_of<Grade>(R"([
        {"date": "10/03/2025", "value": 8.0, "scale": 10, "subject": "Maths", "coef": 2},
        {"date": "03/03/2025", "value": 12.0, "scale": 20, "subject": "Maths"},
        {"date": "12/03/2025", "value": 45.0, "scale": 50, "subject": "Anglais", "coef": 0.5}])"));
    EXPECT_EQ(marks(weighted.subjects[0].points), (std::vector<double>{12, 16}));
    EXPECT_EQ(marks(weighted.overall), (std::vector<double>{12, 44.0 / 3, 53.0 / 3.5}));
}

TEST(GradeProgress, RunningAverageIsTheOverallAverageBoxOfEachSetOfGrades) {
    // Grades entered in no particular order of date, with or without a
    // coefficient: each figure is what the box computes for the grades up to
    // that day, but for the last bits of a double (the box adds in list
    // order, the chart in day order).
    std::mt19937 random(7);
    std::vector<Grade> grades;
    for (int i = 0; i < 300; ++i) {
        const int day = 1 + static_cast<int>(random() % 28);
        const double value = static_cast<double>(random() % 2000) / 97.0;
        const int scale = std::vector<int>{10, 20, 30, 50, 100}[random() % 5];
        const double coef = i % 3 == 0 ? 1 : static_cast<double>(1 + random() % 40) / 4;
        grades.push_back(Grade{(day < 10 ? "0" : "") + std::to_string(day) + "/03/2025",
                               value,
                               scale,
                               "S" + std::to_string(i % 7),
                               {},
                               coef});
    }
    const Progress chart = progress(grades);
    ASSERT_EQ(chart.overall.size(), 28u);  // every day of the month has grades

    for (const ProgressPoint& point : chart.overall) {
        std::vector<Grade> set;
        for (const Grade& grade : grades)
            if (std::stoi(grade.date) <= point.day.day) set.push_back(grade);
        const double box = *overall_average(set).value();
        ASSERT_NEAR(point.mark, box, 1e-12 * box) << point.day.day;
    }
}

TEST(GradeProgress, SubjectColourIsItsTilesUnlessThereIsNone) {
    const auto tiles = records_of<Tile>(R"([
        {"name": "Maths", "color": "#1f6aa5"},
        {"name": "Plumie", "color": "#ff00ff"},
        {"name": "Arts", "color": "rouge"},
        {"name": "Anglais", "color": "#12345"}])");
    const struct {
        const char* subject;
        const char* color;
    } cases[] = {{"Maths", "#1f6aa5"},   {"Plumie", "#888888"}, {"Arts", "#888888"},
                 {"Anglais", "#888888"}, {"maths", "#888888"},  {"Histoire", "#888888"}};
    for (const auto& c : cases) EXPECT_EQ(subject_color(tiles, c.subject, "#888888"), c.color) << c.subject;
}
