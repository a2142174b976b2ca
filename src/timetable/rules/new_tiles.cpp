// SPDX-License-Identifier: GPL-3.0-or-later
#include "timetable/rules/new_tiles.h"

#include <algorithm>
#include <cstdint>

#include "store/workspace_files.h"

namespace plumora::timetable {

namespace {

// Adds a tile for each subject that has none, working on its own copy of the list. It first finds
// the row below the existing tiles, then fills rows from left to right, with one running count
// choosing the row, column and colour. Reaching the tile limit drops the whole result.
constexpr const char* colors[] = {"#00aba9", "#825a2c", "#76608a", "#647687",
                                  "#aa00ff", "#f0a30a", "#e51400", "#a4c400"};
constexpr std::int64_t columns = 4;
// The dashboard's grid takes rows up to this one; a place read from a file may be anywhere.
constexpr std::int64_t last_grid_row = 100;

bool named(const std::vector<Tile>& tiles, const std::string& name) {
    return std::any_of(tiles.begin(), tiles.end(), [&](const Tile& tile) { return tile.name == name; });
}

}  // namespace

std::optional<std::vector<Tile>> with_subject_tiles(std::vector<Tile> tiles,
                                                    const std::vector<std::string>& subjects) {
    std::int64_t first_free_row = 0;
    // Both values are clamped before they are added, so extreme numbers from a file cannot
    // overflow the sum. A tile at row 2 with height 3 makes row 5 the first free one.
    for (const Tile& tile : tiles)
        first_free_row = std::max(first_free_row, std::clamp<std::int64_t>(tile.r, 0, last_grid_row) +
                                                      std::clamp<std::int64_t>(tile.h, 1, last_grid_row));
    std::int64_t added = 0;
    for (const std::string& subject : subjects) {
        // The search covers tiles added by this loop too, so a subject listed twice gets one tile.
        if (named(tiles, subject)) continue;
        if (tiles.size() >= tile_limit) return std::nullopt;
        // The sixth new tile has `added` at 5: second new row, column 1, sixth colour.
        tiles.push_back(Tile{subject,
                             colors[added % std::size(colors)],
                             std::min(first_free_row + added / columns, last_grid_row),
                             added % columns,
                             1,
                             1,
                             {}});
        ++added;
    }
    return tiles;
}

}  // namespace plumora::timetable
