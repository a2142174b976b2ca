// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <string_view>

// `plumora --backup FILE` and `plumora --restore FILE`: the administrator's
// whole-folder backup and restore, from a terminal or a scheduled task, with
// no window. Each says what it did on standard output, or why not (in French)
// on standard error, and returns the exit status: 0 done, 1 refused or failed.
int run_backup_command(const std::filesystem::path& data, const std::filesystem::path& archive,
                       std::string_view program_version);
int run_restore_command(const std::filesystem::path& data, const std::filesystem::path& archive);
