// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "store/json.h"

namespace plumora {

// A pupil's folder leaves in steps ordered so that an interruption anywhere
// leaves nothing a new account of the same name would take over, and nothing
// of a pupil whose account stays:
//   1. set_user_folder_aside: one rename of user_<name> into a new leftover of
//      the data folder, ".plumora-supprime-<n>-<account>/user_<name>", under
//      the lock that also serialises the account change; the leftover's name
//      carries the account it was set aside for, and the folder keeps its own;
//   2. the account leaves users.json;
//   3. the leftover is removed for good.
// At each start settle_leftovers puts back the folder of an account that still
// stands (a deletion killed before step 2), and erases the rest.

struct SetAside {
    enum class Status { Moved, NoFolder, Failed };
    Status status = Status::NoFolder;
    std::filesystem::path leftover;  // the new entry of the data folder, when Moved
    std::string error;               // the French reason, when Failed
};

// Renames the user folder of `user_name` into a new leftover of `data`.
// `account` is the record whose deletion sets it aside: while that account
// stands, the folder is its own and goes back. Without one, the folder is no
// account's (an old folder found at a new account's name) and is only ever
// erased. NoFolder when nothing of that name is there.
[[nodiscard]] SetAside set_user_folder_aside(const std::filesystem::path& data, std::string_view user_name,
                                             const json::Object* account = nullptr);

// Gives a leftover's folder its name again (a step 2 that failed); false when
// that name is taken or the system refuses.
[[nodiscard]] bool put_user_folder_back(const std::filesystem::path& data,
                                        const std::filesystem::path& leftover, std::string_view user_name);

// Whether an entry of the data folder is such a leftover.
bool is_leftover_name(std::string_view entry);

struct SettledLeftovers {
    std::vector<std::string> put_back;  // the user names whose folder is back in place
    std::vector<std::string> failures;  // one French line per entry that could not be erased
};

// Every leftover of `data` set aside a minute or more before `now` (a younger
// one may still be put back by the deletion that made it, in another window):
// one whose account still stands, the very one it was set aside for, goes
// back to its name when that name is free; one of no standing account is
// removed for good. The accounts are read under their lock, as a deletion
// changes them.
[[nodiscard]] SettledLeftovers settle_leftovers(const std::filesystem::path& data,
                                                std::chrono::system_clock::time_point now);

}  // namespace plumora
