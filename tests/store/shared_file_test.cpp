// SPDX-License-Identifier: GPL-3.0-or-later
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <set>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "store/shared_file.h"
#include "temp_folder.h"

namespace fs = std::filesystem;
namespace json = plumora::json;
using plumora::ChangeResult;
using plumora::ChangeVerdict;
using plumora::SharedFile;
using plumora::WhenDamaged;
using Status = ChangeResult::Status;
using namespace std::chrono_literals;

namespace {

// Shape check given to SharedFile: nullopt accepts the value, any text is the reason for refusing
// it. `{}` parses as JSON but is refused here, which is how the tests get a file that is damaged
// without being malformed.
std::optional<std::string> must_be_array(const json::Value& value) {
    if (value.as_array()) return std::nullopt;
    return "pas une liste";
}

// The empty array is the content a change starts from when there is no file yet, so append() gives
// a one-element list on the first write.
SharedFile list_file(const fs::path& file, WhenDamaged when_damaged = WhenDamaged::Refuse) {
    return {file, json::Value(json::Array()), must_be_array, when_damaged};
}

// The element is captured by value because the returned change runs after this function has ended.
// The array pointer is used unchecked: list_file() supplies both an array as the starting value
// and a check that refuses anything else.
plumora::FileChange append(json::Value element) {
    return [element](json::Value& content) {
        content.as_array()->push_back(element);
        return ChangeVerdict::write();
    };
}

// A set makes the comparison independent of directory order, and any stray lock or temporary file
// shows up as an extra name.
std::set<std::string> entries_of(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

// A child process that holds the folder's lock until it is killed.
pid_t hold_lock(const fs::path& folder) {
    // The pipe tells the parent when the lock is held. The child writes its byte after flock
    // returns, and the parent blocks on the read until then. Without this the test could attempt
    // its change before the child had the lock.
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        // The lock lives as long as this descriptor, which the child never closes. Killing the
        // child makes the kernel close it and release the lock.
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        ::flock(fd, LOCK_EX);
        const char byte = 'x';
        (void)!::write(ready[1], &byte, 1);
        while (true) ::pause();
    }
    // The value read does not matter, only its arrival.
    char byte;
    (void)!::read(ready[0], &byte, 1);
    ::close(ready[0]);
    ::close(ready[1]);
    // The caller has to kill and reap this process, since it never exits by itself.
    return child;
}

TEST(SharedFile, AChangeIsAppliedToTheFileAsItIsNowAndWrittenInTheLayout) {
    TempFolder temp;
    const auto file = temp.path() / "list.json";
    // Another copy wrote this after we last looked: our change keeps it.
    write_file(file, "[\"autre\"]");
    const ChangeResult result = plumora::change_shared_file(list_file(file), append("nous"));
    ASSERT_EQ(result.status, Status::Written) << result.error;
    const json::Value expected(json::Array{"autre", "nous"});
    EXPECT_EQ(result.value, expected);
    EXPECT_EQ(read_file(file), json::write(expected));
    // The lock is on the folder itself: no lock file is left beside the data.
    EXPECT_EQ(entries_of(temp.path()), std::set<std::string>{"list.json"});
}

TEST(SharedFile, VerdictsThatDoNotWriteLeaveTheFileAlone) {
    TempFolder temp;
    const auto file = temp.path() / "list.json";
    // The file does not exist here, so the change is handed the empty starting list and the result
    // reports that list, though nothing is written.
    const ChangeResult kept =
        plumora::change_shared_file(list_file(file), [](json::Value&) { return ChangeVerdict::keep(); });
    EXPECT_EQ(kept.status, Status::Kept);
    EXPECT_EQ(kept.value, json::Value(json::Array()));
    EXPECT_FALSE(fs::exists(file));  // a missing file stays missing

    write_file(file, "[1]");
    const ChangeResult refused = plumora::change_shared_file(
        list_file(file), [](json::Value&) { return ChangeVerdict::refuse("déjà pris"); });
    EXPECT_EQ(refused.status, Status::Refused);
    EXPECT_EQ(refused.error, "déjà pris");
    // A refusal still returns the content that was read, so a caller can show the current state
    // without a second read.
    EXPECT_EQ(refused.value, json::Value(json::Array{1}));
    EXPECT_EQ(read_file(file), "[1]");
}

TEST(SharedFile, ADamagedFileIsRefusedOrMovedAsideNeverOverwritten) {
    struct Case {
        const char* content;
        WhenDamaged when_damaged;
    };
    // `[1,` fails to parse and `{}` parses but fails must_be_array. Each is tried under both
    // policies, which gives four cases.
    for (const Case& c : {Case{"[1,", WhenDamaged::Refuse}, Case{"{}", WhenDamaged::Refuse},
                          Case{"[1,", WhenDamaged::MoveAside}, Case{"{}", WhenDamaged::MoveAside}}) {
        SCOPED_TRACE(c.content);
        // A new folder for each case keeps a list.json.damaged from one case out of the next.
        TempFolder temp;
        const auto file = temp.path() / "list.json";
        write_file(file, c.content);
        const ChangeResult result = plumora::change_shared_file(list_file(file, c.when_damaged), append(7));
        if (c.when_damaged == WhenDamaged::Refuse) {
            EXPECT_EQ(result.status, Status::Damaged);
            EXPECT_FALSE(result.error.empty());
            EXPECT_EQ(read_file(file), c.content);
        } else {
            EXPECT_EQ(result.status, Status::Written);
            EXPECT_TRUE(result.moved_aside);
            EXPECT_EQ(read_file(temp.path() / "list.json.damaged"), c.content);
            // Once the damaged file is moved aside, the change starts from the empty list, so
            // appending 7 gives `[7]` with nothing salvaged from the old text.
            EXPECT_EQ(read_file(file), json::write(json::Array{7}));
        }
    }
}

TEST(SharedFile, AFileThatCannotBeReadIsNeitherDamagedNorReplaced) {
    TempFolder temp;
    // Whoever runs the test, a folder where the file should be cannot be read as one.
    const auto file = temp.path() / "list.json";
    fs::create_directory(file);
    // MoveAside is the policy that would rename a damaged file, so using it here shows that a
    // failed read is not taken for damage.
    const ChangeResult result =
        plumora::change_shared_file(list_file(file, WhenDamaged::MoveAside), append(2));
    EXPECT_EQ(result.status, Status::Unreadable);
    EXPECT_FALSE(result.error.empty());
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_FALSE(fs::exists(temp.path() / "list.json.damaged"));
}

TEST(SharedFile, InterleavedChangesFromSeveralProcessesAreAllKept) {
    TempFolder temp;
    const auto file = temp.path() / "list.json";
    // 6 processes × 50 changes give 300 distinct strings, from "0:0" to "5:49". If two processes
    // read the same state and both wrote, one entry would vanish and the count at the end would
    // fall short.
    constexpr int processes = 6, changes_each = 50;
    std::vector<pid_t> children;
    for (int p = 0; p < processes; ++p) {
        const pid_t child = ::fork();
        if (child == 0) {
            // The child reports through its exit status because a failed expectation recorded in
            // its own memory would not reach the parent. The count is at most 50, which fits the
            // eight bits that waitpid passes on.
            int failures = 0;
            for (int i = 0; i < changes_each; ++i) {
                // The long wait lets a process queue behind the five others instead of giving up
                // as Busy.
                const auto result = plumora::change_shared_file(
                    list_file(file), append(std::to_string(p) + ":" + std::to_string(i)), 10s);
                failures += result.status != Status::Written;
            }
            ::_exit(failures);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a change failed";
    }
    const std::string text = read_file(file);
    const std::optional<json::Value> value = json::parse(text);
    ASSERT_TRUE(value && value->as_array());
    // Writing the parsed value again must give the same bytes, which shows that the last writer
    // left a complete file in the standard layout.
    EXPECT_EQ(text, json::write(*value));
    std::set<std::string> seen;
    for (const json::Value& element : *value->as_array()) seen.insert(*element.as_string());
    EXPECT_EQ(seen.size(), std::size_t(processes * changes_each));
    EXPECT_EQ(entries_of(temp.path()), std::set<std::string>{"list.json"});
}

TEST(SharedFile, AHeldLockMakesTheChangeWaitThenFailAndAKilledHolderFreesIt) {
    TempFolder temp;
    const auto file = temp.path() / "list.json";
    write_file(file, "[]");
    const pid_t holder = hold_lock(temp.path());
    // This has to stop the test on -1: kill() with a pid of -1 signals every process the user is
    // allowed to signal.
    ASSERT_GT(holder, 0);

    // The steady clock is unaffected by changes to the system time, so the lower bound on the wait
    // holds.
    const auto started = std::chrono::steady_clock::now();
    const ChangeResult busy = plumora::change_shared_file(list_file(file), append(1), 300ms);
    EXPECT_GE(std::chrono::steady_clock::now() - started, 300ms);
    EXPECT_EQ(busy.status, Status::Busy);
    EXPECT_NE(busy.error.find("fichier occupé"), std::string::npos) << busy.error;
    EXPECT_EQ(read_file(file), "[]");

    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    // The holder has been reaped by now, so its lock is gone and the same 300 ms that ended in
    // Busy is enough.
    EXPECT_EQ(plumora::change_shared_file(list_file(file), append(1), 300ms).status, Status::Written);
}

TEST(SharedFile, AMissingFolderIsAFailureNotACreation) {
    TempFolder temp;
    // The folder itself is missing, not just the file. A missing file counts as an empty list, but
    // a missing folder must be reported and not created.
    const auto file = temp.path() / "gone" / "list.json";
    const ChangeResult result = plumora::change_shared_file(list_file(file), append(1));
    EXPECT_EQ(result.status, Status::Failed);
    EXPECT_FALSE(result.error.empty());
    EXPECT_FALSE(fs::exists(temp.path() / "gone"));
}

}  // namespace
