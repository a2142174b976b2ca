#include "store/private_folder.h"

#include <sys/stat.h>

#include <cerrno>

namespace plumora {

namespace fs = std::filesystem;

namespace {

std::error_code last_error() { return {errno, std::system_category()}; }

}  // namespace

std::error_code create_private_folder(const fs::path& folder) {
    fs::path built;
    for (const fs::path& part : folder) {
        built /= part;
        if (::mkdir(built.c_str(), 0700) == 0) {
            // A umask can only take bits away, but the mode must not depend on it.
            if (::chmod(built.c_str(), 0700) != 0) return last_error();
            continue;
        }
        if (errno != EEXIST) return last_error();
    }
    std::error_code error;
    if (!fs::is_directory(folder, error)) return error ? error : std::make_error_code(std::errc::not_a_directory);
    return {};
}

std::error_code make_folder_private(const fs::path& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) return last_error();
    if ((info.st_mode & 077) == 0) return {};
    if (::chmod(folder.c_str(), 0700) != 0) return last_error();
    return {};
}

}  // namespace plumora
