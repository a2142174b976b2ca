// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "store/tile.h"
#include "store/workspace_files.h"
#include "timetable/rules/new_tiles.h"

using plumora::Tile;
using plumora::timetable::with_subject_tiles;

namespace {

std::string places(const std::vector<Tile>& tiles, std::size_t from) {
    std::string text;
    for (std::size_t i = from; i < tiles.size(); ++i)
        text += tiles[i].name + "@" + std::to_string(tiles[i].r) + "," + std::to_string(tiles[i].c) + " ";
    return text;
}

TEST(NewTiles, GoBelowEveryTileFourToARowSkippingNamesThatHaveOne) {
    // The default tiles end with the bot's, over rows 5 and 6.
    const std::optional<std::vector<Tile>> tiles =
        with_subject_tiles(plumora::default_tiles(), {"SVT", "Maths", "Philo", "SES", "NSI", "Latin"});
    ASSERT_TRUE(tiles);
    EXPECT_EQ(places(*tiles, 10), "SVT@7,0 Philo@7,1 SES@7,2 NSI@7,3 Latin@8,0 ");
    EXPECT_NE((*tiles)[10].color, (*tiles)[11].color);
    EXPECT_EQ((*tiles)[10].w, 1);

    // A place from a file far down the grid, or none at all.
    std::vector<Tile> odd = {Tile{"Far", "#000000", 1000000, 2, 1, 1000000, {}}};
    EXPECT_EQ(places(*with_subject_tiles(odd, {"SVT"}), 1), "SVT@100,0 ");
    EXPECT_EQ(places(*with_subject_tiles({}, {"SVT"}), 0), "SVT@0,0 ");
}

TEST(NewTiles, AllOrNoneWithinTheTileLimit) {
    std::vector<Tile> tiles(plumora::tile_limit - 2, Tile{"T", "#000000", 1, 0, 1, 1, {}});
    EXPECT_TRUE(with_subject_tiles(tiles, {"A", "B"}));
    EXPECT_FALSE(with_subject_tiles(tiles, {"A", "B", "C"}));
    // Names that have their tile take no place.
    EXPECT_TRUE(with_subject_tiles(tiles, {"T", "A", "B"}));
}

}  // namespace
