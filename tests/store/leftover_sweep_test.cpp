// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <charconv>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "ended_process.h"
#include "store/backup_restore.h"
#include "store/process_ended.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> entries_of(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// "left.<pid>": a leftover; any other name is none of this sweep's.
std::optional<pid_t> left_owner(std::string_view entry) {
    if (!entry.starts_with("left.")) return std::nullopt;
    entry.remove_prefix(5);
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), pid);
    if (error != std::errc() || end != entry.data() + entry.size() || pid <= 0) return std::nullopt;
    return pid;
}

}  // namespace

TEST(LeftoverSweep, OnlyTheLeftoversOfEndedProcessesAreCleanedUp) {
    TempFolder temp;
    const std::string dead = std::to_string(ended_process());
    const std::vector<std::string> kept = {
        "left." + std::to_string(::getpid()),  // this process runs
        "left.x" + dead,                       // no process can be read from it
        "other." + dead,                       // not a leftover at all
    };
    for (const std::string& name : kept) write_file(temp.path() / name, "kept");
    write_file(temp.path() / ("left." + dead), "stale");

    std::vector<std::string> cleaned;
    plumora::sweep_leftovers_of_ended_processes(temp.path(), left_owner, [&](const fs::path& entry) {
        cleaned.push_back(entry.filename());
        fs::remove(entry);
    });
    EXPECT_EQ(cleaned, std::vector<std::string>{"left." + dead});
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries_of(temp.path()), expected);
}

// A restore holder whose name gives no process may be a restore under way in
// a copy that names its holders otherwise: its copy is neither moved nor removed.
TEST(LeftoverSweep, ARestoreHolderOfUnknownOwnerIsLeftAlone) {
    TempFolder temp;
    const fs::path holder = temp.path() / ".plumora-restauration-sans-numero";
    fs::create_directories(holder / "user_bob");
    write_file(holder / "user_bob" / "notes.json", "[]");
    const fs::path ended = temp.path() / (".plumora-restauration-" + std::to_string(ended_process()) + "-7");
    fs::create_directories(ended / "user_zoe");

    // Nothing stands in user_zoe's place, so nothing is discarded.
    plumora::finish_interrupted_restores(temp.path(), [](const fs::path&, std::string&) { return false; });
    EXPECT_EQ(read_file(holder / "user_bob" / "notes.json"), "[]");
    EXPECT_FALSE(fs::exists(temp.path() / "user_bob"));
    // The ended restore's copy takes the place of the folder it replaced.
    EXPECT_FALSE(fs::exists(ended));
    EXPECT_TRUE(fs::is_directory(temp.path() / "user_zoe"));
}
