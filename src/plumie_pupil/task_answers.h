// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "plumie_pupil/pupil_question.h"
#include "store/task.h"
#include "workspace/rules/agenda.h"

namespace plumora::plumie {

// The tasks not done of `subjects` (stored names; empty: all), in the order
// the agenda shows them, as the agenda shows them ("{date} | {subject} |
// {task}" and the urgency text): those due in `period`, or without one every
// task from today on, the late ones first under "En retard :". A task whose
// date does not read is left out and counted. `subjects_named_as` names the
// subjects in the sentences (" en Maths"; empty for all).
std::string tasks_answer(std::vector<Task> agenda, const PeriodReading& period,
                         const std::vector<std::string>& subjects, std::string_view subjects_named_as,
                         const agenda::Date& today);

}  // namespace plumora::plumie
