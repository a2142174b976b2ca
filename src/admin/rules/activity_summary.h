// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "store/json.h"

namespace plumora {

inline constexpr std::size_t recent_activity_shown = 20;
// The program's screens give a few dozen section texts at most; a log holding
// thousands of distinct ones lists the most visited and counts the rest.
inline constexpr std::size_t sections_listed = 100;

struct SectionCount {
    std::string section;
    std::size_t count = 0;
};

struct RecentVisit {
    std::string when;  // "DD/MM/YYYY HH:MM", or "?" when the time cannot be read
    std::string section;
};

// What the administrator's review shows of one pupil's log.
struct ActivitySummary {
    std::size_t total = 0;
    std::vector<SectionCount> sections;  // most visited first; ties in order of first visit
    std::vector<RecentVisit> recent;     // the last entries of the log, newest first
};

// Only entries that are objects with a text `section` are visits; anything
// else in the log (and a log that is not a list) is passed over, as the
// pupil's own log passes it over.
ActivitySummary summarize_activity(const json::Value& log);

// The log of a user folder; a missing, unreadable or damaged file is an empty log.
ActivitySummary read_activity_summary(const std::filesystem::path& user_folder);

}  // namespace plumora
