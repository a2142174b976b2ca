// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "store/backup_manifest.h"
#include "store/subject_files.h"

namespace plumora {

// A backup is one ZIP archive of a folder (one pupil's, or the whole data
// folder): its sub-folders, its regular files with their modes and times, and
// last the manifest, which counts what came before it.

struct BackupOutcome {
    enum class Status { Written, Cancelled, Failed };
    Status status = Status::Failed;
    std::string error;        // the French reason when Failed
    BackupManifest manifest;  // as written, when Written
};

// Writes the archive of `source` to `archive` through a temporary file renamed
// into place: a cancelled or failed backup leaves no file. `manifest` gives
// the scope, the pupil, the date and the version; the counts are filled here.
// The files that sit directly in `source` (and, for the data folder, in each
// user folder) are the data files that other copies of the program change: each
// is read whole under the lock of its folder, so that no archive holds half of
// a change. `progress` hears of the bytes read against the bytes to read.
BackupOutcome write_backup(const std::filesystem::path& archive, const std::filesystem::path& source,
                           BackupManifest manifest, const CopyProgress& progress = {});

// Whether an entry of a backed-up folder is the program's own housekeeping
// (lock file, set-aside folders, an unfinished restore), which no backup holds.
bool is_housekeeping_entry(std::string_view entry);

}  // namespace plumora
