// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "store/json.h"
#include "store/private_folder.h"
#include "store/subject_files.h"
#include "store/workspace_files.h"
#include "temp_folder.h"

namespace fs = std::filesystem;
namespace json = plumora::json;

namespace {

// Checks the modes of the folders the store creates or closes, and that files and folders already
// there keep theirs. The parameterised test repeats the creation under two umasks, and the last
// one closes an existing folder. mode_of reads the entry itself, without following a link.
fs::perms mode_of(const fs::path& path) { return fs::symlink_status(path).permissions(); }

// Every folder the program creates is its owner's alone, whatever the umask
// the desktop session hands down.
class FolderModes : public ::testing::TestWithParam<mode_t> {
protected:
    // umask returns the previous mask. It belongs to the whole process, so TearDown must put it
    // back or later tests would run under this one.
    void SetUp() override { saved_ = ::umask(GetParam()); }
    void TearDown() override { ::umask(saved_); }

    TempFolder temp;

private:
    mode_t saved_ = 022;
};

TEST_P(FolderModes, EveryCreatedFolderIsPrivate) {
    const fs::path home = temp.path() / "home";
    fs::create_directory(home);
    // Set explicitly, since the umask does not apply here: the home is 0755 in both runs.
    fs::permissions(home, fs::perms(0755));
    const fs::path user = home / "Documents" / "Plumora" / "user_léa";
    // A false result means no error.
    ASSERT_FALSE(plumora::create_private_folder(user));
    for (const fs::path& folder : {home / "Documents", home / "Documents" / "Plumora", user})
        EXPECT_EQ(mode_of(folder), fs::perms(0700)) << folder;
    EXPECT_EQ(mode_of(home), fs::perms(0755)) << "a folder already there is left alone";

    const plumora::Tile maths{"Maths", "#008a00", 1, 0, 1, 1, {}};
    EXPECT_TRUE(plumora::setup_subject_folders(user, {maths}).empty());
    EXPECT_EQ(mode_of(user / "Maths"), fs::perms(0700));

    const fs::path source = temp.path() / "devoir.txt";
    write_file(source, "travail");
    // Plain creation would give 0644 or 0666 under these two umasks, so 0640 on the copy can only
    // come from the source.
    fs::permissions(source, fs::perms(0640));
    // Only "Maths" was set up above, so the copy has to create "Arts" itself, with the same
    // private mode.
    ASSERT_EQ(plumora::copy_into_folder(source, user / "Arts").status, plumora::CopyResult::Status::Copied);
    EXPECT_EQ(mode_of(user / "Arts"), fs::perms(0700));
    EXPECT_EQ(mode_of(user / "Arts" / "devoir.txt"), fs::perms(0640)) << "an imported file keeps its mode";
}

// std::to_string writes decimal: octal 022 appears as "umask18" and 000 as "umask0".
INSTANTIATE_TEST_SUITE_P(Umasks, FolderModes, ::testing::Values(mode_t{022}, mode_t{000}),
                         [](const auto& info) { return "umask" + std::to_string(info.param); });

TEST(FolderModes, AnOpenDataFolderIsClosedAndItsContentKeepsItsModes) {
    TempFolder temp;
    const fs::path data = temp.path() / "Plumora";
    fs::create_directories(data / "user_léa");
    write_file(data / "settings.json", "{}");
    fs::permissions(data, fs::perms(0755));
    fs::permissions(data / "user_léa", fs::perms(0755));
    fs::permissions(data / "settings.json", fs::perms(0644));

    // Only the folder itself changes. At 0700 it already keeps other users from reaching what lies
    // inside, whatever the inner modes.
    ASSERT_FALSE(plumora::make_folder_private(data));
    EXPECT_EQ(mode_of(data), fs::perms(0700));
    EXPECT_EQ(mode_of(data / "user_léa"), fs::perms(0755));
    EXPECT_EQ(mode_of(data / "settings.json"), fs::perms(0644));

    // Here true means an error: a missing folder is reported, not passed over.
    EXPECT_TRUE(plumora::make_folder_private(temp.path() / "absent"));
}

}  // namespace
