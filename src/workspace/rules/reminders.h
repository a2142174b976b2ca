// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "workspace/rules/agenda.h"

namespace plumora::agenda {

inline constexpr const char* reminder_summary = "Plumora — à faire";
inline constexpr std::size_t reminder_lines_shown = 5;

// The body of the day's reminder, one line per task not done: those due
// `today` ("Aujourd'hui : {subject} : {task}"), then those due the next day
// ("Demain : …"), each in list order. Past the fifth, one last line counts
// the others. Empty when nothing is due.
std::vector<std::string> reminder_lines(const std::vector<Task>& tasks, const Date& today);

// Which pupils this running copy has already reminded on which day.
class RemindedDays {
public:
    // Whether `pupil` was sent the reminder of `day` already.
    bool sent(const std::string& pupil, const Date& day) const;
    // The reminder to send `pupil` now: the day's lines (reminder_lines),
    // unless one was sent that day already. Only a reminder with lines
    // counts as the day's: on a day that had nothing due at first, tasks
    // added later still bring one.
    std::vector<std::string> to_send(const std::string& pupil, const std::vector<Task>& tasks,
                                     const Date& today);

private:
    std::set<std::pair<std::string, Date>> reminded_;
};

}  // namespace plumora::agenda
