// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/rules/agenda.h"

#include <algorithm>
#include <vector>

#include "store/timestamp.h"

namespace plumora::agenda {

// Turns stored day texts into dates and derives from them how the agenda orders, colours and
// labels its tasks. Sorting and finding a shown row share the same reading of the date, so a text
// that does not read affects both. The functions keep no state between calls.
std::optional<Date> read_day_text(std::string_view text) {
    const std::optional<DateTime> day = parse_day_text(text);
    if (!day) return std::nullopt;
    return Date{day->year, day->month, day->day};
}

long days_between(const Date& from, const Date& to) {
    return day_number(to.year, to.month, to.day) - day_number(from.year, from.month, from.day);
}

// The tests run from the past forwards, each relying on the ones before it: 3 days left still
// gives the flame, 4 gives the plain calendar text.
Urgency urgency(const std::optional<Date>& due, const Date& today) {
    if (!due) return {"#222222", ""};
    const long left = days_between(today, *due);
    if (left < 0) return {"#333333", "✓ Passé"};
    if (left == 0) return {std::string(due_today_color), "⚠️ Aujourd'hui !"};
    const std::string days = std::to_string(left);
    if (left <= 3) return {"#b35900", "🔥 Dans " + days + "j"};
    return {"#222222", "📅 Dans " + days + "j"};
}

bool sort_by_due_date(std::vector<Task>& tasks) {
    struct Keyed {
        Date due;
        std::size_t index;
    };
    // All dates are read into this side list first, so a failure part way returns before any task
    // has moved.
    std::vector<Keyed> keyed;
    keyed.reserve(tasks.size());
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const auto due = read_day_text(tasks[i].date);
        if (!due) return false;
        keyed.push_back({*due, i});
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b) { return a.due < b.due; });
    std::vector<Task> sorted;
    sorted.reserve(tasks.size());
    for (const Keyed& k : keyed) sorted.push_back(std::move(tasks[k.index]));
    tasks = std::move(sorted);
    return true;
}

// Works on its own copy. If a date does not read, the copy stays in file order and the place is
// counted there.
std::optional<std::size_t> shown_place(std::vector<Task> tasks, const Task& task) {
    sort_by_due_date(tasks);
    const auto found = std::find(tasks.rbegin(), tasks.rend(), task);
    if (found == tasks.rend()) return std::nullopt;
    // A reverse position turned into a forward one: with 5 tasks and the match at index 3, `rend -
    // found` is 4, so 3 is returned.
    return static_cast<std::size_t>(tasks.rend() - found - 1);
}

}  // namespace plumora::agenda
