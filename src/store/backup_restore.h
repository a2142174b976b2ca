// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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
//   3. under the folder's lock, so that no change of another window is under
//      way, the current folder is handed to `discard` (the desktop's trash)...
//   4. ...and the complete copy is renamed into place; the holder goes.
// A restore killed after 2 is finished by finish_interrupted_restores: a
// complete copy is never removed while it may be the only one.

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
// whole archive has been extracted beside it. `progress` follows the
// extraction.
RestoreOutcome restore_backup(const std::filesystem::path& archive, const BackupManifest& checked,
                              const std::filesystem::path& folder, const DiscardFolder& discard,
                              const CopyProgress& progress = {});

// Tests stop a restore here, as a kill would: its copy is complete (step 2)
// and the current folder not yet touched.
inline void (*restore_copy_completed)() = nullptr;

// Whether a folder entry is the holder of a restore.
bool is_restore_holder_name(std::string_view entry);

// A complete copy that an interrupted restore left and that could not be put
// in place.
struct WaitingRestore {
    std::filesystem::path copy;    // where it waits
    std::filesystem::path folder;  // the folder it is to replace
    std::string reason;            // French: why it is not in place
};

struct FinishedRestores {
    std::vector<std::filesystem::path> placed;  // folders that now hold their restored copy
    std::vector<WaitingRestore> waiting;
};

// For each holder in `parent` whose restore no longer runs: its complete copy
// is put in place, the current folder of that name, when there is one, first
// handed to `discard` under its lock; the holder then goes. A copy that could
// not be put in place stays where it is, whole, with its holder; an
// extraction that never became complete goes.
FinishedRestores finish_interrupted_restores(const std::filesystem::path& parent,
                                             const DiscardFolder& discard);

// What the user reads about a waiting copy: where it is, why, what to do.
std::string waiting_restore_text(const WaitingRestore& waiting);

}  // namespace plumora
