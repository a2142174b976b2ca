// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

#include "store/activity_recorder.h"

// Holds the lock another running copy of the program would hold while it
// changes a file of `folder`: this copy's saves then find the file busy.
class HeldFolderLock {
public:
    explicit HeldFolderLock(const std::filesystem::path& folder)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        // This process's activity writes take the same lock for a moment.
        plumora::ActivityRecorder::wait_for_all();
        if (fd_ >= 0) held_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
    }
    ~HeldFolderLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    HeldFolderLock(const HeldFolderLock&) = delete;
    HeldFolderLock& operator=(const HeldFolderLock&) = delete;
    bool held() const { return held_; }

private:
    int fd_;
    bool held_ = false;
};
