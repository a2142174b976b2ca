// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>
#include <gtest/gtest.h>

#include "store/subject_files.h"
#include "temp_folder.h"

using namespace plumora;
namespace fs = std::filesystem;

// Checks that remove_for_good takes away a whole folder without following symbolic links, whether
// they lie inside it or stand in its place. The tests build a small tree in a TempFolder, ignore
// the call's result and look at what is left on disk.
TEST(FolderRemoval, RemovesEverythingInsideButNothingALinkPointsTo) {
    TempFolder root;
    const fs::path outside = root.path() / "outside";
    fs::create_directories(outside / "kept");
    write_file(outside / "kept" / "work.txt", "x");
    const fs::path user = root.path() / "user_lea";
    fs::create_directories(user / "Maths" / "deep" / "deeper");
    write_file(user / "Maths" / "deep" / "deeper" / "a.pdf", "pdf");
    write_file(user / "notes.json", "[]");
    // Following this link would delete "kept", which lies outside the user's folder.
    fs::create_directory_symlink(outside, user / "Maths" / "link_to_folder");
    fs::create_symlink(outside / "kept" / "work.txt", user / "link_to_file");
    // Its target does not exist, so the link itself must be deleted for the folder to go.
    fs::create_symlink(root.path() / "nowhere", user / "dangling");

    static_cast<void>(remove_for_good(user));  // what stays is checked below
    EXPECT_FALSE(fs::exists(fs::symlink_status(user)));
    EXPECT_EQ(read_file(outside / "kept" / "work.txt"), "x");
}

TEST(FolderRemoval, AUserFolderThatIsALinkLosesOnlyTheLink) {
    TempFolder root;
    const fs::path elsewhere = root.path() / "elsewhere";
    fs::create_directories(elsewhere);
    write_file(elsewhere / "precious.txt", "x");
    const fs::path user = root.path() / "user_lea";
    fs::create_directory_symlink(elsewhere, user);

    static_cast<void>(remove_for_good(user));  // what stays is checked below
    // symlink_status looks at the entry itself; a plain exists would follow a remaining link to
    // its target.
    EXPECT_FALSE(fs::exists(fs::symlink_status(user)));
    EXPECT_EQ(read_file(elsewhere / "precious.txt"), "x");
}

TEST(FolderRemoval, AMissingFolderTouchesNothingAroundIt) {
    TempFolder root;
    static_cast<void>(remove_for_good(root.path() / "user_gone"));  // what stays is checked below
    EXPECT_TRUE(fs::exists(root.path()));
}
