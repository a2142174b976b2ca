// SPDX-License-Identifier: GPL-3.0-or-later
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ended_process.h"
#include "store/json_file.h"
#include "temp_folder.h"

namespace fs = std::filesystem;
namespace json = plumora::json;
using plumora::LoadedJson;

namespace {

// Saves, loads and sets aside JSON files in a temporary folder of each test's own, then looks at
// the bytes, the permissions and the names left behind. The list of names matters as much as the
// content: a save goes through a temporary file that is renamed over the target, and neither
// success nor failure may leave that temporary. Failures are provoked with real file system
// states, such as a folder in the target's place or a limit on file size. The value built here is
// the usual content saved.
json::Value sample() {
    json::Object object;
    object.set("nom", "Zoé");
    object.set("notes", json::Array{15.0, 12});
    return object;
}

// Sorted because a directory is iterated in no specified order; the tests compare the result with
// whole lists.
std::vector<std::string> entries_of(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(JsonFile, SaveWritesTheLayoutAndLoadReadsItBack) {
    TempFolder temp;
    const auto file = temp.path() / "data.json";
    std::string error;
    ASSERT_TRUE(plumora::save_json_file(file, sample(), &error)) << error;
    EXPECT_EQ(read_file(file), json::write(sample()));
    EXPECT_EQ(entries_of(temp.path()), std::vector<std::string>{"data.json"});

    const LoadedJson loaded = plumora::load_json_file(file);
    EXPECT_EQ(loaded.status, LoadedJson::Status::Ok);
    EXPECT_EQ(loaded.value, sample());
}

TEST(JsonFile, SaveReplacesTheOldFileKeepingItsPermissions) {
    TempFolder temp;
    const auto file = temp.path() / "data.json";
    // Longer than the two bytes that replace it, so any tail of the old content would show in the
    // comparison.
    write_file(file, "old content that is longer than the new one, much longer");
    ::chmod(file.c_str(), 0640);
    ASSERT_TRUE(plumora::save_json_file(file, json::Array{}));
    EXPECT_EQ(read_file(file), "[]");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));
    EXPECT_EQ(entries_of(temp.path()), std::vector<std::string>{"data.json"});
}

TEST(JsonFile, ANewFileIsTheOwnersAlone) {
    TempFolder temp;
    const mode_t saved_mask = ::umask(0);  // the mode must not depend on the user's umask
    // The result is kept and asserted only after the umask is put back: a failed ASSERT returns at
    // once and would leave the mask at 0 for the tests that follow.
    const bool saved = plumora::save_json_file(temp.path() / "users.json", sample());
    ::umask(saved_mask);
    ASSERT_TRUE(saved);
    EXPECT_EQ(fs::status(temp.path() / "users.json").permissions(), fs::perms(0600));
}

TEST(JsonFile, SaveRemovesTheStaleTemporariesOfItsFileOnly) {
    TempFolder temp;
    const std::string dead = std::to_string(ended_process());
    // The parent's id names a running process other than this one, so its temporary counts as
    // still in use.
    const std::string running = std::to_string(::getppid());
    const std::vector<std::string> kept = {
        "data.json.tmp." + running + ".4",             // its process may still rename it
        "other.json.tmp." + dead + ".0",               // another file's
        "data.json.tmp.x.0", "data.json.tmp." + dead,  // not of the temporaries' form
    };
    for (const std::string& name : kept) write_file(temp.path() / name, "kept");
    for (const char* n : {".0", ".17"}) write_file(temp.path() / ("data.json.tmp." + dead + n), "stale");

    // The save itself does the sweeping: both stale names must be gone afterwards, whatever their
    // counter, and the four kept ones must remain beside the new file.
    ASSERT_TRUE(plumora::save_json_file(temp.path() / "data.json", sample()));
    std::vector<std::string> expected = kept;
    expected.push_back("data.json");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries_of(temp.path()), expected);
}

TEST(JsonFile, AFilePastTheBoundIsDamagedUnread) {
    TempFolder temp;
    const auto file = temp.path() / "settings.json";
    write_file(file, "[1");
    fs::resize_file(file, json::max_text_bytes + 1);  // sparse: nothing is written to disk
    const LoadedJson loaded = plumora::load_json_file(file);
    EXPECT_EQ(loaded.status, LoadedJson::Status::Damaged);
    // The text "[1" is malformed too and would also give Damaged, so only the message proves that
    // the size was the reason.
    EXPECT_NE(loaded.error.find("trop volumineux"), std::string::npos) << loaded.error;
}

