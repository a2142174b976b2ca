// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/rules/task_done.h"

#include <algorithm>

namespace plumora::agenda {

// Replaces a stored task in place, found by its content and not its position, and gives rows a
// look that puts the done state before the date.
bool set_done(std::vector<Task>& tasks, const Task& shown, bool done) {
    const auto found = std::find(tasks.begin(), tasks.end(), shown);
    if (found == tasks.end()) return false;
    *found = with_done(std::move(*found), done);
    return true;
}

Urgency row_urgency(const Task& task, const Date& today) {
    // Returns before the date is read.
    if (task.done) return {"#23392b", "✅ Fait"};
    return urgency(read_day_text(task.date), today);
}

}  // namespace plumora::agenda
