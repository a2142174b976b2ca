// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "store/timetable_file.h"

namespace plumora::timetable {

// The first day after `today` on which a lesson of `subject` (a tile's stored
// name) takes place; nothing when the timetable holds none to come.
std::optional<DateTime> next_lesson_day(const Timetable& timetable, std::string_view subject,
                                        const DateTime& today);

// "Aujourd'hui : Maths 8:00, Français 9:00": today's lessons by start time,
// each by its subject's display name; empty when today has none.
std::string today_line(const Timetable& timetable, const DateTime& today,
                       const std::function<std::string(std::string_view)>& display_name);

}  // namespace plumora::timetable
