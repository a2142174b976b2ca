// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/tile.h"

namespace plumora {

// The most tiles the tile settings let a pupil have, and the most any list of
// tiles (dashboard, tile settings, import chooser, subject menus) shows of a
// longer list read from a file.
inline constexpr std::size_t tile_limit = 24;

// The stored name of the tile that opens the bot rather than a subject.
inline constexpr std::string_view bot_tile_name = "Plumie";

// Whether `name` is one of the files of a user folder (DataFolder::user_folder_files) or one of their own
// copies (a damaged file moved aside, a save's temporary file): "notes.json.damaged.2" is one.
bool is_user_folder_file_name(std::string_view name);

// Whether a tile of that name has a subject folder: not the bot tile, a
// path-safe name, and none of the user folder's own files.
bool has_subject_folder(std::string_view tile_name);

// A tile as a window last saw it, and where it was then. Another window may
// have moved it (a tile before it deleted) or changed it meanwhile.
struct TileRef {
    Tile tile;
    std::size_t position = 0;
};

// Where that tile is in `tiles` now: at its old place when still there, else
// the first equal tile (equal tiles are interchangeable); nothing when no tile
// of the list is that tile any more.
std::optional<std::size_t> find_tile(const std::vector<Tile>& tiles, const TileRef& ref);

// Whether a tile of `tiles` bears that name.
bool has_tile_named(const std::vector<Tile>& tiles, std::string_view name);

// Whether a tile other than the one at `position` has the same name, and so
// the same subject folder.
bool shares_folder(const std::vector<Tile>& tiles, std::size_t position);

// Creates, for the pupil alone (0700), each tile's subject folder that does
// not exist yet, inside the user folder, which must exist: a folder removed with its pupil is never made
// again. Tiles without a subject folder (see has_subject_folder) get none;
// whatever already stands at a subject's path is left alone. Returns one
// French line per folder that could not be created.
[[nodiscard]] std::vector<std::string> setup_subject_folders(const std::filesystem::path& user_folder,
                                                             const std::vector<Tile>& tiles);

}  // namespace plumora
