// SPDX-License-Identifier: GPL-3.0-or-later
#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "store/folder_lock.h"
#include "store/shared_file.h"
#include "temp_folder.h"

namespace fs = std::filesystem;
namespace json = plumora::json;
using plumora::ChangeResult;
using plumora::FolderLock;
using Outcome = FolderLock::Outcome;

namespace {

// Bounds the attempts that are expected to end in Busy, so a test that has to wait out a held lock
// loses only 50 ms.
constexpr std::chrono::milliseconds short_wait{50};

// A folder lock that fails as it does on a network file system, with the
// error each kind of server gives.
int failing_error = 0;
// Has the shape of flock() and reports failure the same way, -1 with errno set. The error is read
// at each call, so failing_error has to be set before acquire() runs.
int network_flock(int, int) {
    errno = failing_error;
    return -1;
}

// The parameter is the errno that locking the folder gives. The hook is static, shared by every
// FolderLock in the process, so TearDown puts it back to null; otherwise later tests would go on
// seeing the failure.
class NetworkHome : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        failing_error = GetParam();
        FolderLock::folder_flock = network_flock;
    }
    void TearDown() override { FolderLock::folder_flock = nullptr; }

    TempFolder temp;
};

TEST_P(NetworkHome, TheLockFileTakesOverAndTwoHoldersStillExcludeEachOther) {
    {
        // The inner block matters: first and second are destroyed at its end, which releases the
        // lock and lets a third holder succeed below.
        FolderLock first(temp.path());
        ASSERT_EQ(first.acquire(short_wait), Outcome::Held) << first.error().message();
        const fs::path file = temp.path() / plumora::folder_lock_file;
        // symlink_status does not follow links, so a symbolic link under that name would fail here
        // even if it led to a regular file.
        ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        EXPECT_EQ(fs::status(file).permissions(), fs::perms(0600));
        // Both holders live in one process, so the exclusion has to work between two FolderLock
        // objects and not just between two processes.
        FolderLock second(temp.path());
        EXPECT_EQ(second.acquire(short_wait), Outcome::Busy);
    }
    FolderLock after(temp.path());
    EXPECT_EQ(after.acquire(short_wait), Outcome::Held);
}

// Each error runs every TEST_P of the fixture, including the two-process one further down. The
// number goes into the test name: EBADF, 9 on Linux, gives "errno9".
INSTANTIATE_TEST_SUITE_P(Errors, NetworkHome, ::testing::Values(EBADF, ENOLCK, EOPNOTSUPP, EINVAL),
                         [](const auto& info) { return "errno" + std::to_string(info.param); });

TEST(FolderLockFailure, AnyOtherErrorFailsWithoutALockFile) {
    TempFolder temp;
    failing_error = EIO;
    FolderLock::folder_flock = network_flock;
    FolderLock lock(temp.path());
    EXPECT_EQ(lock.acquire(short_wait), Outcome::Failed);
    // Reset before the checks, since this test has no fixture to do it. The error is still
    // readable afterwards because the lock object keeps it.
    FolderLock::folder_flock = nullptr;
    EXPECT_EQ(lock.error().value(), EIO);
    EXPECT_FALSE(fs::exists(temp.path() / plumora::folder_lock_file));
}

TEST(FolderLockFailure, WhereTheFolderCanBeLockedNoFileIsMade) {
    TempFolder temp;
    FolderLock lock(temp.path());
    EXPECT_EQ(lock.acquire(short_wait), Outcome::Held);
    // Checked while the lock is still held, so a file that existed only for the duration of the
    // lock would be seen too.
    EXPECT_TRUE(fs::is_empty(temp.path()));
}

