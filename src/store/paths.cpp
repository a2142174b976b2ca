// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/paths.h"

#include <cstdlib>
#include <pwd.h>
#include <string>
#include <unistd.h>

#include "store/data_folder.h"

namespace plumora {

namespace fs = std::filesystem;

fs::path home_folder() {
    // An empty HOME counts as unset.
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home);
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return fs::path(entry->pw_dir);
    return {};
}

fs::path data_folder(const fs::path& home) { return home / "Documents" / "Plumora"; }

fs::path user_folder(const fs::path& data, std::string_view user_name) {
    return data / utf8_path(std::string(DataFolder::user_folder_prefix) + std::string(user_name));
}

// `char8_t` input makes the path constructor read the bytes as UTF-8.
fs::path utf8_path(std::string_view text) {
    return fs::path(std::u8string(reinterpret_cast<const char8_t*>(text.data()), text.size()));
}

bool is_inside_folder(const fs::path& folder, const fs::path& path) {
    std::error_code error;
    const fs::path resolved_folder = fs::weakly_canonical(fs::absolute(folder, error), error);
    if (error) return false;
    const fs::path resolved = fs::weakly_canonical(fs::absolute(path, error), error);
    if (error) return false;
    auto inner = resolved.begin();
    // Compares component by component, not as text: for folder "/a/b", path "/a/bc" fails at "bc"
    // against "b", though its text starts alike.
    for (auto part = resolved_folder.begin(); part != resolved_folder.end(); ++part, ++inner) {
        if (part->empty()) continue;  // the trailing separator of "a/b/"
        if (inner == resolved.end() || *inner != *part) return false;
    }
    return true;
}

// The explicit length 3 keeps the NUL among the searched characters; a plain literal would end
// before it.
bool is_path_safe(std::string_view name) {
    // A NUL would cut the name short in every system call, so "..\0x" would
    // reach the parent folder.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace plumora
