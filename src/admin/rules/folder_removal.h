#pragma once
#include <filesystem>

namespace plumora {

// Removes `folder` and everything in it for good. A symbolic link met on the
// way (the folder itself included) is removed as a link: what it points to,
// inside the folder or out of it, is never entered. Every failure is passed
// over and whatever could not be removed stays on disk.
void remove_folder_for_good(const std::filesystem::path& folder);

}  // namespace plumora
