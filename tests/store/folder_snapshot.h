// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <sys/stat.h>

#include "temp_folder.h"

// Everything below a folder as a backup must give it back: each entry's
// kind, permission bits and, for a file, its bytes.
struct EntrySnapshot {
    bool folder = false;
    mode_t mode = 0;
    std::string content;
    bool operator==(const EntrySnapshot&) const = default;
};
using FolderSnapshot = std::map<std::string, EntrySnapshot>;

inline FolderSnapshot snapshot(const std::filesystem::path& root) {
    FolderSnapshot entries;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(root, error), end; !error && it != end;
         it.increment(error)) {
        struct stat info {};
        ::lstat(it->path().c_str(), &info);
        EntrySnapshot entry{S_ISDIR(info.st_mode), info.st_mode & 07777, {}};
        if (S_ISREG(info.st_mode)) entry.content = read_file(it->path());
        entries[it->path().lexically_relative(root).string()] = entry;  // a link named as itself
    }
    return entries;
}

// The same entries as a restore gives them back: each the owner's alone,
// folders 0700, files 0600, or 0700 when their owner could run them.
inline FolderSnapshot as_restored(FolderSnapshot entries) {
    for (auto& [name, entry] : entries) entry.mode = entry.folder || (entry.mode & S_IXUSR) ? 0700 : 0600;
    return entries;
}
