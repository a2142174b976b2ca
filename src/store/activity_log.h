// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "store/timestamp.h"

namespace plumora {

inline constexpr int activity_retention_days = 30;

// One screen visit: its section text and local time.
struct ActivityVisit {
    std::string section;
    DateTime time;
};

// Appends {section, timestamp} of each visit, in order, to
// <user folder>/activity.json in one write, and keeps only entries later than
// the last visit's time minus 30 days (entries whose time cannot be read are
// kept: nothing says they are old). A file that is not a readable JSON array
// is first moved aside to activity.json.damaged, and the log starts afresh.
// The user folder is never created. False, with a French reason, when the log
// could not be written.
[[nodiscard]] bool record_activities(const std::filesystem::path& user_folder,
                                     const std::vector<ActivityVisit>& visits, std::string* error = nullptr);

}  // namespace plumora
