// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "plumie_pupil/pupil_question.h"
#include "store/grade.h"

namespace plumora::plumie {

// The grades as the gradebook and its windows count and show them, through
// their own rules (workspace/rules/grades.h, grade_goal.h).
struct GradeBook {
    const std::vector<Grade>& grades;
    const std::function<std::string(const std::string& stored)>& shown_name;
};

// «ma moyenne»: the overall average as "Calculer ma moyenne" gives it.
std::string overall_average_answer(const GradeBook& book);
// «mes notes»: the overall average, then each subject's heading in the gradebook.
std::string grades_overview_answer(const GradeBook& book);
// «mes notes de maths»: each subject's heading and rows in the gradebook.
std::string subject_grades_answer(const GradeBook& book, const std::vector<std::string>& subjects);
// «quelle note il me faut pour avoir 14 en maths»: what the objective window
// says of that target, for the subjects (or the overall average), with the
// next test on 20.
std::string target_answer(const GradeBook& book, const std::vector<std::string>& subjects, double target);
// «ma meilleure note», «ma pire note», «mes dernières notes» (Best, Worst, Latest).
std::string ranked_grades_answer(const GradeBook& book, const PupilQuestion& question);

}  // namespace plumora::plumie
