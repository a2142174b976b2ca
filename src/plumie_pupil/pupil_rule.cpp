// SPDX-License-Identifier: GPL-3.0-or-later
#include "plumie_pupil/pupil_rule.h"

#include <algorithm>
#include <string>
#include <vector>

#include "plumie_pupil/folded_text.h"
#include "plumie_pupil/grade_answers.h"
#include "plumie_pupil/pupil_question.h"
#include "plumie_pupil/task_answers.h"
#include "workspace/rules/grade_goal.h"
#include "workspace/rules/subjects.h"

namespace plumora::plumie {

namespace {

// Answers a pupil's question about their own homework and grades, or declines it by returning
// nothing. The rule folds the question, gathers the subjects the pupil has, checks that the
// question is about the pupil's own work, then reads what is asked and hands it to the matching
// task or grade answer. Known subjects are kept without duplicates by stored name, the first
// occurrence fixing the order. A second rule, for when nobody is signed in, uses the same test but
// gives one fixed answer.
void add_subject(std::vector<KnownSubject>& known, const Pupil& pupil, const std::string& stored) {
    if (std::ranges::find(known, stored, &KnownSubject::stored) == known.end())
        known.push_back({stored, pupil.shown_name(stored)});
}

// The gradebook's subjects, then the add windows' (the tiles).
std::vector<KnownSubject> known_subjects(const Pupil& pupil) {
    std::vector<KnownSubject> known;
    for (const std::string& subject : grades::goal_subjects(pupil.grades, pupil.tiles))
        add_subject(known, pupil, subject);
    return known;
}

// The known subjects come by value because this function adds the tasks' subjects to its own copy.
std::string tasks_answer_of(const Pupil& pupil, std::string_view folded, std::vector<KnownSubject> known,
                            const PeriodReading& period, const agenda::Date& today) {
    // The agenda is fetched here and not in answer, so a question about grades does not read the
    // file.
    AgendaReading agenda = pupil.agenda();
    if (agenda.refusal) return *agenda.refusal;
    // A task may keep the subject of a tile since renamed or removed.
    for (const Task& task : agenda.tasks) add_subject(known, pupil, task.subject);
    // The subjects are looked up again instead of taken from the question, which was read before
    // the tasks' subjects were known. A subject found only on an old task would otherwise be
    // missed, and the answer would list the tasks of all subjects.
    const std::vector<std::string> subjects = subjects_named(folded, known);
    return tasks_answer(std::move(agenda.tasks), period, subjects, in_subjects(pupil.shown_name, subjects),
                        today);
}

std::optional<std::string> answer(const Pupil& pupil, const bot::Query& q, const agenda::Date& today) {
    const std::string text = folded(q.lower);
    const std::vector<KnownSubject> known = known_subjects(pupil);
    if (!speaks_of_own_work(text, known)) return std::nullopt;
    const PupilQuestion question = read_question(text, known, today);
    const GradeBook book{pupil.grades, pupil.shown_name};
    using Ask = PupilQuestion::Ask;
    switch (question.ask) {
    case Ask::Tasks: return tasks_answer_of(pupil, text, known, question.period, today);
    case Ask::OverallAverage: return overall_average_answer(book);
    case Ask::GradesOverview: return grades_overview_answer(book);
    case Ask::SubjectGrades: return subject_grades_answer(book, question.subjects);
    case Ask::Target: return target_answer(book, question.subjects, question.target);
    // These three share one function, which gets the whole question because the choice between
    // them is in its ask field.
    case Ask::Best:
    case Ask::Worst:
    case Ask::Latest: return ranked_grades_answer(book, question);
    }
    return std::nullopt;
}

}  // namespace

bot::PupilRule pupil_rule(const Pupil& pupil, const agenda::Date& today) {
    // The pupil is held by reference but the date by copy: a rule kept past midnight goes on
    // answering for the day it was made.
    return [&pupil, today](const bot::Query& q) { return answer(pupil, q, today); };
}

bot::PupilRule signed_out_rule() {
    return [](const bot::Query& q) -> std::optional<std::string> {
        // Built at the first question and kept for later ones, since the default tiles depend on
        // no pupil. With no pupil to supply shown names, each name serves as both stored and
        // shown.
        static const std::vector<KnownSubject> new_pupils = [] {
            std::vector<KnownSubject> subjects;
            for (std::string& name : subject_choices(default_tiles())) subjects.push_back({name, name});
            return subjects;
        }();
        if (!speaks_of_own_work(folded(q.lower), new_pupils)) return std::nullopt;
        return std::string(signed_out_answer);
    };
}

}  // namespace plumora::plumie
