// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/first_start_folder.h"

#include <unistd.h>
#include <vector>

#include "store/data_folder.h"
#include "store/folder_lock.h"
#include "store/json_file.h"
#include "store/subject_files.h"
#include "store/system_error_text.h"

namespace plumora {

namespace fs = std::filesystem;

namespace {

// Whether `file` is missing or holds JSON equal to `empty`.
bool missing_or_equal(const fs::path& file, const json::Value& empty) {
    const LoadedJson loaded = load_json_file(file);
    return loaded.status == LoadedJson::Status::Missing ||
           (loaded.status == LoadedJson::Status::Ok && loaded.value == empty);
}

// The entries that a first start may leave: its files, their temporary files
// (a save killed before its rename), the lock file.
bool is_first_start_entry(std::string_view entry) {
    if (entry == folder_lock_file) return true;
    for (const std::string_view file :
         {DataFolder::settings_name, DataFolder::users_name, DataFolder::messages_name})
        if (entry == file || (entry.starts_with(file) && entry.substr(file.size()).starts_with(".tmp.")))
            return true;
    return false;
}

}  // namespace

bool holds_only_first_start_files(const fs::path& folder) {
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(folder, error))) return false;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (!is_first_start_entry(it->path().filename().string())) return false;
    const DataFolder data(folder);
    return !error && missing_or_equal(data.users_file(), json::Value(json::Object())) &&
           missing_or_equal(data.messages_file(), json::Value(json::Array()));
}

bool remove_first_start_folder(const fs::path& folder, std::string& reason) {
    if (!holds_only_first_start_files(folder)) {
        reason = "le dossier de données « " + folder.string() + " » n'est plus vide";
        return false;
    }
    for (const fs::path& entry : list_folder(folder)) ::unlink((folder / entry).c_str());
    if (::rmdir(folder.c_str()) == 0) return true;
    reason = "le dossier de données « " + folder.string() + " » n'a pas pu être retiré (" +
             errno_text(errno) + ")";
    return false;
}

}  // namespace plumora
