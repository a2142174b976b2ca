#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "store/timestamp.h"

namespace plumora {

inline constexpr int activity_retention_days = 30;

// Appends {section, timestamp: now} to <user folder>/activity.json and keeps
// only entries later than `now` minus 30 days (entries whose time cannot be
// read are kept: nothing says they are old). A file that is not a readable JSON
// array is first moved aside to activity.json.damaged, and the log starts
// afresh. The user folder is never created. False, with a French reason, when
// the log could not be written.
[[nodiscard]] bool record_activity(const std::filesystem::path& user_folder, std::string_view section,
                     const DateTime& now, std::string* error = nullptr);

}  // namespace plumora
