// SPDX-License-Identifier: GPL-3.0-or-later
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
// - every data file of the archive's scope (archived_data_files.h) is one the
//   program would open: a regular file within the bound, JSON of its shape;
// - no member expands more than 1,000 times (an archive bomb);
// - the whole never expands past `room` (the free space where it would go).
struct ArchiveReading {
    enum class Status { Checked, Refused, Cancelled, Failed };
    Status status = Status::Refused;
    std::string error;        // French: why it was refused, or why it failed
    BackupManifest manifest;  // when Checked
};

// Checks what can be checked without extracting, and writes nothing: every
// header, the manifest, and the data files, read through; the other files are
// counted by the sizes their headers give, which the extraction holds them
// to, and their content (lying sizes, bombs, damage) is checked as it is
// extracted. So the archive is decompressed once, by the extraction.
// `progress` hears of the archive's bytes read against its size.
ArchiveReading check_backup_archive(const std::filesystem::path& archive, std::uint64_t room,
                                    const CopyProgress& progress = {});

// Extracts into `folder`, which is created here (mode 0700) and must not
// exist, with every rule; the bound is now what `checked` (the manifest a
// check found) announces, and an archive whose manifest is no longer that one
// is refused. Folders are made 0700 and files 0600 (0700 when their owner
// could run them), whatever the archive says. On anything but Checked, what
// was extracted is left for the caller to remove; when Checked, everything is
// on disk, durably.
ArchiveReading extract_backup_archive(const std::filesystem::path& archive,
                                      const std::filesystem::path& folder, const BackupManifest& checked,
                                      const CopyProgress& progress = {});

// The bytes a new file of `folder`'s file system may still take.
std::uint64_t free_space_of(const std::filesystem::path& folder);

}  // namespace plumora
