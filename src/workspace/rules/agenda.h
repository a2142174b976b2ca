// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/task.h"

namespace plumora::agenda {

struct Date {
    int year = 1970, month = 1, day = 1;
    auto operator<=>(const Date&) const = default;
};

// D/M/YYYY with one or two digits for the day and the month, exactly four for
// the year, nothing around it, naming a real calendar date.
std::optional<Date> read_day_text(std::string_view text);

// Whole days from `from` to `to` (negative when `to` is earlier).
long days_between(const Date& from, const Date& to);

struct Urgency {
    std::string color;
    std::string status;  // empty for a date that does not read
};

// The row colour of a task due today.
inline constexpr std::string_view due_today_color = "#8B0000";

// The row colour and status text of a task due `due` (nothing: its date does
// not read) seen on `today`.
Urgency urgency(const std::optional<Date>& due, const Date& today);

// Sorts the tasks by the date their `date` reads as, earliest first, keeping
// the order of tasks due the same day. When one date does not read the list is
// left exactly as it is and false is returned.
bool sort_by_due_date(std::vector<Task>& tasks);

// Where the agenda shows `task` among `tasks` (the file's list), from 0: the
// last of the tasks equal to it, as one just added comes after its equals.
std::optional<std::size_t> shown_place(std::vector<Task> tasks, const Task& task);

}  // namespace plumora::agenda
