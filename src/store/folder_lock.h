#pragma once
#include <chrono>
#include <filesystem>
#include <system_error>

namespace plumora {

// The lock file of a folder whose file system cannot lock the folder itself.
inline constexpr const char* folder_lock_file = ".plumora.lock";

// Holds an exclusive lock on a folder for as long as it lives. The lock is an
// flock on the folder itself, so that no file is left behind and the system
// releases it if a holder crashes. Network file systems (NFS, SMB) emulate
// flock with byte-range locks, which need a file opened for writing: there the
// lock is an fcntl lock (of the open file description) on one hidden file of
// the folder, created on first need and never replaced. Every program that
// writes the data folder takes its locks here, so all of them follow the same
// rule on the same file system and exclude each other.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    enum class Outcome { Held, Busy, Failed };
    // Polls rather than blocks, so that a copy that never lets go costs this
    // one a bounded wait instead of a frozen window. Failed sets error().
    Outcome acquire(std::chrono::milliseconds wait);
    const std::error_code& error() const { return error_; }

    // The system's flock on the folder. Tests put here one that fails as on a
    // network file system.
    static inline int (*folder_flock)(int fd, int operation) = nullptr;

private:
    // One attempt; Busy when another holder has it.
    Outcome try_folder();
    Outcome try_lock_file();

    int folder_fd_;
    int file_fd_ = -1;
    bool use_file_ = false;
    std::error_code error_;
};

}  // namespace plumora
