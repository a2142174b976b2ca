// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "store/shared_file.h"
#include "store/timetable_file.h"

namespace plumora::timetable {

// A change of timetable.json made on the timetable the file holds now (its
// shape checked), written back when the change writes. Another window's
// lessons, added since this one last read the file, stay.
FileChange change_timetable(std::function<ChangeVerdict(Timetable&)> change);

// The place of the first lesson equal to `shown` (a block built from an
// earlier reading); nothing when another window changed or removed it since.
std::optional<std::size_t> find_lesson(const std::vector<Lesson>& lessons, const Lesson& shown);

}  // namespace plumora::timetable
