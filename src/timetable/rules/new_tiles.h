// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "store/tile.h"

namespace plumora::timetable {

// `tiles` with one tile more for each of `subjects` that no tile is named
// yet, in the order given: on the rows below every tile, four to a row, in
// colours that tell neighbours apart, as the pupil would lay them out before
// moving them in the tile settings. Nothing when that would pass the tile
// limit: the import then creates none rather than some.
std::optional<std::vector<Tile>> with_subject_tiles(std::vector<Tile> tiles,
                                                    const std::vector<std::string>& subjects);

}  // namespace plumora::timetable
