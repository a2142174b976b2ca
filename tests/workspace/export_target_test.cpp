/*
 * Builds a real data folder in a temporary directory and checks which export targets count as
 * inside it. The targets reach it through a symbolic link, "..", and folders that do not exist
 * yet, while "Plumora2" shares only a name prefix and must stay outside.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "workspace/rules/export_target.h"

using namespace plumora;
namespace fs = std::filesystem;

TEST(ExportTarget, NoSpellingOfAPathInsideTheDataFolderSlipsPast) {
    std::string pattern = (fs::temp_directory_path() / "plumora-export-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so pattern holds the real path only after this
    // call.
    ASSERT_TRUE(mkdtemp(pattern.data()));
    const fs::path home = pattern;
    const fs::path data = home / "Documents" / "Plumora";
    fs::create_directories(data / "user_lea");
    fs::create_directory_symlink(data, home / "raccourci");

    const struct {
        fs::path target;
        bool inside;
    } cases[] = {
        {data / "notes.png", true},
        {data / "user_lea" / "Maths" / "pas encore là" / "notes.png", true},
        {home / "raccourci" / "notes.png", true},
        {home / "Documents" / "autre" / ".." / "Plumora" / "notes.png", true},
        {data, true},
        {home / "notes.png", false},
        {home / "Documents" / "notes.png", false},
        {home / "Documents" / "Plumora2" / "notes.png", false},
        {data / ".." / "notes.png", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(is_inside_folder(c.target, data), c.inside) << c.target;
        // A trailing slash on the folder must not change the answer.
        EXPECT_EQ(is_inside_folder(c.target, data.string() + "/"), c.inside) << c.target;
    }
    fs::remove_all(home);
}
