// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/user_folder_check.h"

#include <cerrno>
#include <sys/stat.h>

#include "store/system_error_text.h"

namespace plumora {

// Sorts what stands at a path into folder, missing or refused with a French reason, using lstat so
// that a link to a folder is seen as a link.
UserFolderCheck check_user_folder(const std::filesystem::path& folder) {
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0) {
        // Only ENOENT means missing, the default status; another error, such as denied access, is
        // refused.
        if (errno == ENOENT) return {};
        return {UserFolderCheck::Status::Refused, "il ne peut pas être examiné (" + errno_text(errno) + ")"};
    }
    if (S_ISDIR(info.st_mode)) return {UserFolderCheck::Status::Folder, {}};
    if (S_ISLNK(info.st_mode))
        return {UserFolderCheck::Status::Refused, "c'est un lien symbolique, que Plumora ne suit pas"};
    return {UserFolderCheck::Status::Refused, "ce n'est pas un dossier"};
}

}  // namespace plumora
