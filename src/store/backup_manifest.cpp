// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/backup_manifest.h"

#include <cstdio>

#include "store/json.h"
#include "store/timestamp.h"

namespace plumora {

namespace {

// Turns a backup's description into the JSON text kept in its archive and back, and words it in
// French for the pupil. manifest_text() and parse_manifest() must agree on the key names and on
// the two scope words below: a change in one alone makes existing archives unreadable.
// parse_manifest() either fills every field it needs or gives one reason. backup_owner_refusal()
// then compares the scope and the name it read with what the caller wants to restore. The
// functions share no state.
constexpr std::string_view pupil_scope = "user";
constexpr std::string_view data_folder_scope = "data_folder";

// A count that is missing, negative or not an integer gives nothing, so a caller can tell it from
// a true 0.
std::optional<std::uint64_t> count_member(const json::Object& object, std::string_view key) {
    const json::Value* value = object.find(key);
    if (!value) return std::nullopt;
    const std::optional<std::int64_t> number = value->as_int64();
    if (!number || *number < 0) return std::nullopt;
    return static_cast<std::uint64_t>(*number);
}

}  // namespace

std::string manifest_text(const BackupManifest& manifest) {
    json::Object object;
    object.set("format", backup_format_version);
    object.set("scope", std::string(manifest.scope == BackupScope::Pupil ? pupil_scope : data_folder_scope));
    if (manifest.scope == BackupScope::Pupil) object.set("user", manifest.user);
    object.set("date", manifest.date);
    object.set("program_version", manifest.program_version);
    // Written from decimal text, so the unsigned 64-bit count goes through no narrower type.
    object.set("file_count", json::Integer{std::to_string(manifest.file_count)});
    object.set("total_size", json::Integer{std::to_string(manifest.total_size)});
    return json::write(object);
}

std::string manifest_date_text(const BackupManifest& manifest) {
    const std::optional<DateTime> date = parse_timestamp(manifest.date);
    if (!date) return manifest.date;
    char time[8];
    // The remainders keep each number to two digits, so the text fits the 8 bytes whatever the
    // date holds.
    std::snprintf(time, sizeof time, "%02d:%02d", date->hour % 100, date->minute % 100);
    return day_text(*date) + " à " + time;
}

std::string file_count_text(std::uint64_t count) {
    if (count == 0) return "aucun fichier";
    return std::to_string(count) + (count == 1 ? " fichier" : " fichiers");
}

std::string restore_question_text(const BackupManifest& manifest) {
    return "Remplacer votre travail actuel par la sauvegarde du " + manifest_date_text(manifest) + " (" +
           file_count_text(manifest.file_count) + ") ?";
}

std::optional<BackupManifest> parse_manifest(std::string_view text, std::string& reason) {
    const std::optional<json::Value> value = json::parse(text);
    const json::Object* object = value ? value->as_object() : nullptr;
    if (!object) {
        reason = "sa description (" + std::string(backup_manifest_name) + ") n'est pas lisible";
        return std::nullopt;
    }
    const json::Value* format = object->find("format");
    // An empty optional differs from any number, so a format that is no integer is refused here
    // too. This comes before the other members, which another format could name differently.
    if (!format || format->as_int64() != backup_format_version) {
        reason = "elle a été faite par une version de Plumora qui écrit un autre format";
        return std::nullopt;
    }
    BackupManifest manifest;
    const std::string* scope = object->find_string("scope");
    const std::string* date = object->find_string("date");
    const std::string* version = object->find_string("program_version");
    const std::optional<std::uint64_t> files = count_member(*object, "file_count");
    const std::optional<std::uint64_t> size = count_member(*object, "total_size");
    // From here `scope` also serves as a flag: it is set to null when the word is unknown or a
    // pupil's backup names no user, and the test below then refuses it with the other missing
    // members.
    if (scope && *scope == pupil_scope) {
        const std::string* user = object->find_string("user");
        if (user && !user->empty()) manifest.user = *user;
        else
            scope = nullptr;
    } else if (scope && *scope == data_folder_scope) {
        manifest.scope = BackupScope::DataFolder;
    } else {
        scope = nullptr;
    }
    if (!scope || !date || !version || !files || !size) {
        reason = "sa description (" + std::string(backup_manifest_name) + ") est incomplète";
        return std::nullopt;
    }
    manifest.date = *date;
    manifest.program_version = *version;
    manifest.file_count = *files;
    manifest.total_size = *size;
    return manifest;
}

std::optional<std::string> backup_owner_refusal(const BackupManifest& manifest, BackupScope scope,
                                                std::string_view user) {
    // Four cases: a data folder's backup suits only the data folder, and a pupil's backup only the
    // pupil of that exact name. `user` is not looked at when the data folder is wanted.
    if (manifest.scope == BackupScope::DataFolder) {
        if (scope == BackupScope::DataFolder) return std::nullopt;
        return "c'est une sauvegarde complète du dossier de données, que seul l'administrateur "
               "restaure (plumora --restore)";
    }
    if (scope == BackupScope::DataFolder)
        return "c'est la sauvegarde du travail de « " + manifest.user +
               " » seul, pas celle du dossier de données complet";
    if (manifest.user != user) return "c'est la sauvegarde de « " + manifest.user + " », pas la vôtre";
    return std::nullopt;
}

}  // namespace plumora
