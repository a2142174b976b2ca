// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/task.h"

#include "store/record_fields.h"
#include "store/record_shape.h"

namespace plumora {

// Converts a task between its JSON object and its fields, keeping the object it came from. Reading
// fills both; writing reads the kept object again to tell which fields have changed since, and
// equality compares the written forms.
Task Task::read(const json::Object& stored) {
    return {record::text(stored, "date"), record::text(stored, "subject"), record::text(stored, "task"),
            record::optional_flag(stored, "done").value_or(false), stored};
}

json::Object Task::write() const {
    const Task was = read(stored);
    record::Writer out(stored);
    out.put("date", date != was.date, date);
    out.put("subject", subject != was.subject, subject);
    out.put("task", task != was.task, task);
    // Ticked, a task has its "done" right after "task", wherever a falsy one stood.
    out.put_optional("done", done != was.done, std::nullopt);
    if (done) out.put("done", done != was.done, true, "task");
    return std::move(out).done();
}

bool operator==(const Task& a, const Task& b) { return a.write() == b.write(); }

Task with_done(Task task, bool done) {
    // Unticking a task stored with a false "done" changes no field value, so write would see no
    // difference: the member has to be erased from the kept object itself.
    task.stored.erase("done");
    task.done = done;
    return task;
}

std::optional<std::string> agenda_shape_error(const json::Value& value) {
    using record::Kind;
    return record::list_shape_error(value, "la tâche",
                                    {{"date", Kind::Text}, {"subject", Kind::Text}, {"task", Kind::Text}});
}

}  // namespace plumora
