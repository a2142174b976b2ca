// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <chrono>
#include <filesystem>
#include <optional>
#include <sys/types.h>
#include <system_error>

namespace plumora {

// The lock file of a folder whose file system cannot lock the folder itself.
inline constexpr const char* folder_lock_file = ".plumora.lock";

// Which folder an open descriptor or a path stands for: two paths name the
// same folder only while they lead to the same one on disk.
struct FolderIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FolderIdentity&) const = default;
};
// Nothing when there is nothing at `folder` (links followed).
std::optional<FolderIdentity> folder_identity(const std::filesystem::path& folder);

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
    // Waits in the system's own queue of the lock, on a thread of its own, so
    // that the lock comes as soon as its holder lets go even when the holder
    // takes it again at once; after `wait` the thread is left to drop it and
    // this copy finds the folder Busy, never frozen by a copy that does not
    // let go. Failed sets error(). One call per lock.
    Outcome acquire(std::chrono::milliseconds wait);
    const std::error_code& error() const { return error_; }

    // The folder the lock was taken on, where it then was: nothing unless Held.
    std::optional<FolderIdentity> locked_folder() const;

    // The system's flock on the folder. Tests put here one that fails as on a
    // network file system.
    static inline int (*folder_flock)(int fd, int operation) = nullptr;

private:
    // One attempt without waiting; Busy when another holder has it.
    Outcome try_folder();
    Outcome try_lock_file();
    // Blocks on a thread of its own until the lock held by another is free.
    Outcome wait_for_holder(std::chrono::milliseconds wait);

    int folder_fd_;
    int file_fd_ = -1;
    bool use_file_ = false;
    bool held_ = false;
    std::error_code error_;
};

}  // namespace plumora
