// SPDX-License-Identifier: GPL-3.0-or-later
#include "plumie_pupil/pupil_records.h"

#include "store/data_folder.h"
#include "store/json_file.h"
#include "store/record_fields.h"
#include "store/user_folder_check.h"

namespace plumora::plumie {

namespace fs = std::filesystem;

namespace {

// One list file of a user folder, only read.
struct ListFile {
    enum class Status { Missing, Ok, Unreadable, Damaged };
    Status status = Status::Missing;
    json::Array list;
    std::string reason;  // French, when Unreadable or Damaged

    bool usable() const { return status == Status::Missing || status == Status::Ok; }
};

ListFile read_list_file(const fs::path& file, std::optional<std::string> (*shape_error)(const json::Value&)) {
    LoadedJson loaded = load_json_file(file);
    switch (loaded.status) {
    case LoadedJson::Status::Missing: return {};
    case LoadedJson::Status::Unreadable: return {ListFile::Status::Unreadable, {}, loaded.error};
    case LoadedJson::Status::Damaged: return {ListFile::Status::Damaged, {}, loaded.error};
    case LoadedJson::Status::Ok: break;
    }
    if (std::optional<std::string> bad = shape_error(loaded.value))
        return {ListFile::Status::Damaged, {}, std::move(*bad)};
    return {ListFile::Status::Ok, std::move(*loaded.value.as_array()), {}};
}

std::string unusable_text(const fs::path& file, const std::string& reason) {
    return "le fichier « " + file.filename().string() + " » du dossier « " + file.parent_path().string() +
           " » est inutilisable : " + reason;
}

std::string agenda_refusal(const ListFile& agenda) {
    const std::string named = "« " + std::string(DataFolder::agenda_name) + " »";
    if (agenda.status == ListFile::Status::Unreadable)
        return "Plumie: Je ne peux pas lire votre agenda : le fichier " + named + " ne peut pas être lu (" +
               agenda.reason + "). Je n'y ai rien changé.";
    return "Plumie: Je ne peux pas lire votre agenda : le fichier " + named + " est endommagé (" +
           agenda.reason + "). Je n'y ai rien changé ; l'Agenda le mettra de côté à sa prochaine ouverture.";
}

}  // namespace

WorkspaceReading read_workspace(const fs::path& user_folder) {
    WorkspaceReading reading;
    const UserFolderCheck check = check_user_folder(user_folder);
    if (check.status == UserFolderCheck::Status::Refused) {
        reading.refusal = "le dossier « " + user_folder.string() + " » est inutilisable : " + check.reason;
        return reading;
    }
    const fs::path tiles_file = user_folder / DataFolder::tiles_name;
    const fs::path grades_file = user_folder / DataFolder::grades_name;
    const ListFile tiles = read_list_file(tiles_file, tiles_shape_error);
    const ListFile grades = read_list_file(grades_file, grades_shape_error);
    if (!tiles.usable()) reading.refusal = unusable_text(tiles_file, tiles.reason);
    else if (!grades.usable())
        reading.refusal = unusable_text(grades_file, grades.reason);
    if (reading.refusal) return reading;
    reading.tiles =
        tiles.status == ListFile::Status::Missing ? default_tiles() : record::read_list<Tile>(tiles.list);
    reading.grades = record::read_list<Grade>(grades.list);
    return reading;
}

AgendaReading read_agenda(const fs::path& user_folder) {
    const ListFile agenda = read_list_file(user_folder / DataFolder::agenda_name, agenda_shape_error);
    if (!agenda.usable()) return {{}, agenda_refusal(agenda)};
    return {record::read_list<Task>(agenda.list), std::nullopt};
}

}  // namespace plumora::plumie
