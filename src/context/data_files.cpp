// SPDX-License-Identifier: GPL-3.0-or-later
#include "context/data_files.h"

#include <QString>

#include "store/json_file.h"
#include "store/settings_file.h"
#include "ui/platform.h"

using namespace plumora;

// Carries out changes to the shared data files and tells the user in a box when one fails. The
// changing and reloading methods all end in run(), which adds the held folder identity, calls
// change_shared_file() and words each kind of failure; its callers then decide what to do with the
// returned content. refresh_users() stands apart: it only reads, and shows nothing.
// hold_workspace() has to come before changes that should be tied to one particular user folder.
QString DataFiles::folder_text(const std::filesystem::path& file) {
    return QString::fromStdString(file.parent_path().string());
}

QString DataFiles::file_text(const std::filesystem::path& file) {
    return QString::fromStdString(file.filename().string());
}

DataFiles::DataFiles(Platform& platform, QWidget& window, DataFolder data_folder)
    : folder(std::move(data_folder)), platform_(platform), window_(window) {}

// A null parent means the window given at construction, which therefore has to outlive this
// object.
QWidget* DataFiles::parent_or_window(QWidget* box_parent) const { return box_parent ? box_parent : &window_; }

void DataFiles::hold_workspace(const std::filesystem::path& user_folder) {
    // Cleared first, so that when the new folder's identity cannot be had, no earlier folder stays
    // held.
    workspace_.reset();
    if (const std::optional<FolderIdentity> identity = folder_identity(user_folder))
        workspace_ = Workspace{user_folder, *identity};
}

ChangeResult DataFiles::run(const SharedFile& target, const FileChange& change, QWidget* box_parent) {
    SharedFile meant = target;
    // Only files lying directly in the held folder get its identity; a file elsewhere goes on with
    // the target as the caller gave it. The paths are compared as written, so another spelling of
    // the same folder does not match.
    if (workspace_ && target.file.parent_path() == workspace_->folder) meant.folder = workspace_->identity;
    ChangeResult result = change_shared_file(meant, change);
    if (result.ok()) return result;
    QWidget* parent = parent_or_window(box_parent);
    const QString reason = QString::fromStdString(result.error);
    const QString file = file_text(target.file);
    QString text;
    switch (result.status) {
    case ChangeResult::Status::Refused:
        // The change's own answer ("Nom d'utilisateur déjà pris.") is the whole message.
        platform_.error(parent, "Erreur", reason);
        // Returns here because the shared box at the end would show `text`, which is still empty
        // for a refusal.
        return result;
    case ChangeResult::Status::Busy:
        text = QString(
                   "Le fichier « %1 » est occupé par une autre fenêtre de Plumora.\n\n"
                   "La modification n'a pas été enregistrée ; réessayez dans un instant.")
                   .arg(file);
        break;
    case ChangeResult::Status::Replaced:
        text = QString(
                   "Le fichier « %1 » n'a pas été modifié : %2.\n\nLa modification n'a pas été "
                   "enregistrée. Reconnectez-vous pour travailler sur ce que le dossier contient "
                   "maintenant ; ce que cette fenêtre avait enregistré avant est resté dans "
                   "l'ancien dossier, qu'une restauration met à la corbeille.")
                   .arg(file, reason);
        break;
    case ChangeResult::Status::Damaged:
    case ChangeResult::Status::Unreadable: {
        // Both states share one message; this flag picks the wording of what is wrong and of what
        // the user can do about it.
        const bool damaged = result.status == ChangeResult::Status::Damaged;
        text = QString(
                   "Le fichier « %1 » du dossier « %2 » %3 : %4\n\n"
                   "Il a été laissé tel quel et la modification n'a pas été enregistrée. "
                   "%5, puis recommencez.")
                   .arg(file, folder_text(target.file), damaged ? "est endommagé" : "ne peut pas être lu",
                        reason,
                        damaged ? "Réparez ou déplacez ce fichier"
                                : "Remplacez-le par un fichier ordinaire ou déplacez-le");
        break;
    }
    // Any other failure is treated as a failed save. report_save_failure() shows its own box, so
    // this returns before the one below.
    default: report_save_failure(target.file, result.error, parent); return result;
    }
    platform_.error(parent, "Erreur", text);
    return result;
}

std::optional<json::Value> DataFiles::change(const SharedFile& target, const FileChange& change,
                                             QWidget* box_parent) {
    ChangeResult result = run(target, change, box_parent);
    // The value is moved out of the local result; a caller that gets nothing need not report it,
    // as run() has already shown the error.
    if (result.ok()) return std::move(result.value);
    return std::nullopt;
}

bool DataFiles::change_held_object(const SharedFile& target, const FileChange& change, json::Object& held,
                                   QWidget* box_parent) {
    ChangeResult result = run(target, change, box_parent);
    // Two separate questions: `held` is replaced whenever the result tells the file's content,
    // while the return value says whether the change went through. A caller must not take false to
    // mean that `held` is untouched. The object is moved out, so `result.value` is not to be used
    // afterwards.
    if (tells_content(result)) held = std::move(*result.value.as_object());
    return result.ok();
}

bool DataFiles::change_users(json::Object& users, const FileChange& change, QWidget* box_parent) {
    return change_held_object(folder.users(), change, users, box_parent);
}

bool DataFiles::change_settings(json::Object& settings, const FileChange& change, QWidget* box_parent) {
    return change_held_object(folder.settings(), change, settings, box_parent);
}

bool DataFiles::reload_users(json::Object& users, QWidget* box_parent) {
    // A reload takes the same path as a change, with `keep_as_read` as the change, so a failure
    // gets the same boxes and returns false.
    return change_users(users, keep_as_read, box_parent);
}

bool DataFiles::reload_settings(json::Object& settings, QWidget* box_parent) {
    return change_settings(settings, keep_as_read, box_parent);
}

// Replaces `users` only by a well-shaped file, and empties it when the file is missing. A file
// that is damaged, unreadable or of the wrong shape leaves the list as it was, without a word to
// the user.
void DataFiles::refresh_users(json::Object& users) const {
    LoadedJson loaded = load_json_file(folder.users_file());
    if (loaded.status == LoadedJson::Status::Ok && !users_shape_error(loaded.value))
        users = std::move(*loaded.value.as_object());
    else if (loaded.status == LoadedJson::Status::Missing)
        users = json::Object();
}

// Also accepts a null parent, so it can be called directly as well as from run(), which passes one
// already resolved.
void DataFiles::report_save_failure(const std::filesystem::path& file, const std::string& reason,
                                    QWidget* box_parent) {
    platform_.error(parent_or_window(box_parent), "Erreur",
                    QString("Le fichier « %1 » du dossier « %2 » n'a pas pu être enregistré : %3\n\n"
                            "La modification est abandonnée ; vous pouvez la refaire une fois "
                            "la cause corrigée.")
                        .arg(file_text(file), folder_text(file), QString::fromStdString(reason)));
}
