// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "store/grade.h"
#include "store/task.h"
#include "workspace/rules/agenda.h"

// What a screen reader says of a row of the agenda or the gradebook: the
// whole row, where a sighted pupil sees it at a glance, and its place in the
// list, which the pupil cannot see.
namespace plumora::spoken {

// "Tâche 2 sur 5 : Exercices page 12, Maths, pour le 12/03/2025, À faire
// demain" (", faite" when ticked); a date that does not read is said as written.
std::string task_row(const Task& task, const agenda::Urgency& urgency, bool done, std::size_t position,
                     std::size_t count);

// "Note 3 sur 7 : 15/20 en Maths, le 12/03/2025" (", coefficient 2" after the
// subject when it is not 1, ", non comptée" for a grade left out of the
// averages); `subject` as the screen shows it.
std::string grade_row(const Grade& grade, std::string_view subject, std::size_t position, std::size_t count);

// What is said once the action is done.
std::string task_added(const Task& task);                               // "Tâche ajoutée : …"
std::string grade_added(const Grade& grade, std::string_view subject);  // "Note ajoutée : …"
// Read after the new row as the keyboard comes to it.
inline constexpr std::string_view task_added_note = "Tâche ajoutée.";
inline constexpr std::string_view grade_added_note = "Note ajoutée.";
inline constexpr std::string_view task_removed = "Tâche supprimée. Ctrl+Z pour annuler.";
inline constexpr std::string_view grade_removed = "Note supprimée. Ctrl+Z pour annuler.";

}  // namespace plumora::spoken
