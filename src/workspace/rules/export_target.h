#pragma once
#include <filesystem>

namespace plumora {

// Whether writing `target` would put a file inside `folder` (the data folder):
// both are compared once links and "." or ".." are resolved, as far as they
// exist, so no spelling of the path slips past. An export never goes there:
// the folder is the program's own, and other running copies rewrite it.
bool is_inside_folder(const std::filesystem::path& target, const std::filesystem::path& folder);

}  // namespace plumora
