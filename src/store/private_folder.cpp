#include "store/private_folder.h"

#include <sys/stat.h>

#include <cerrno>

namespace plumora {

namespace fs = std::filesystem;

std::error_code create_private_folder(const fs::path& folder) {
    std::error_code error;
    if (folder.has_parent_path()) fs::create_directories(folder.parent_path(), error);
    if (error) return error;
    if (::mkdir(folder.c_str(), 0700) == 0) return {};
    error = {errno, std::system_category()};
    if (error.value() == EEXIST && fs::is_directory(folder)) return {};
    return error;
}

}  // namespace plumora
