// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/folder_lock.h"

#include <cerrno>
#include <condition_variable>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace plumora {

namespace {

std::error_code last_error() { return {errno, std::system_category()}; }

// How a file system says that a folder cannot be locked this way.
bool folder_cannot_be_locked(int error) {
    return error == EBADF || error == ENOLCK || error == EOPNOTSUPP || error == EINVAL;
}

struct flock whole_file() {
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    return whole;
}

// A lock of the open file description excludes another lock of this very
// process too; a kernel without them gets the process-wide kind.
int lock_file(int fd, bool wait) {
    struct flock whole = whole_file();
    if (::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &whole) == 0) return 0;
    if (errno != EINVAL) return -1;
    return ::fcntl(fd, wait ? F_SETLKW : F_SETLK, &whole);
}

using FlockCall = int (*)(int fd, int operation);

FlockCall flock_call() { return FolderLock::folder_flock ? FolderLock::folder_flock : ::flock; }

// One wait for a lock, shared by the thread blocked in the system and the
// copy that waits for it. Once the copy has given up, the descriptor is the
// thread's: it closes it when its wait ends, and the lock, if it came, goes
// with it.
struct LockWait {
    std::mutex mutex;
    std::condition_variable finished;
    int fd = -1;
    bool use_file = false;
    FlockCall folder_flock = ::flock;
    bool done = false;
    bool abandoned = false;
    int error = 0;
};

void wait_in_system(const std::shared_ptr<LockWait>& wait) {
    int result;
    do {
        result = wait->use_file ? lock_file(wait->fd, true) : wait->folder_flock(wait->fd, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    const int error = result == 0 ? 0 : errno;
    std::unique_lock guard(wait->mutex);
    if (wait->abandoned) {
        guard.unlock();
        ::close(wait->fd);
        return;
    }
    wait->done = true;
    wait->error = error;
    wait->finished.notify_one();
}

}  // namespace

std::optional<FolderIdentity> folder_identity(const std::filesystem::path& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) return std::nullopt;
    return FolderIdentity{info.st_dev, info.st_ino};
}

FolderLock::FolderLock(const std::filesystem::path& folder)
    : folder_fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (folder_fd_ < 0) error_ = last_error();
}

FolderLock::~FolderLock() {
    // Closing releases the lock, of either kind.
    if (file_fd_ >= 0) ::close(file_fd_);
    if (folder_fd_ >= 0) ::close(folder_fd_);
}

std::optional<FolderIdentity> FolderLock::locked_folder() const {
    struct stat info {};
    if (!held_ || ::fstat(folder_fd_, &info) != 0) return std::nullopt;
    return FolderIdentity{info.st_dev, info.st_ino};
}

FolderLock::Outcome FolderLock::try_folder() {
    if (flock_call()(folder_fd_, LOCK_EX | LOCK_NB) == 0) return Outcome::Held;
    if (errno == EWOULDBLOCK || errno == EINTR) return Outcome::Busy;
    if (!folder_cannot_be_locked(errno)) {
        error_ = last_error();
        return Outcome::Failed;
    }
    use_file_ = true;
    return try_lock_file();
}

FolderLock::Outcome FolderLock::try_lock_file() {
    if (file_fd_ < 0) {
        // Never truncated nor replaced: another copy may hold a lock on it now.
        file_fd_ = ::openat(folder_fd_, folder_lock_file, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (file_fd_ < 0) {
            error_ = last_error();
            return Outcome::Failed;
        }
    }
    if (lock_file(file_fd_, false) == 0) return Outcome::Held;
    if (errno == EAGAIN || errno == EACCES || errno == EINTR) return Outcome::Busy;
    error_ = last_error();
    return Outcome::Failed;
}

FolderLock::Outcome FolderLock::wait_for_holder(std::chrono::milliseconds wait) {
    int& fd = use_file_ ? file_fd_ : folder_fd_;
    const auto shared = std::make_shared<LockWait>();
    shared->fd = fd;
    shared->use_file = use_file_;
    shared->folder_flock = flock_call();
    try {
        std::thread(wait_in_system, shared).detach();
    } catch (const std::system_error& failure) {
        error_ = failure.code();
        return Outcome::Failed;
    }
    std::unique_lock guard(shared->mutex);
    if (!shared->finished.wait_for(guard, wait, [&] { return shared->done; })) {
        shared->abandoned = true;
        fd = -1;  // the thread's now
        return Outcome::Busy;
    }
    if (shared->error == 0) return Outcome::Held;
    error_ = {shared->error, std::system_category()};
    return Outcome::Failed;
}

FolderLock::Outcome FolderLock::acquire(std::chrono::milliseconds wait) {
    if (folder_fd_ < 0 || held_) return held_ ? Outcome::Held : Outcome::Failed;
    Outcome outcome = use_file_ ? try_lock_file() : try_folder();
    if (outcome == Outcome::Busy && wait.count() > 0) outcome = wait_for_holder(wait);
    held_ = outcome == Outcome::Held;
    return outcome;
}

}  // namespace plumora
