// SPDX-License-Identifier: GPL-3.0-or-later
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "folder_snapshot.h"
#include "store/user_folder_check.h"
#include "temp_folder.h"

namespace fs = std::filesystem;
using plumora::UserFolderCheck;

namespace {

// Runs check_user_folder() on one kind of entry at a time: a folder, nothing, a link, a file or a
// fifo. Each Case brings a function that puts the entry in a new data folder, then the status and
// part of the reason expected. A second folder outside is recorded before the check and compared
// after it, which shows that the check changed nothing through a link.
struct Case {
    const char* what;
    // Puts the entry at `entry`; `outside` is a pupil's folder beyond the data folder.
    std::function<void(const fs::path& entry, const fs::path& outside)> make;
    UserFolderCheck::Status status;
    const char* reason;  // a part of the French reason, when refused
};

class UserFolderCheckTest : public ::testing::TestWithParam<Case> {};

TEST_P(UserFolderCheckTest, TellsWhatStandsThereWithoutFollowingIt) {
    TempFolder temp;
    const fs::path data = temp.path() / "Plumora", outside = temp.path() / "ailleurs",
                   entry = data / "user_lea";
    fs::create_directories(data);
    fs::create_directories(outside / "Maths");
    write_file(outside / "config.json", "[]");
    GetParam().make(entry, outside);
    const FolderSnapshot before = snapshot(outside);

    const UserFolderCheck check = plumora::check_user_folder(entry);
    EXPECT_EQ(check.status, GetParam().status);
    // An empty part is found at position 0 of any string, so the cases not refused set no
    // condition on the reason.
    EXPECT_NE(check.reason.find(GetParam().reason), std::string::npos) << check.reason;
    EXPECT_EQ(snapshot(outside), before);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, UserFolderCheckTest,
    ::testing::Values(
        Case{"Folder", [](const fs::path& entry, const fs::path&) { fs::create_directory(entry); },
             UserFolderCheck::Status::Folder, ""},
        Case{"Nothing", [](const fs::path&, const fs::path&) {}, UserFolderCheck::Status::Missing, ""},
        Case{"LinkToAFolderOutside",
             [](const fs::path& entry, const fs::path& outside) {
                 // Following this link would find a real folder and answer Folder.
                 fs::create_directory_symlink(outside, entry);
             },
             UserFolderCheck::Status::Refused, "lien symbolique"},
        Case{"DanglingLink",
             [](const fs::path& entry, const fs::path& outside) {
                 // Nothing exists at the target, so following the link would answer Missing
                 // instead of Refused.
                 fs::create_symlink(outside / "personne", entry);
             },
             UserFolderCheck::Status::Refused, "lien symbolique"},
        Case{"RegularFile", [](const fs::path& entry, const fs::path&) { write_file(entry, "x"); },
             UserFolderCheck::Status::Refused, "pas un dossier"},
        Case{"Fifo", [](const fs::path& entry, const fs::path&) { ::mkfifo(entry.c_str(), 0600); },
             UserFolderCheck::Status::Refused, "pas un dossier"}),
    [](const auto& info) { return info.param.what; });

}  // namespace
