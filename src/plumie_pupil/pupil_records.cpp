// SPDX-License-Identifier: GPL-3.0-or-later
#include "plumie_pupil/pupil_records.h"

#include "store/data_folder.h"
#include "store/json_file.h"
#include "store/record_fields.h"
#include "store/shared_file.h"
#include "store/user_folder_check.h"

namespace plumora::plumie {

namespace fs = std::filesystem;

namespace {

// One list file of a user folder, only read.
LoadedJson read_list_file(const fs::path& user_folder, std::string_view name) {
    return read_shared_file(*DataFolder::user_folder_file(user_folder, name));
}

// A missing file counts as usable, so a new pupil is not refused; whatever other status the read
// reports makes the callers refuse the file.
bool usable(const LoadedJson& file) {
    return file.status == LoadedJson::Status::Missing || file.status == LoadedJson::Status::Ok;
}

// The records of a usable file: a missing one holds none.
template <class Record>
std::vector<Record> records_of(const LoadedJson& file) {
    // A missing file returns here before its value is touched. The next line dereferences the
    // array unchecked and so relies on Ok meaning that a list was read. Call usable first: a
    // damaged file would also come out of here as an empty list, and its failure would be lost.
    if (file.status != LoadedJson::Status::Ok) return {};
    return record::read_list<Record>(*file.value.as_array());
}

// Gives a clause in lower case without the "Plumie:" prefix, unlike agenda_refusal, whose text is
// a whole answer.
std::string unusable_text(const fs::path& file, const std::string& reason) {
    return "le fichier « " + file.filename().string() + " » du dossier « " + file.parent_path().string() +
           " » est inutilisable : " + reason;
}

// Expects a file that usable has turned down, so whatever is not Unreadable is reported as
// damaged.
std::string agenda_refusal(const LoadedJson& agenda) {
    const std::string named = "« " + std::string(DataFolder::agenda_name) + " »";
    if (agenda.status == LoadedJson::Status::Unreadable)
        return "Plumie: Je ne peux pas lire votre agenda : le fichier " + named + " ne peut pas être lu (" +
               agenda.error + "). Je n'y ai rien changé.";
    return "Plumie: Je ne peux pas lire votre agenda : le fichier " + named + " est endommagé (" +
           agenda.error + "). Je n'y ai rien changé ; l'Agenda le mettra de côté à sa prochaine ouverture.";
}

}  // namespace

// Once a refusal is set, both lists are returned empty, so a caller must look at the refusal
// before the lists.
WorkspaceReading read_workspace(const fs::path& user_folder) {
    WorkspaceReading reading;
    const UserFolderCheck check = check_user_folder(user_folder);
    if (check.status == UserFolderCheck::Status::Refused) {
        reading.refusal = "le dossier « " + user_folder.string() + " » est inutilisable : " + check.reason;
        return reading;
    }
    const fs::path tiles_file = user_folder / DataFolder::tiles_name;
    const fs::path grades_file = user_folder / DataFolder::grades_name;
    const LoadedJson tiles = read_list_file(user_folder, DataFolder::tiles_name);
    const LoadedJson grades = read_list_file(user_folder, DataFolder::grades_name);
    // The tiles are judged first: when both files are unusable, the refusal names the tiles file
    // alone.
    if (!usable(tiles)) reading.refusal = unusable_text(tiles_file, tiles.error);
    else if (!usable(grades))
        reading.refusal = unusable_text(grades_file, grades.error);
    if (reading.refusal) return reading;
    // Missing and empty differ here: no file gives the default tiles, while a file holding an
    // empty list gives no tiles at all.
    reading.tiles = tiles.status == LoadedJson::Status::Missing ? default_tiles() : records_of<Tile>(tiles);
    reading.grades = records_of<Grade>(grades);
    return reading;
}

AgendaReading read_agenda(const fs::path& user_folder) {
    const LoadedJson agenda = read_list_file(user_folder, DataFolder::agenda_name);
    // The empty task list beside the refusal looks the same as an agenda with nothing in it; the
    // refusal alone tells them apart.
    if (!usable(agenda)) return {{}, agenda_refusal(agenda)};
    return {records_of<Task>(agenda), std::nullopt};
}

}  // namespace plumora::plumie