TEST(JsonFile, SaveIntoAFolderThatCannotHoldFilesFails) {
    TempFolder temp;
    write_file(temp.path() / "plain", "x");
    // The parent is a plain file in the first case and absent in the second; a save must neither
    // replace the one nor create the other.
    for (const fs::path& file :
         {temp.path() / "plain" / "data.json", temp.path() / "missing" / "data.json"}) {
        std::string error;
        EXPECT_FALSE(plumora::save_json_file(file, sample(), &error)) << file;
        EXPECT_NE(error.find("dossier"), std::string::npos) << error;
    }
    EXPECT_EQ(read_file(temp.path() / "plain"), "x");
    EXPECT_EQ(entries_of(temp.path()), std::vector<std::string>{"plain"});
}

// The file-size limit makes the write itself fail half-way, as a full disk would.
TEST(JsonFile, AWriteThatFailsHalfWayLeavesTheOldFileIntact) {
    TempFolder temp;
    const auto file = temp.path() / "data.json";
    write_file(file, "{\"old\": true}");
    // A thousand texts of 18 characters make well over 18,000 bytes, far past the limit of 100 set
    // below.
    json::Array big(1000, json::Value("a long enough text"));

    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write return an error that the save can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved;
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Only the soft limit is lowered; the hard one stays, so the process may raise the soft limit
    // again afterwards.
    small.rlim_cur = 100;
    ::setrlimit(RLIMIT_FSIZE, &small);
    std::string error;
    // Checked only once the limit and the signal are restored, so that the test's own output and
    // later tests do not run under them.
    const bool saved_ok = plumora::save_json_file(file, big, &error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, SIG_DFL);

    EXPECT_FALSE(saved_ok);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(read_file(file), "{\"old\": true}");
    EXPECT_EQ(entries_of(temp.path()), std::vector<std::string>{"data.json"});
}

TEST(JsonFile, ARenameThatFailsLeavesTheTargetAndNoTemporary) {
    TempFolder temp;
    const auto target = temp.path() / "data.json";
    // A regular file cannot be renamed over a directory, so the save gets as far as its last step
    // and fails there.
    fs::create_directories(target / "inside");
    std::string error;
    EXPECT_FALSE(plumora::save_json_file(target, sample(), &error));
    EXPECT_NE(error.find("remplacer"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_directory(target / "inside"));
    EXPECT_EQ(entries_of(temp.path()), std::vector<std::string>{"data.json"});
}

TEST(JsonFile, LoadTellsMissingFromDamaged) {
    TempFolder temp;
    EXPECT_EQ(plumora::load_json_file(temp.path() / "none.json").status, LoadedJson::Status::Missing);

    write_file(temp.path() / "bad.json", "{\n  \"a\": 1,\n  oops\n}");
    const LoadedJson bad = plumora::load_json_file(temp.path() / "bad.json");
    EXPECT_EQ(bad.status, LoadedJson::Status::Damaged);
    // Lines and columns count from 1: "oops" stands on the third line after two spaces, hence
    // column 3.
    EXPECT_NE(bad.error.find("ligne 3, colonne 3"), std::string::npos) << bad.error;

    fs::create_directory(temp.path() / "folder.json");
    const LoadedJson folder = plumora::load_json_file(temp.path() / "folder.json");
    // Something stands at the path, so it is not Missing, and no text was read from it that could
    // be Damaged.
    EXPECT_EQ(folder.status, LoadedJson::Status::Unreadable);
    EXPECT_FALSE(folder.error.empty());
}

TEST(JsonFile, MoveAsideNeverOverwritesAnEarlierCopy) {
    TempFolder temp;
    const auto file = temp.path() / "activity.json";
    // Each round recreates the file under the same name, so the second and third moves find
    // earlier copies and must number theirs 2 and 3.
    for (const char* content : {"first", "second", "third"}) {
        write_file(file, content);
        ASSERT_TRUE(plumora::move_aside(file));
    }
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(read_file(temp.path() / "activity.json.damaged"), "first");
    EXPECT_EQ(read_file(temp.path() / "activity.json.damaged.2"), "second");
    EXPECT_EQ(read_file(temp.path() / "activity.json.damaged.3"), "third");
    EXPECT_FALSE(plumora::move_aside(temp.path() / "absent.json"));
}

}  // namespace
