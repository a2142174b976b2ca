#include "store/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace plumora {

namespace {

std::error_code last_error() { return {errno, std::system_category()}; }

// How a file system says that a folder cannot be locked this way.
bool folder_cannot_be_locked(int error) {
    return error == EBADF || error == ENOLCK || error == EOPNOTSUPP || error == EINVAL;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder)
    : folder_fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (folder_fd_ < 0) error_ = last_error();
}

FolderLock::~FolderLock() {
    // Closing releases the lock, of either kind.
    if (file_fd_ >= 0) ::close(file_fd_);
    if (folder_fd_ >= 0) ::close(folder_fd_);
}

FolderLock::Outcome FolderLock::try_folder() {
    const int held = folder_flock ? folder_flock(folder_fd_, LOCK_EX | LOCK_NB)
                                  : ::flock(folder_fd_, LOCK_EX | LOCK_NB);
    if (held == 0) return Outcome::Held;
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
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    // A lock of the open file description excludes another lock of this very
    // process too; a kernel without them gets the process-wide kind.
    if (::fcntl(file_fd_, F_OFD_SETLK, &whole) == 0) return Outcome::Held;
    if (errno == EINVAL && ::fcntl(file_fd_, F_SETLK, &whole) == 0) return Outcome::Held;
    if (errno == EAGAIN || errno == EACCES || errno == EINTR) return Outcome::Busy;
    error_ = last_error();
    return Outcome::Failed;
}

FolderLock::Outcome FolderLock::acquire(std::chrono::milliseconds wait) {
    if (folder_fd_ < 0) return Outcome::Failed;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    auto pause = std::chrono::milliseconds(1);
    while (true) {
        const Outcome outcome = use_file_ ? try_lock_file() : try_folder();
        if (outcome != Outcome::Busy) return outcome;
        if (std::chrono::steady_clock::now() >= deadline) return Outcome::Busy;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
}

}  // namespace plumora
