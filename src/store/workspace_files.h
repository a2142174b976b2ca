#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "store/json.h"

namespace plumora {

// The most tiles the tile settings let a pupil have, and the most the
// dashboard shows of a longer list read from a file.
inline constexpr std::size_t tile_limit = 24;

// The tiles of a new pupil's config.json, in dashboard order.
json::Array default_tiles();

// Nothing when `value` is a usable config.json: an array of tiles with a text
// `name` and `color` and whole-number `r`, `c`, `w`, `h`. Otherwise the French
// reason.
std::optional<std::string> tiles_shape_error(const json::Value& value);

// Nothing when `value` is a usable notes.json: an array of grades with a text
// `date` and `subject`, a number `value` and a whole-number `scale`. Otherwise
// the French reason.
std::optional<std::string> grades_shape_error(const json::Value& value);

// Creates, with missing parents and for the pupil alone (0700), each tile's subject folder that does not exist
// yet. The bot tile "Plumie" and names that are not path-safe get none;
// whatever already stands at a subject's path is left alone. Returns one French
// line per folder that could not be created.
std::vector<std::string> setup_subject_folders(const std::filesystem::path& user_folder,
                                               const json::Array& tiles);

}  // namespace plumora
