// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>
#include <gtest/gtest.h>

#include "store/paths.h"
#include "temp_folder.h"

namespace {

// Tests the path helpers: which names may serve as a single path component, how the data, user and
// home folders are formed, and whether a path lies inside a folder. The name and folder tests need
// no files, while the last test builds a real tree with a symbolic link, since links can be
// resolved only where they exist.
TEST(Paths, PathSafeNames) {
    const struct {
        // A std::string with an explicit length keeps the null inside the last name; as a C string
        // it would be cut down to "..".
        std::string name;
        bool safe;
    } cases[] = {
        {"Maths", true},  {"Géographie", true},
        {"a.b", true},    {"...", true},
        {" ", true},      {".hidden", true},
        {"", false},      {".", false},
        {"..", false},    {"a/b", false},
        {"/", false},     {"a\\b", false},
        {"..\\x", false}, {std::string("..\0x", 4), false},
    };
    for (const auto& c : cases) EXPECT_EQ(plumora::is_path_safe(c.name), c.safe) << c.name;
}

TEST(Paths, FoldersAreBuiltLiterally) {
    const auto data = plumora::data_folder("/home/zoé");
    EXPECT_EQ(data, std::filesystem::path("/home/zoé/Documents/Plumora"));
    EXPECT_EQ(plumora::user_folder(data, "Élodie B"), data / "user_Élodie B");
}

TEST(Paths, HomeComesFromTheEnvironmentFirst) {
    const char* saved = std::getenv("HOME");
    // Copied at once, because the setenv below may invalidate the pointer getenv returned. The
    // pointer itself then only tells whether HOME was set.
    const std::string restore = saved ? saved : "";
    ::setenv("HOME", "/tmp/somewhere else", 1);
    EXPECT_EQ(plumora::home_folder(), std::filesystem::path("/tmp/somewhere else"));
    ::unsetenv("HOME");
    EXPECT_FALSE(plumora::home_folder().empty());  // the password database knows it
    if (saved) ::setenv("HOME", restore.c_str(), 1);
}

}  // namespace

namespace {

TEST(Paths, WhatLiesInsideAFolderOnceLinksAndDotsAreResolved) {
    TempFolder temp;
    const std::filesystem::path data = temp.path() / "Documents" / "Plumora";
    std::filesystem::create_directories(data / "user_lea");
    std::filesystem::create_directory_symlink(data, temp.path() / "raccourci");
    // "pas-encore" does not exist, so a path need not be there to be judged. "Plumora2" begins
    // with the folder's text yet lies outside: whole components count, not a string prefix.
    const struct {
        std::filesystem::path path;
        bool inside;
    } cases[] = {
        {data / "users.json", true},
        {data / "user_lea" / "notes.json", true},
        {data / "user_lea" / "pas-encore" / "x.csv", true},
        {data, true},
        {temp.path() / "raccourci" / "users.json", true},
        {temp.path() / "Documents" / "." / "Plumora" / "settings.json", true},
        {data / ".." / "notes.csv", false},
        {temp.path() / "Documents" / "Plumora2" / "users.json", false},
        {temp.path() / "Documents" / "notes.csv", false},
        {temp.path() / "notes.csv", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plumora::is_inside_folder(data, c.path), c.inside) << c.path;
        // A slash after the folder must not change the answer.
        EXPECT_EQ(plumora::is_inside_folder(data.string() + "/", c.path), c.inside) << c.path;
    }
}

}  // namespace
