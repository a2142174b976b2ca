// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <sys/types.h>

namespace plumora {

// Whether the process that named a leftover after itself (a temporary save, an
// import copy, a restore under way) runs no more, so that its leftover may be
// cleaned up. A number the system has since given to a new process counts as
// running: the leftover then waits for a later look.
bool process_has_ended(pid_t process);

// The process a folder entry names as its writer; nothing when the entry is
// not such a leftover, or when its name gives no process that can be read.
using LeftoverOwner = std::function<std::optional<pid_t>(std::string_view entry)>;

// Hands `clean_up` every entry of `folder` that `owner` reads as the leftover
// of a process that has ended. An entry whose process cannot be read is left
// alone, as though its writer still ran: another running copy (perhaps of an
// older Plumora) may still be writing it, and a leftover kept costs only room.
void sweep_leftovers_of_ended_processes(const std::filesystem::path& folder, const LeftoverOwner& owner,
                                        const std::function<void(const std::filesystem::path&)>& clean_up);

}  // namespace plumora
