// SPDX-License-Identifier: GPL-3.0-or-later
#include "plumie_pupil/task_answers.h"

#include <algorithm>

#include "plumie_pupil/listing.h"
#include "store/count_text.h"
#include "store/timestamp.h"
#include "workspace/rules/task_done.h"

namespace plumora::plumie {

namespace {

// Turns the agenda into Plumie's answer about what is left to do. The tasks are sorted, then each
// one not done and of a wanted subject is put among the late or the coming ones, or merely counted
// when its date does not read. The lists are then written out in that order, with the count as a
// closing note. Dates are compared as day numbers, so month and year ends need no special care.
long day_of(const agenda::Date& d) { return day_number(d.year, d.month, d.day); }

std::string task_line(const Task& task, const agenda::Date& today) {
    return "  " + task.date + " | " + task.subject + " | " + task.task + " — " +
           agenda::row_urgency(task, today).status;
}

std::string unread_dates_line(std::size_t count) {
    if (count == 1) return "(1 tâche sans date lisible n'est pas comptée.)";
    return "(" + count_text(count, "tâche", "tâches") + " sans date lisible ne sont pas comptées.)";
}

}  // namespace

std::string tasks_answer(std::vector<Task> agenda, const PeriodReading& period,
                         const std::vector<std::string>& subjects, std::string_view subjects_named_as,
                         const agenda::Date& today) {
    const std::string subjects_text(subjects_named_as);
    // A date that does not exist ends the answer before the tasks are looked at, as no period can
    // be drawn from it.
    if (!period.unreal_date.empty())
        return "Plumie: « " + period.unreal_date + " » n'est pas une date du calendrier.";

    // As the agenda orders them: by due date, or as the file holds them when
    // one date does not read.
    agenda::sort_by_due_date(agenda);
    const long now = day_of(today);
    // These point into the agenda vector, so it must not be sorted or resized once they are
    // filled.
    std::vector<const Task*> late, coming;
    std::size_t unread = 0;
    for (const Task& task : agenda) {
        if (task.done) continue;
        // Stored names are compared exactly; the shown names serve only in the sentences.
        if (!subjects.empty() && std::ranges::find(subjects, task.subject) == subjects.end()) continue;
        // Read after the two filters above, so the count leaves out tasks that are done or of
        // another subject.
        const std::optional<agenda::Date> due = agenda::read_day_text(task.date);
        if (!due) {
            ++unread;
            continue;
        }
        const long day = day_of(*due);
        // Both ends of the period count: with days 100 to 106, a task due on 100 or 106 is kept
        // and one due on 107 is dropped. The late list stays empty in this branch, so an overdue
        // task inside the period appears under "À faire".
        if (period.period) {
            if (day >= period.period->first && day <= period.period->last) coming.push_back(&task);
        } else {
            (day < now ? late : coming).push_back(&task);
        }
    }

    const std::string when = period.period ? " pour " + period.period->name : "";
    Listing listing;
    if (late.empty() && coming.empty()) listing.line("Rien à faire" + subjects_text + when + " 🎉");
    if (!late.empty()) {
        listing.heading("En retard" + subjects_text + " :");
        for (const Task* task : late) listing.item(task_line(*task, today));
    }
    listing.heading("À faire" + subjects_text + when + " :");
    for (const Task* task : coming) listing.item(task_line(*task, today));
    if (unread > 0) listing.note(unread_dates_line(unread));
    return listing.answer();
}

}  // namespace plumora::plumie
