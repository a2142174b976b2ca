// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/workspace_files.h"

#include "store/data_folder.h"
#include "store/paths.h"
#include "store/private_folder.h"
#include "store/system_error_text.h"

namespace plumora {

namespace fs = std::filesystem;

// Decides which tile names get a folder inside the user folder, creates the folders that are
// absent, and finds tiles again in a list that may have changed. setup_subject_folders asks
// has_subject_folder about each tile before it touches the disk, and that test in turn refuses the
// names matched here. The functions keep no state between calls.
bool is_user_folder_file_name(std::string_view name) {
    // A name that starts with `file` without being equal to it is longer, so the character read
    // just after the prefix exists.
    for (const std::string_view file : DataFolder::user_folder_files)
        if (name == file || (name.starts_with(file) && name[file.size()] == '.')) return true;
    return false;
}

bool has_subject_folder(std::string_view name) {
    return name != bot_tile_name && is_path_safe(name) && !is_user_folder_file_name(name);
}

std::optional<std::size_t> find_tile(const std::vector<Tile>& tiles, const TileRef& ref) {
    if (ref.position < tiles.size() && tiles[ref.position] == ref.tile) return ref.position;
    for (std::size_t index = 0; index < tiles.size(); ++index)
        if (tiles[index] == ref.tile) return index;
    return std::nullopt;
}

bool has_tile_named(const std::vector<Tile>& tiles, std::string_view name) {
    for (const Tile& tile : tiles)
        if (tile.name == name) return true;
    return false;
}

bool shares_folder(const std::vector<Tile>& tiles, std::size_t position) {
    const std::string& name = tiles[position].name;
    for (std::size_t index = 0; index < tiles.size(); ++index)
        if (index != position && tiles[index].name == name) return true;
    return false;
}

std::vector<std::string> setup_subject_folders(const fs::path& user_folder, const std::vector<Tile>& tiles) {
    std::vector<std::string> failures;
    for (const Tile& tile : tiles) {
        const std::string& name = tile.name;
        if (!has_subject_folder(name)) continue;

        const fs::path folder = user_folder / utf8_path(name);
        std::error_code error;
        const auto type = fs::symlink_status(folder, error).type();
        // symlink_status does not follow links, so a dangling link counts as something standing
        // there. When the status cannot be read the type is `none`, and `error`, already set, goes
        // into the report below.
        if (type == fs::file_type::not_found) {
            error = create_one_private_folder(folder);
        } else if (type != fs::file_type::none) {
            continue;  // a folder, or a file that must not be replaced
        }
        if (error) failures.push_back("dossier « " + name + " » non créé : " + system_error_text(error));
    }
    return failures;
}

}  // namespace plumora
