#include "admin/rules/folder_removal.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

namespace plumora {

namespace {

// Every step goes through the descriptor of the folder it works in, opened
// without following links: a folder swapped for a link meanwhile is not entered.
void remove_entry(int parent, const char* name) {
    if (::unlinkat(parent, name, 0) == 0 || errno == ENOENT) return;
    const int folder = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) return;
    DIR* listing = ::fdopendir(folder);
    if (!listing) {
        ::close(folder);
        return;
    }
    // Read the names first: removing while reading may skip entries.
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string entry_name = entry->d_name;
        if (entry_name != "." && entry_name != "..") names.push_back(entry_name);
    }
    for (const std::string& entry_name : names) remove_entry(::dirfd(listing), entry_name.c_str());
    ::closedir(listing);
    ::unlinkat(parent, name, AT_REMOVEDIR);
}

}  // namespace

void remove_folder_for_good(const std::filesystem::path& folder) {
    const std::filesystem::path parent = folder.has_parent_path() ? folder.parent_path() : ".";
    const int parent_fd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent_fd < 0) return;
    remove_entry(parent_fd, folder.filename().c_str());
    ::close(parent_fd);
}

}  // namespace plumora
