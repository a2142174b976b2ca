// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/rules/spoken_rows.h"

#include "workspace/rules/grades.h"

namespace plumora::spoken {

namespace {

// Builds French sentences from fragments: a row opens with its place, goes on with the text of the
// task or grade, and ends with its state. The announcements of an addition reuse that same text
// without the place, so a change to it is heard in both. An empty part is left out together with
// its comma. Positions are said as given, so the first row is passed as 1.
std::string place(std::string_view what, std::size_t position, std::size_t count) {
    return std::string(what) + " " + std::to_string(position) + " sur " + std::to_string(count) + " : ";
}

// "Exercices page 12, Maths, pour le 12/03/2025"
std::string task_text(const Task& task) {
    std::string text = task.task;
    if (!task.subject.empty()) text += ", " + task.subject;
    if (!task.date.empty()) text += ", pour le " + task.date;
    return text;
}

std::string grade_text(const Grade& grade, std::string_view subject) {
    std::string text = grades::mark_text(grade);
    if (!subject.empty()) text += " en " + std::string(subject);
    // A coefficient of 1 goes unsaid; 0.5 is said as "coefficient 0,5".
    if (grade.coef != 1) text += ", coefficient " + grades::coefficient_shown(grade.coef);
    return text;
}

}  // namespace

std::string task_row(const Task& task, const agenda::Urgency& urgency, bool done, std::size_t position,
                     std::size_t count) {
    std::string text = place("Tâche", position, count) + task_text(task);
    if (!urgency.status.empty()) text += ", " + urgency.status;
    // Follows the `done` argument, not the task's own field.
    if (done) text += ", faite";
    return text;
}

std::string grade_row(const Grade& grade, std::string_view subject, std::size_t position, std::size_t count) {
    std::string text = place("Note", position, count) + grade_text(grade, subject);
    if (!grade.date.empty()) text += ", le " + grade.date;
    // The same test leaves the mark out of 20 empty in the CSV export.
    if (!grades::normalised_mark(grade)) text += ", non comptée";
    return text;
}

std::string task_added(const Task& task) { return "Tâche ajoutée : " + task_text(task); }

std::string grade_added(const Grade& grade, std::string_view subject) {
    return "Note ajoutée : " + grade_text(grade, subject);
}

}  // namespace plumora::spoken
