/*
 * Tells whether a path lies in a folder by resolving both and comparing them component by
 * component.
 */
#include "workspace/rules/export_target.h"

#include <algorithm>
#include <system_error>

namespace plumora {

namespace {

std::filesystem::path resolved(const std::filesystem::path& path) {
    std::error_code failed;
    std::filesystem::path absolute = std::filesystem::absolute(path, failed);
    if (failed) absolute = path;
    // Accepts a file that does not exist yet; on an error the unresolved absolute path is used.
    std::filesystem::path real = std::filesystem::weakly_canonical(absolute, failed);
    return (failed ? absolute : real).lexically_normal();
}

}  // namespace

bool is_inside_folder(const std::filesystem::path& target, const std::filesystem::path& folder) {
    const std::filesystem::path file = resolved(target);
    std::filesystem::path base = resolved(folder);
    if (base.has_filename() == false) base = base.parent_path();  // a trailing separator
    // Comparing whole components keeps "/data2/x" out of "/data". The folder itself counts as
    // inside.
    const auto [base_end, file_part] = std::mismatch(base.begin(), base.end(), file.begin(), file.end());
    return base_end == base.end();
}

}  // namespace plumora
