// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/rules/subjects.h"

#include <algorithm>

#include "store/workspace_files.h"

namespace plumora {

// Turns the tile list into the subjects to offer. The limit applies before the bot tile is
// skipped, so that tile uses up a place and no later one replaces it.
std::size_t shown_tile_count(const std::vector<Tile>& tiles) { return std::min(tiles.size(), tile_limit); }

std::vector<std::string> subject_choices(const std::vector<Tile>& tiles) {
    std::vector<std::string> names;
    for (std::size_t index = 0; index < shown_tile_count(tiles); ++index)
        if (tiles[index].name != bot_tile_name) names.push_back(tiles[index].name);
    // Keeps the result from ever being empty.
    if (names.empty()) names.push_back("Général");
    return names;
}

}  // namespace plumora
