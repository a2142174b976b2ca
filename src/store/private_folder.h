#pragma once
#include <filesystem>
#include <system_error>

namespace plumora {

// Creates `folder` for its owner alone (mode 0700), and any missing parent
// with the usual mode. A folder already there is left as it is.
std::error_code create_private_folder(const std::filesystem::path& folder);

}  // namespace plumora
