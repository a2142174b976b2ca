// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "timetable/rules/subject_match.h"

using plumora::timetable::TileMatcher;

namespace {

// Matches calendar titles to tile names and derives the name of a new tile when none matches.
// Titles are compared without regard to case, accents or punctuation, first whole and then without
// a leading code, and the answer is the tile's own spelling. A dash ends a code only with spaces
// around it, so "MATHS-Mathématiques" finds nothing while "MATHS - Mathématiques" falls back on
// its code.
TEST(SubjectMatch, ATitleNamesATileWhateverItsCaseAccentsAndLeadingCode) {
    // Plumie is in the list and still must not be matched.
    const TileMatcher tiles({"Maths", "Français", "Histoire-Géo", "Sciences économiques", "Plumie", "LV2"});
    const struct {
        const char* title;
        std::optional<std::string> tile;
    } cases[] = {
        {"Maths", "Maths"},
        {"MATHS", "Maths"},
        {"  maths ", "Maths"},
        {"FRANCAIS", "Français"},
        {"français", "Français"},
        {"FRANÇAIS", "Français"},
        {"HISTOIRE GEO", "Histoire-Géo"},
        {"Histoire-Géo.", "Histoire-Géo"},
        {"SCIENCES ECONOMIQUES", "Sciences économiques"},
        // A leading code is dropped, whatever dash follows it; failing what
        // follows, the code itself may name the tile.
        {"MATHS - Maths", "Maths"},
        {"6E2 - FRANCAIS", "Français"},
        {"SES – Sciences économiques", "Sciences économiques"},
        {"4B — 1 — Maths", "Maths"},
        {"MATHS - Mathématiques", "Maths"},
        {"LV2 - ESPAGNOL", "LV2"},
        // No tile.
        {"Mathématiques", std::nullopt},
        {"MATHS-Mathématiques", std::nullopt},
        {"Maths avancées", std::nullopt},
        {"Plumie", std::nullopt},
        {"PLUMIE - Plumie", std::nullopt},
        {"", std::nullopt},
        {" - ", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(tiles.tile_for(c.title), c.tile) << c.title;
}

TEST(SubjectMatch, TheFirstTileOfTheListWinsAndAWholeTitleBeforeItsCode) {
    // Both names are equal once case is ignored, so their order in the list decides.
    EXPECT_EQ(TileMatcher({"Arts", "ARTS"}).tile_for("arts"), "Arts");
    EXPECT_EQ(TileMatcher({"Arts", "Arts - Design"}).tile_for("ARTS - DESIGN"), "Arts - Design");
}

TEST(SubjectMatch, ANewTileIsNamedByTheTitleAfterItsCode) {
    EXPECT_EQ(plumora::timetable::without_code("SVT - Sciences de la vie"), "Sciences de la vie");
    EXPECT_EQ(plumora::timetable::without_code("PHYSIQUE-CHIMIE"), "PHYSIQUE-CHIMIE");
    // Nothing follows the dash, so the title is kept whole rather than leaving an empty name.
    EXPECT_EQ(plumora::timetable::without_code("SVT - "), "SVT - ");
    // Only the first code goes, whereas tile_for finds Maths behind two in "4B — 1 — Maths".
    EXPECT_EQ(plumora::timetable::without_code("Histoire - Géo - 2"), "Géo - 2");
}

}  // namespace
