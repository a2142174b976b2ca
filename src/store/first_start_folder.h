// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <string>

namespace plumora {

// A data folder that holds nothing but what a first start of Plumora writes
// holds no one's work: the settings, an account file without an account, at
// most a conversation without a message, the lock file; no user folder, nor
// anything else. A restore of the whole data folder may replace it, as it
// may an empty folder, so that one interrupted before its copy was complete
// (a window started meanwhile) can simply be run again.
bool holds_only_first_start_files(const std::filesystem::path& folder);

// Removes such a folder, or an empty one, with what it holds (a DiscardFolder
// of backup_restore.h); false, with the French reason, when it holds more.
// The caller holds its lock, so that no window of Plumora writes it meanwhile.
bool remove_first_start_folder(const std::filesystem::path& folder, std::string& reason);

}  // namespace plumora