// Two processes, as two copies of Plumora (or Plumora and plumora-passwd) on
// a network home: while the child changes the file, the parent finds it busy,
// and the lock file is the same file for both, before and after.
TEST_P(NetworkHome, TwoProcessesChangingOneFileExcludeEachOther) {
    const fs::path file = temp.path() / "settings.json";
    const plumora::SharedFile settings{file, json::Value(json::Object()), {}, plumora::WhenDamaged::Refuse};
    int holding[2], release[2];
    ASSERT_EQ(::pipe(holding), 0);
    ASSERT_EQ(::pipe(release), 0);
    // The pipes and the flock hook are set up before the fork, so the child inherits both and
    // meets the same failing folder lock as the parent.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The callback runs with the lock held. It writes one byte to say so, then blocks in
        // read() until the parent answers, which keeps the lock held for as long as the parent
        // needs. _exit then leaves without running the parent's test teardown or removing the
        // shared temporary folder.
        const ChangeResult result = plumora::change_shared_file(settings, [&](json::Value& content) {
            content.as_object()->set("language", "English");
            char byte = 1;
            (void)!::write(holding[1], &byte, 1);
            (void)!::read(release[0], &byte, 1);  // the parent tries meanwhile
            return plumora::ChangeVerdict::write();
        });
        ::_exit(result.status == ChangeResult::Status::Written ? 0 : 1);
    }
    char byte = 0;
    // Returns once the child is inside its callback, so no sleep is needed to know that the lock
    // is taken.
    ASSERT_EQ(::read(holding[0], &byte, 1), 1);
    struct stat lock_before {};
    ASSERT_EQ(::stat((temp.path() / plumora::folder_lock_file).c_str(), &lock_before), 0);
    const auto add_remember = [](json::Value& content) {
        content.as_object()->set("remember_me", true);
        return plumora::ChangeVerdict::write();
    };
    // The child cannot let go before the byte sent below, so this attempt must run out its 50 ms.
    EXPECT_EQ(plumora::change_shared_file(settings, add_remember, short_wait).status,
              ChangeResult::Status::Busy);
    ASSERT_EQ(::write(release[1], &byte, 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    EXPECT_EQ(plumora::change_shared_file(settings, add_remember).status, ChangeResult::Status::Written);
    // Both keys are there: the second change was applied to what the child had saved, not to the
    // empty starting object.
    EXPECT_EQ(read_file(file), "{\n  \"language\": \"English\",\n  \"remember_me\": true\n}");
    struct stat lock_after {};
    ASSERT_EQ(::stat((temp.path() / plumora::folder_lock_file).c_str(), &lock_after), 0);
    // The same inode means that the lock file was not deleted and made again. With a replaced
    // file, two processes could each lock a different inode and both believe they hold the folder.
    EXPECT_EQ(lock_after.st_ino, lock_before.st_ino);
    for (int fd : {holding[0], holding[1], release[0], release[1]}) ::close(fd);
}

// A copy that saves without a pause between two saves, as a busy window or a
// script may, each save holding the lock a moment, never starves another:
// each of the other's changes gets its turn.
class AgainstARelocker : public ::testing::TestWithParam<bool> {
protected:
    // True runs the test through the lock file, false leaves the hook null so that the folder
    // itself is locked.
    void SetUp() override {
        if (GetParam()) {
            failing_error = EOPNOTSUPP;
            FolderLock::folder_flock = network_flock;
        }
    }
    void TearDown() override { FolderLock::folder_flock = nullptr; }

    TempFolder temp;
};

TEST_P(AgainstARelocker, EveryWaiterGetsTheLock) {
    const plumora::SharedFile counter{
        temp.path() / "compteur.json", json::Value(json::Array()), {}, plumora::WhenDamaged::Refuse};
    int started[2];
    ASSERT_EQ(::pipe(started), 0);
    const pid_t relocker = ::fork();
    ASSERT_GE(relocker, 0);
    if (relocker == 0) {
        // This loop has no exit; the child runs until the parent kills it.
        for (bool first = true;; first = false) {
            static_cast<void>(plumora::change_shared_file(counter, [&](json::Value& content) {
                // Signals once, from inside the first save, so the parent's first round starts
                // against a lock already held.
                if (first) (void)!::write(started[1], "1", 1);
                ::usleep(2000);  // a save of some size
                content.as_array()->push_back(json::Value("autre"));
                // Keeps the array at 50 entries: the push makes 51, then the oldest goes. The file
                // stops growing, so late saves cost about as much as early ones.
                if (content.as_array()->size() > 50) content.as_array()->erase(content.as_array()->begin());
                return plumora::ChangeVerdict::write();
            }));
        }
    }
    char byte = 0;
    ASSERT_EQ(::read(started[0], &byte, 1), 1);
    // Counted from the results and not from the file, because the trimming above may already have
    // dropped some of these entries.
    int written = 0;
    for (int round = 0; round < 20; ++round) {
        const ChangeResult result = plumora::change_shared_file(counter, [](json::Value& content) {
            content.as_array()->push_back(json::Value("moi"));
            return plumora::ChangeVerdict::write();
        });
        if (result.status == ChangeResult::Status::Written) ++written;
    }
    ::kill(relocker, SIGKILL);
    ::waitpid(relocker, nullptr, 0);
    ::close(started[0]);
    ::close(started[1]);
    // A single round that ends in anything but Written, such as Busy after the default wait, fails
    // the test.
    EXPECT_EQ(written, 20);
}

INSTANTIATE_TEST_SUITE_P(Homes, AgainstARelocker, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "NetworkHome" : "LocalHome"; });

}  // namespace
