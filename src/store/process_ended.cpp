// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/process_ended.h"

#include <cerrno>
#include <csignal>
#include <string>
#include <vector>

namespace plumora {

bool process_has_ended(pid_t process) { return ::kill(process, 0) != 0 && errno == ESRCH; }

void sweep_leftovers_of_ended_processes(const std::filesystem::path& folder, const LeftoverOwner& owner,
                                        const std::function<void(const std::filesystem::path&)>& clean_up) {
    // Gathered first: cleaning up may add entries to the folder (a restore
    // puts its copy back beside the holder), which the listing must not meet.
    std::vector<std::filesystem::path> ended;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::optional<pid_t> writer = owner(it->path().filename().native());
        if (writer && process_has_ended(*writer)) ended.push_back(it->path());
    }
    for (const std::filesystem::path& entry : ended) clean_up(entry);
}

}  // namespace plumora
