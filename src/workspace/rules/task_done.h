#pragma once
#include "store/json.h"
#include "workspace/rules/agenda.h"

namespace plumora::agenda {

// A task the pupil ticked: its "done" member reads as true.
bool is_done(const json::Value& task);

// The task with its done state set. Done: a member "done": true right after
// "task". To do: no "done" member at all, so a task ticked and unticked is
// stored exactly as it was before.
json::Value with_done(json::Value task, bool done);

// Gives the first task of `tasks` equal to `shown` (every member equal) the
// done state `done`, leaving every other task and the order as they are.
// False when no task is equal to it any more (changed or deleted elsewhere).
bool set_done(json::Array& tasks, const json::Value& shown, bool done);

// A row's colour and status: a done task is a muted green and says so,
// whatever its date, so that it never reads as a late one ("✓ Passé" on
// grey); the others follow their urgency.
Urgency row_urgency(const json::Value& task, const Date& today);

// The text of a done task's row, drawn struck through.
inline constexpr const char* done_text_color = "#9ab89f";

}  // namespace plumora::agenda
