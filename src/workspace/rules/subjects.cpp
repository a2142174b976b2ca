/*
 * Derives the subject names offered by the add windows from the stored tiles, reading no further
 * than the shown ones.
 */
#include "workspace/rules/subjects.h"

#include <algorithm>

#include "store/workspace_files.h"

namespace plumora {

std::size_t shown_tile_count(const json::Array& tiles) { return std::min(tiles.size(), tile_limit); }

std::vector<std::string> subject_choices(const json::Array& tiles) {
    std::vector<std::string> names;
    for (std::size_t index = 0; index < shown_tile_count(tiles); ++index) {
        const json::Object* record = tiles[index].as_object();
        const std::string* name = record ? record->find_string("name") : nullptr;
        if (name && *name != bot_tile_name) names.push_back(*name);
    }
    // The list is never empty, so a window has at least one subject to offer.
    if (names.empty()) names.push_back("Général");
    return names;
}

}  // namespace plumora
