// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plumora {

// Every backup archive holds, at its root, one small description of itself.
inline constexpr std::string_view backup_manifest_name = "plumora-sauvegarde.json";
inline constexpr std::int64_t backup_format_version = 1;
// The manifest is a few hundred bytes; a bigger one is no manifest of ours.
inline constexpr std::uint64_t backup_manifest_bound = 64 * 1024;

// What an archive holds: one pupil's folder, or the whole data folder.
enum class BackupScope { Pupil, DataFolder };

struct BackupManifest {
    BackupScope scope = BackupScope::Pupil;
    std::string user;  // the pupil's name; empty for the data folder
    std::string date;  // local time, timestamp_text()
    std::string program_version;
    std::uint64_t file_count = 0;  // regular files, the manifest left out
    std::uint64_t total_size = 0;  // their bytes
};

std::string manifest_text(const BackupManifest& manifest);

// The backup's date as a pupil reads it, "01/09/2026 à 18:30"; the stored
// text itself when it is no date.
std::string manifest_date_text(const BackupManifest& manifest);

// How many files a backup holds, as a sentence says it: "1 fichier",
// "12 fichiers", and "aucun fichier", which a pupil cannot misread, for none.
std::string file_count_text(std::uint64_t count);

// The question asked before a pupil's work is replaced by a backup: its date,
// and how many files it holds, so that an empty one does not pass unseen.
std::string restore_question_text(const BackupManifest& manifest);

// The manifest `text` describes; nothing, with the French reason, when it is
// not one of this format.
std::optional<BackupManifest> parse_manifest(std::string_view text, std::string& reason);

// Nothing when `manifest` describes a backup of `scope` (and, for a pupil's,
// of `user`); else the French reason, naming whose work it holds.
std::optional<std::string> backup_owner_refusal(const BackupManifest& manifest, BackupScope scope,
                                                std::string_view user = {});

}  // namespace plumora
