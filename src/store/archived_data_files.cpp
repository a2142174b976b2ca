// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/archived_data_files.h"

#include "store/data_folder.h"
#include "store/json_file.h"

namespace plumora {

std::optional<ArchivedDataFile> archived_data_file(std::string_view name) {
    const std::size_t slash = name.find('/');
    if (slash == std::string_view::npos) {
        // Without a slash the name may belong to either kind of archive. The data folder's own
        // files are tried first, so they win if a name fits both.
        if (auto file = DataFolder({}).root_file(name))
            return ArchivedDataFile{BackupScope::DataFolder, *file};
        if (auto file = DataFolder::user_folder_file({}, name))
            return ArchivedDataFile{BackupScope::Pupil, *file};
        return std::nullopt;
    }
    const std::string_view folder = name.substr(0, slash), file_name = name.substr(slash + 1);
    // Exactly one slash is accepted: in "a/b/c.json" the part after the first slash is "b/c.json",
    // which still holds one, so a deeper file is not a data file.
    if (!folder.starts_with(DataFolder::user_folder_prefix) || file_name.find('/') != std::string_view::npos)
        return std::nullopt;
    if (auto file = DataFolder::user_folder_file(std::string(folder), file_name))
        return ArchivedDataFile{BackupScope::DataFolder, *file};
    return std::nullopt;
}

// Parsing comes first, since the shape check needs a value; a file without a shape only has to
// parse.
std::optional<std::string> data_file_refusal(const SharedFile& file, std::string_view content) {
    LoadedJson loaded = parse_data_file_text(content);
    if (loaded.status != LoadedJson::Status::Ok) return loaded.error;
    if (file.shape) return file.shape(loaded.value);
    return std::nullopt;
}

}  // namespace plumora
