#include "workspace/rules/task_done.h"

#include <algorithm>
#include <vector>

namespace plumora::agenda {

bool is_done(const json::Value& task) {
    const json::Object* record = task.as_object();
    return record && record->flag("done");
}

json::Value with_done(json::Value task, bool done) {
    json::Object* record = task.as_object();
    if (!record) return task;
    record->erase("done");
    if (!done) return task;
    std::vector<json::Object::Member> members;
    members.reserve(record->size() + 1);
    bool placed = false;
    for (auto& member : *record) {
        const bool after_it = member.first == "task";
        members.push_back(std::move(member));
        if (after_it) {
            members.emplace_back("done", true);
            placed = true;
        }
    }
    if (!placed) members.emplace_back("done", true);
    return json::Object::from_distinct_members(std::move(members));
}

bool set_done(json::Array& tasks, const json::Value& shown, bool done) {
    const auto found = std::find(tasks.begin(), tasks.end(), shown);
    if (found == tasks.end()) return false;
    *found = with_done(std::move(*found), done);
    return true;
}

Urgency row_urgency(const json::Value& task, const Date& today) {
    if (is_done(task)) return {"#23392b", "✅ Fait"};
    return urgency(read_day_text(member_text(task, "date")), today);
}

}  // namespace plumora::agenda
