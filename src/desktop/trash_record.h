// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>

namespace plumora {

// After `trashed` went to the desktop's trash under that name, makes the
// .trashinfo record the trash keeps for it name `original` (an entry of the
// same folder) instead, so that restoring it brings it back under its own
// name. The record is the one, in the trash of the home or of the entry's file
// system, whose Path names `trashed` and whose entry is in that trash's files;
// it is replaced atomically and keeps its mode. False, with every record left
// as it was, when no such record is found or it cannot be rewritten.
bool name_original_in_trash_record(const std::filesystem::path& trashed,
                                   const std::filesystem::path& original);

}  // namespace plumora
