// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include "store/task.h"
#include "workspace/rules/agenda.h"

namespace plumora::agenda {

// Gives the first task of `tasks` equal to `shown` (every member equal) the
// done state `done`, leaving every other task and the order as they are.
// False when no task is equal to it any more (changed or deleted elsewhere).
bool set_done(std::vector<Task>& tasks, const Task& shown, bool done);

// A row's colour and status: a done task is a muted green and says so,
// whatever its date, so that it never reads as a late one ("✓ Passé" on
// grey); the others follow their urgency.
Urgency row_urgency(const Task& task, const Date& today);

// The text of a done task's row, drawn struck through.
inline constexpr const char* done_text_color = "#9ab89f";

}  // namespace plumora::agenda
