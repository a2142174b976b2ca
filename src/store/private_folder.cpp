// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/private_folder.h"

#include <cerrno>
#include <sys/stat.h>

namespace plumora {

namespace fs = std::filesystem;

namespace {

std::error_code last_error() { return {errno, std::system_category()}; }

}  // namespace

std::error_code create_one_private_folder(const fs::path& folder) {
    if (::mkdir(folder.c_str(), 0700) == 0) {
        // The mode must not depend on the umask, even one that takes the owner's bits.
        return ::chmod(folder.c_str(), 0700) == 0 ? std::error_code() : last_error();
    }
    // Saved first, because the folder test below may overwrite errno.
    const std::error_code error = last_error();
    std::error_code ignored;
    return error.value() == EEXIST && fs::is_directory(folder, ignored) ? std::error_code() : error;
}

std::error_code create_private_folder(const fs::path& folder) {
    fs::path built;
    for (const fs::path& part : folder) {
        // "a/b/c" is tried as "a", "a/b", then "a/b/c", so each parent exists before its child.
        built /= part;
        if (const std::error_code error = create_one_private_folder(built)) return error;
    }
    return {};
}

std::error_code make_folder_private(const fs::path& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) return last_error();
    // Group and other bits: 0755 leaves 055 and goes on to chmod; 0700 leaves 0 and returns.
    if ((info.st_mode & 077) == 0) return {};
    if (::chmod(folder.c_str(), 0700) != 0) return last_error();
    return {};
}

}  // namespace plumora
