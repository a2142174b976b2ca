// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <system_error>

namespace plumora {

// Creates `folder` and every missing folder above it for their owner alone
// (mode 0700, whatever the umask): pupils' folders hold their work and the
// password hashes. Folders already there are left as they are.
[[nodiscard]] std::error_code create_private_folder(const std::filesystem::path& folder);

// The same for `folder` alone: its parent must already be there.
[[nodiscard]] std::error_code create_one_private_folder(const std::filesystem::path& folder);

// Takes away what others may do in an existing `folder` (the data folder of
// an older version, made 0755), bringing it to 0700; what it holds keeps its
// modes. A folder that already is the owner's alone is not touched.
[[nodiscard]] std::error_code make_folder_private(const std::filesystem::path& folder);

}  // namespace plumora
