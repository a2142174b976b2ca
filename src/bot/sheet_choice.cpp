// SPDX-License-Identifier: GPL-3.0-or-later
#include "bot/sheet_choice.h"

#include "bot/keywords.h"
#include "bot/topic_sheets.h"

namespace plumora::bot {

// Maps a lower-cased question to one fixed text from topic_sheets.h. Each function runs its
// keyword tests from top to bottom, returns at the first hit and otherwise ends on a general
// sheet. The returned views point at constants with static storage, so they stay valid after the
// question is gone.
std::string_view mountain_sheet(std::string_view lower) {
    if (has_any_keyword(lower, {"france", "alpes"})) return sheets::mountains_france;
    return sheets::mountains_world;
}

// Order decides when a question names two shapes: with both «cube» and «sphère», the cube sheet is
// returned.
std::string_view geometry_sheet(std::string_view lower) {
    if (has_keyword(lower, "carré")) return sheets::geometry_square;
    if (has_keyword(lower, "rectangle")) return sheets::geometry_rectangle;
    if (has_any_keyword(lower, {"cercle", "disque"})) return sheets::geometry_circle;
    if (has_keyword(lower, "triangle")) return sheets::geometry_triangle;
    if (has_keyword(lower, "cube")) return sheets::geometry_cube;
    if (has_any_keyword(lower, {"pavé", "parallélépipède"})) return sheets::geometry_box;
    if (has_keyword(lower, "cylindre")) return sheets::geometry_cylinder;
    if (has_keyword(lower, "sphère")) return sheets::geometry_sphere;
    return sheets::geometry_formulas;
}

// «métaphore» is tested first, so a question that also names «comparaison» gets the metaphor
// sheet.
std::string_view figure_of_speech_sheet(std::string_view lower) {
    if (has_keyword(lower, "métaphore")) return sheets::figure_metaphor;
    if (has_keyword(lower, "comparaison")) return sheets::figure_comparison;
    if (has_keyword(lower, "allitération")) return sheets::figure_alliteration;
    if (has_keyword(lower, "personnification")) return sheets::figure_personification;
    return sheets::figures_overview;
}

}  // namespace plumora::bot
