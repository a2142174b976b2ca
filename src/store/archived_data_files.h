// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "store/backup_manifest.h"
#include "store/shared_file.h"

namespace plumora {

// The data files an archive holds are read before a restore as the program
// will read them once they are in place: an archive the program could not
// then open is refused before anything moves.

struct ArchivedDataFile {
    BackupScope scope;  // the archives in which the member is that data file
    SharedFile file;    // as the program reads it (its shape), below an empty root
};

// Which data file the member `name` (relative, '/'-separated) is: at the root
// of a pupil's archive, that pupil's tiles, grades, agenda and activity; in the
// data folder's, the settings, accounts and conversation, and each user
// folder's four files. Nothing for any other member, the pupil's own files.
std::optional<ArchivedDataFile> archived_data_file(std::string_view name);

// Nothing when the program would open `content` as `file`; else the French
// reason, as the program would give it.
std::optional<std::string> data_file_refusal(const SharedFile& file, std::string_view content);

}  // namespace plumora
