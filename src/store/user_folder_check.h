// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <string>

namespace plumora {

// What stands at a pupil's user_<name>, looked at without following a link.
// A link there could lead anywhere (another pupil's work, the system's
// files), and a file there is no workspace: nothing of a pupil's is read or
// written through either.
struct UserFolderCheck {
    enum class Status { Folder, Missing, Refused };
    Status status = Status::Missing;
    std::string reason;  // French, when Refused: what stands there instead
};

UserFolderCheck check_user_folder(const std::filesystem::path& folder);

}  // namespace plumora
