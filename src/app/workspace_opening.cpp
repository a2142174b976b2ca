// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include "app/plumora.h"
#include "app/window_context.h"
#include "context/data_files.h"
#include "store/activity_recorder.h"
#include "store/json_file.h"
#include "store/paths.h"
#include "store/private_folder.h"
#include "store/record_fields.h"
#include "store/shared_file.h"
#include "store/system_error_text.h"
#include "store/workspace_files.h"
#include "ui/clock.h"
#include "ui/platform.h"

using namespace plumora;

// Opens a pupil's workspace and keeps the tiles and grades in memory in step with their files.
// open_workspace checks the name and folder, reads both lists, sets current_user, and only then
// fills subjects_data and notes_data and sets up the subject folders. Later changes go through
// change_user_config and change_user_notes, which work on the file first and refill the list in
// memory from the result.
bool Plumora::open_workspace(const QString& username, const std::function<bool()>& once_current) {
    // The name becomes part of a path in get_user_path, so it is tested before such a path is
    // built.
    if (!is_path_safe(username.toStdString())) {
        platform_.error(this, "Erreur",
                        QString("Le nom d'utilisateur « %1 » ne peut pas servir de nom de dossier : "
                                "son espace de travail ne peut pas être ouvert.")
                            .arg(username));
        return false;
    }
    if (!context_->user_folder_usable(username)) return false;
    // Both lists are checked before anything changes: a damaged one keeps the
    // pupil out of a half-loaded workspace, and nothing has been written.
    std::optional<WorkspaceLists> lists = read_workspace_lists(username);
    if (!lists) return false;
    current_user = username;
    // current_user has to be set by now, because load_user_config builds the folder's path from
    // it. once_current goes first, so its refusal comes before a new folder is created. Either
    // failure clears current_user again.
    if ((once_current && !once_current()) || !load_user_config(std::move(lists->tiles))) {
        current_user.reset();
        return false;
    }
    load_user_notes(std::move(lists->grades));
    // The counterpart is leave_workspace, called in end_pupil_session.
    files().hold_workspace(get_user_path(username));
    setup_user_folders();
    return true;
}

std::optional<Plumora::WorkspaceLists> Plumora::read_workspace_lists(const QString& username) {
    const std::filesystem::path folder = get_user_path(username);
    const auto refuse = [&](std::string_view file, const std::string& reason) {
        platform_.error(this, "Erreur",
                        QString("Le fichier « %1 » du dossier « %2 » est inutilisable : %3\n\n"
                                "L'espace de travail de « %4 » n'est pas ouvert et rien n'a été "
                                "modifié. Réparez ou déplacez ce fichier, puis reconnectez-vous.")
                            .arg(QString::fromUtf8(file), QString::fromStdString(folder.string()),
                                 QString::fromStdString(reason), username));
        return std::nullopt;
    };
    using Status = LoadedJson::Status;
    const LoadedJson tiles = read_shared_file(*DataFolder::user_folder_file(folder, DataFolder::tiles_name));
    // Only these two statuses refuse the opening. Any other status but Ok leaves lists.tiles
    // without a value, which load_user_config treats as a new pupil.
    if (tiles.status == Status::Unreadable || tiles.status == Status::Damaged)
        return refuse(DataFolder::tiles_name, tiles.error);
    const LoadedJson grades =
        read_shared_file(*DataFolder::user_folder_file(folder, DataFolder::grades_name));
    if (grades.status == Status::Unreadable || grades.status == Status::Damaged)
        return refuse(DataFolder::grades_name, grades.error);

    WorkspaceLists lists;
    if (tiles.status == Status::Ok) lists.tiles = record::read_list<Tile>(*tiles.value.as_array());
    if (grades.status == Status::Ok) lists.grades = record::read_list<Grade>(*grades.value.as_array());
    return lists;
}

// No value and an empty list differ: a pupil whose stored list is empty keeps zero tiles, while
// one with no stored list gets the defaults.
bool Plumora::load_user_config(std::optional<std::vector<Tile>> stored) {
    if (stored) {
        subjects_data = std::move(*stored);
        return true;
    }
    // A new pupil's folder, made here only: the account has just been found.
    const std::filesystem::path folder = get_user_path(*current_user);
    // The folder must exist before change_user_config runs, since its sign_out_if_account_gone
    // call looks for it.
    const std::error_code folder_error = create_private_folder(folder);
    if (folder_error) {
        files().report_save_failure(folder / DataFolder::tiles_name, system_error_text(folder_error));
        return false;
    }
    // The defaults, unless another window of the pupil wrote its list meanwhile.
    return change_user_config(write_as_read);
}

void Plumora::load_user_notes(std::vector<Grade> stored) {
    notes_data = std::move(stored);
    emit context_->notes_changed();
}

bool Plumora::change_user_config(const FileChange& change, QWidget* box_parent) {
    if (context_->sign_out_if_account_gone(box_parent)) return false;
    ChangeResult result = files().run(files().folder.tiles(current_user->toStdString()), change, box_parent);
    // Tested apart from result.ok(): the tiles can be refreshed from the result even when the
    // method goes on to return false.
    if (DataFiles::tells_content(result)) subjects_data = record::read_list<Tile>(*result.value.as_array());
    return result.ok();
}

bool Plumora::change_user_notes(const FileChange& change, QWidget* box_parent) {
    if (context_->sign_out_if_account_gone(box_parent)) return false;
    std::optional<json::Value> now =
        files().change(files().folder.grades(current_user->toStdString()), change, box_parent);
    // Without a result, notes_data keeps its old grades and no signal is sent.
    if (!now) return false;
    notes_data = record::read_list<Grade>(*now->as_array());
    // Sent after the assignment, so that listeners read the new grades.
    emit context_->notes_changed();
    return true;
}

// A failure does not stop the opening: the failures are gathered into one message, and
// open_workspace still returns true.
void Plumora::setup_user_folders() {
    const std::vector<std::string> failures =
        setup_subject_folders(get_user_path(*current_user), subjects_data);
    if (failures.empty()) return;
    QString lines;
    for (const std::string& failure : failures) lines += "\n• " + QString::fromStdString(failure);
    platform_.error(this, "Erreur", "Certains dossiers de matières n'ont pas pu être créés :" + lines);
}

void Plumora::log_activity(const QString& section) {
    // With no pupil signed in there is no folder to record into.
    if (!current_user) return;
    activity_recorder_->record(get_user_path(*current_user),
                               {section.toStdString(), to_datetime(platform_.now())});
}
