// SPDX-License-Identifier: GPL-3.0-or-later
#include "timetable/rules/timetable_change.h"

#include <algorithm>

namespace plumora::timetable {

// Wraps a change to the timetable as a change to the file's JSON: each run parses the content it
// is handed, lets `change` edit the result, and puts it back only on a Write verdict. Edits made
// under another verdict are dropped.
FileChange change_timetable(std::function<ChangeVerdict(Timetable&)> change) {
    return [change = std::move(change)](json::Value& content) {
        Timetable timetable = Timetable::read(content);
        ChangeVerdict verdict = change(timetable);
        if (verdict.kind == ChangeVerdict::Kind::Write) content = timetable.write();
        return verdict;
    };
}

// Lessons are found by equality, not by a remembered index, which could point elsewhere once the
// list has changed.
std::optional<std::size_t> find_lesson(const std::vector<Lesson>& lessons, const Lesson& shown) {
    const auto found = std::find(lessons.begin(), lessons.end(), shown);
    if (found == lessons.end()) return std::nullopt;
    return static_cast<std::size_t>(found - lessons.begin());
}

}  // namespace plumora::timetable
