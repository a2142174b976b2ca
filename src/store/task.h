// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>

#include "store/json.h"

namespace plumora {

// One task of agenda.json.
struct Task {
    std::string date;     // meant as day text, not checked on entry
    std::string subject;  // a tile's stored name, or "Général"
    std::string task;     // the description
    // Ticked by the pupil. Stored as "done": true right after "task"; a task
    // to do has no such member, so one ticked and unticked is as it was.
    bool done = false;
    // The object it was read from (store/record_fields.h); empty for a new task.
    json::Object stored;

    static Task read(const json::Object& stored);
    // Members in the order date, subject, task for a new task.
    json::Object write() const;
};

// Every member equal as it would be written, unknown ones included.
bool operator==(const Task& a, const Task& b);

// The task ticked or set to do. Set to do, it keeps no "done" member at all,
// not even a falsy one, so that a task ticked and unticked is as it was.
Task with_done(Task task, bool done);

// Nothing when `value` is a usable agenda.json: a list of tasks each with a
// text `date`, `subject` and `task`. Otherwise the French reason.
std::optional<std::string> agenda_shape_error(const json::Value& value);

}  // namespace plumora
