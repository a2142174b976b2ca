#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "store/backup_manifest.h"
#include "store/subject_files.h"

namespace plumora {

// A restore replaces a folder (a pupil's, or the data folder) with a checked
// archive, in steps ordered so that an interruption leaves the old work or the
// new, whole, and never a mixture:
//   1. the archive is extracted into ".plumora-restauration-<pid>-<n>/extraction"
//      beside the folder, checked member by member, and flushed to disk;
//   2. that copy is renamed to the folder's own name inside the same holder:
//      from then on it is complete;
//   3. the current folder is handed to `discard` (the desktop's trash);
//   4. the complete copy is renamed into place and the holder removed.
// A restore killed between 3 and 4 is finished by finish_interrupted_restores.

// Takes the current folder away (to the trash); false, with the French reason,
// when it stays where it is.
using DiscardFolder = std::function<bool(const std::filesystem::path& folder, std::string& reason)>;

struct RestoreOutcome {
    enum class Status { Restored, Refused, Cancelled, Failed };
    Status status = Status::Failed;
    std::string error;  // French: what was wrong with the archive, or what failed
};

// `checked` is the manifest check_backup_archive found for `archive`. The
// current `folder`, when there is one, is handed to `discard` only once the
// whole archive has been extracted beside it. `progress` follows the second
// reading of the archive (from half way to the end).
RestoreOutcome restore_backup(const std::filesystem::path& archive, const BackupManifest& checked,
                              const std::filesystem::path& folder, const DiscardFolder& discard,
                              const CopyProgress& progress = {});

// Whether a folder entry is the holder of a restore.
bool is_restore_holder_name(std::string_view entry);

// For each holder in `parent` whose restore no longer runs: its complete copy
// is renamed into place when the folder it replaces has gone (killed after
// step 3), and the holder is then removed.
void finish_interrupted_restores(const std::filesystem::path& parent);

}  // namespace plumora
