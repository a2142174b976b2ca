// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/rules/spoken_rows.h"

#include "workspace/rules/grades.h"

namespace plumora::spoken {

namespace {

std::string place(std::string_view what, std::size_t position, std::size_t count) {
    return std::string(what) + " " + std::to_string(position) + " sur " + std::to_string(count) + " : ";
}

// "Exercices page 12, Maths, pour le 12/03/2025"
std::string task_text(const json::Value& task) {
    std::string text(agenda::member_text(task, "task"));
    if (const auto subject = agenda::member_text(task, "subject"); !subject.empty()) text += ", " + std::string(subject);
    if (const auto date = agenda::member_text(task, "date"); !date.empty()) text += ", pour le " + std::string(date);
    return text;
}

std::string grade_text(const json::Value& grade, std::string_view subject) {
    std::string text = grades::mark_text(grade);
    if (!subject.empty()) text += " en " + std::string(subject);
    return text;
}

}  // namespace

std::string task_row(const json::Value& task, const agenda::Urgency& urgency, bool done,
                     std::size_t position, std::size_t count) {
    std::string text = place("Tâche", position, count) + task_text(task);
    if (!urgency.status.empty()) text += ", " + urgency.status;
    if (done) text += ", faite";
    return text;
}

std::string grade_row(const json::Value& grade, std::string_view subject, std::size_t position,
                      std::size_t count) {
    std::string text = place("Note", position, count) + grade_text(grade, subject);
    const json::Object* record = grade.as_object();
    if (const std::string* date = record ? record->find_string("date") : nullptr; date && !date->empty())
        text += ", le " + *date;
    if (!grades::normalised_mark(grade)) text += ", non comptée";
    return text;
}

std::string task_added(const json::Value& task) { return "Tâche ajoutée : " + task_text(task); }

std::string grade_added(const json::Value& grade, std::string_view subject) {
    return "Note ajoutée : " + grade_text(grade, subject);
}

}  // namespace plumora::spoken
