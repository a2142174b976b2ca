// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "store/tile.h"

namespace plumora {

// How many tiles of `tiles` a window lists: the first `tile_limit`, in list
// order, as the dashboard shows them. A list read from a file may be of any
// length; listing only these keeps a huge one as cheap as a full dashboard.
std::size_t shown_tile_count(const std::vector<Tile>& tiles);

// What the add windows offer as subjects: the stored names of the tiles a
// window lists (shown_tile_count), in tile order, without the bot tile
// "Plumie"; the single "Général" when none of them is a subject.
std::vector<std::string> subject_choices(const std::vector<Tile>& tiles);

}  // namespace plumora
