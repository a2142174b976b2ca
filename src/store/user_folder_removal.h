#pragma once
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace plumora {

// A pupil's folder leaves in steps ordered so that an interruption anywhere
// leaves nothing a new account of the same name would take over:
//   1. set_user_folder_aside: one rename of user_<name> to a leftover of the
//      data folder, under the lock that also serialises the account change;
//   2. the account leaves users.json;
//   3. the leftover is removed for good.
// Whatever step 3 could not remove, or never reached, is a leftover that
// erase_leftovers (run at each start) removes once it has stood a minute.

struct SetAside {
    enum class Status { Moved, NoFolder, Failed };
    Status status = Status::NoFolder;
    std::filesystem::path leftover;  // where the folder went, when Moved
    std::string error;               // the French reason, when Failed
};

// Renames the user folder of `user_name` to a free leftover name of `data`.
// NoFolder when nothing of that name is there.
[[nodiscard]] SetAside set_user_folder_aside(const std::filesystem::path& data, std::string_view user_name);

// Gives a leftover its user folder's name again (a step 2 that failed);
// false when that name is taken or the system refuses.
[[nodiscard]] bool put_user_folder_back(const std::filesystem::path& data, const std::filesystem::path& leftover,
                          std::string_view user_name);

// Whether an entry of the data folder is such a leftover.
bool is_leftover_name(std::string_view entry);

// Removes for good every leftover of `data` set aside a minute or more before
// `now`; one French line per entry that stays. A younger one may still be put
// back by the deletion that made it, in another window or program, when its
// account could not be written: a later start erases it.
[[nodiscard]] std::vector<std::string> erase_leftovers(const std::filesystem::path& data,
                                                       std::chrono::system_clock::time_point now);

}  // namespace plumora
