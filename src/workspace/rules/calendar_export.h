// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "store/task.h"
#include "store/timestamp.h"

namespace plumora::agenda {

struct Calendar {
    std::string text;         // iCalendar (RFC 5545), CRLF line ends
    std::size_t events = 0;   // tasks whose date reads
    std::size_t undated = 0;  // the others, left out
};

// One all-day event per task whose date reads, in list order, summarised
// "{subject} : {task}", after "✓ " for a task marked done. A task keeps its UID
// from one export to the next (it comes from `owner` and the task's texts, not
// its done state), so a calendar that imports the file again updates its
// events instead of doubling them. `stamp_utc` is the time of the export in UTC.
Calendar calendar_of(const std::vector<Task>& tasks, std::string_view owner, const DateTime& stamp_utc);

}  // namespace plumora::agenda
