// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <archive.h>
#include <archive_entry.h>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "store/backup_manifest.h"

// Writes archives by hand, members as a test wants them, whatever the
// program's own backup would refuse to write.
struct ZipMember {
    std::string name;
    unsigned type = AE_IFREG;
    std::string content;      // a file's bytes
    std::string link;         // a symbolic link's target, or a hard link's member
    std::uint64_t zeros = 0;  // a file of this many zero bytes instead of `content`
    mode_t mode = 0644;       // the permission bits the archive gives it
};

// `passphrase`, when given, encrypts every member.
inline void write_zip(const std::filesystem::path& file, const std::vector<ZipMember>& members,
                      const char* passphrase = nullptr) {
    archive* zip = archive_write_new();
    archive_write_set_format_zip(zip);
    if (passphrase) {
        archive_write_set_options(zip, "zip:encryption=zipcrypt");
        archive_write_set_passphrase(zip, passphrase);
    }
    archive_write_set_bytes_in_last_block(zip, 1);
    archive_write_open_filename(zip, file.c_str());
    const std::string zeros(1 << 20, '\0');
    for (const ZipMember& member : members) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, member.name.c_str());
        archive_entry_set_perm(entry, member.mode);
        if (member.type == AE_IFREG && !member.link.empty()) {
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_hardlink(entry, member.link.c_str());
        } else {
            archive_entry_set_filetype(entry, member.type);
            if (member.type == AE_IFLNK) archive_entry_set_symlink(entry, member.link.c_str());
        }
        const std::uint64_t size = member.zeros ? member.zeros : member.content.size();
        if (member.type == AE_IFREG) archive_entry_set_size(entry, static_cast<la_int64_t>(size));
        archive_write_header(zip, entry);
        if (member.zeros) {
            for (std::uint64_t left = member.zeros; left > 0;) {
                const std::size_t n = std::min<std::uint64_t>(left, zeros.size());
                archive_write_data(zip, zeros.data(), n);
                left -= n;
            }
        } else if (!member.content.empty()) {
            archive_write_data(zip, member.content.data(), member.content.size());
        }
        archive_entry_free(entry);
    }
    archive_write_close(zip);
    archive_write_free(zip);
}

// The manifest member of a pupil's backup holding `files` files of `bytes` bytes.
inline ZipMember manifest_member(const std::string& user, std::uint64_t files, std::uint64_t bytes,
                                 plumora::BackupScope scope = plumora::BackupScope::Pupil) {
    plumora::BackupManifest manifest{scope, user, "2026-09-01T18:30:00", "2.0", files, bytes};
    return {std::string(plumora::backup_manifest_name), AE_IFREG, plumora::manifest_text(manifest), {}, 0};
}
