// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/shared_file.h"

#include "store/folder_lock.h"
#include "store/json_file.h"
#include "store/system_error_text.h"

namespace plumora {

namespace fs = std::filesystem;

namespace {

ChangeResult failure(ChangeResult::Status status, std::string error) {
    ChangeResult result;
    result.status = status;
    result.error = std::move(error);
    return result;
}

}  // namespace

LoadedJson read_shared_file(const SharedFile& target) {
    LoadedJson loaded = load_json_file(target.file);
    if (loaded.status == LoadedJson::Status::Ok && target.shape)
        if (std::optional<std::string> bad = target.shape(loaded.value))
            return {LoadedJson::Status::Damaged, {}, std::move(*bad)};
    return loaded;
}

ChangeResult change_shared_file(const SharedFile& target, const FileChange& change,
                                std::chrono::milliseconds lock_wait) {
    const fs::path folder = target.file.has_parent_path() ? target.file.parent_path() : fs::path(".");
    FolderLock lock(folder);
    const FolderLock::Outcome locked = lock.acquire(lock_wait);
    if (locked != FolderLock::Outcome::Held) {
        if (locked == FolderLock::Outcome::Failed)
            return failure(ChangeResult::Status::Failed,
                           "dossier inaccessible (" + system_error_text(lock.error()) + ")");
        return failure(ChangeResult::Status::Busy, "fichier occupé par une autre copie de Plumora");
    }

    // A folder renamed away while this copy waited (a restore put another in
    // its place) is not the one the path now leads to, nor the caller's.
    const std::optional<FolderIdentity> locked_folder = lock.locked_folder();
    if (!locked_folder || folder_identity(folder) != locked_folder ||
        (target.folder && target.folder != locked_folder))
        return failure(ChangeResult::Status::Replaced, "son dossier « " + folder.string() +
                                                           " » a été remplacé depuis qu'il a été ouvert, "
                                                           "sans doute par la restauration d'une sauvegarde");

    ChangeResult result;
    LoadedJson loaded = read_shared_file(target);
    std::optional<std::string> damage;
    switch (loaded.status) {
    case LoadedJson::Status::Missing: result.value = target.when_missing; break;
    case LoadedJson::Status::Unreadable: return failure(ChangeResult::Status::Unreadable, loaded.error);
    case LoadedJson::Status::Damaged: damage = loaded.error; break;
    case LoadedJson::Status::Ok: result.value = std::move(loaded.value); break;
    }
    if (damage) {
        if (target.when_damaged == WhenDamaged::Refuse)
            return failure(ChangeResult::Status::Damaged, *damage);
        if (!move_aside(target.file))
            return failure(ChangeResult::Status::Failed,
                           "fichier endommagé (" + *damage + ") qui n'a pas pu être mis de côté");
        result.moved_aside = true;
        result.value = target.when_missing;
    }

    const ChangeVerdict verdict = change(result.value);
    switch (verdict.kind) {
    case ChangeVerdict::Kind::Keep: result.status = ChangeResult::Status::Kept; return result;
    case ChangeVerdict::Kind::Refuse:
        result.status = ChangeResult::Status::Refused;
        result.error = verdict.reason;
        return result;
    case ChangeVerdict::Kind::Write: break;
    }
    std::string reason;
    if (!save_json_file(target.file, result.value, &reason)) {
        result.status = ChangeResult::Status::Failed;
        result.error = reason;
        return result;
    }
    result.status = ChangeResult::Status::Written;
    return result;
}

}  // namespace plumora
