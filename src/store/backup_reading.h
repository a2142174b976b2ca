#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "store/backup_manifest.h"
#include "store/subject_files.h"

namespace plumora {

// An archive chosen by someone is outside input. It is read with these rules,
// and anything else refuses it whole:
// - member names are relative, '/'-separated, without "." or ".." or empty
//   parts, each part a folder entry that can exist;
// - members are folders and regular files only: no link of either kind, no
//   device, FIFO or socket; no name twice, no file where a folder must be;
// - one manifest at the root whose counts are exactly the files that follow;
// - no member expands more than 1,000 times (an archive bomb);
// - the whole never expands past `room` (the free space where it would go).
struct ArchiveReading {
    enum class Status { Checked, Refused, Cancelled, Failed };
    Status status = Status::Refused;
    std::string error;        // French: why it was refused, or why it failed
    BackupManifest manifest;  // when Checked
};

// Reads every member through, decompressing it, and writes nothing.
// `progress` hears of the archive's bytes read against twice its size: a
// restore reads it once more to extract it.
ArchiveReading check_backup_archive(const std::filesystem::path& archive, std::uint64_t room,
                                    const CopyProgress& progress = {});

// Extracts into `folder`, which is created here (mode 0700) and must not
// exist, with the same rules; the bound is now what `checked` (the manifest a
// check found) announces, and an archive whose manifest is no longer that one
// is refused. On anything but Checked, what was extracted is left for the
// caller to remove; when Checked, everything is flushed to disk.
ArchiveReading extract_backup_archive(const std::filesystem::path& archive,
                                      const std::filesystem::path& folder,
                                      const BackupManifest& checked, const CopyProgress& progress = {});

// The bytes a new file of `folder`'s file system may still take.
std::uint64_t free_space_of(const std::filesystem::path& folder);

}  // namespace plumora
