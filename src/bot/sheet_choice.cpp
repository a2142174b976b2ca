/*
 * Maps a lower-cased question to one fixed sheet by testing keywords from top to bottom: the first
 * hit wins and a general sheet ends each chain, so there is a text for whatever is asked. The
 * returned views point at constants, so the caller has nothing to own or free.
 */
#include "bot/sheet_choice.h"

#include "bot/keywords.h"
#include "bot/topic_sheets.h"

namespace plumora::bot {

std::string_view mountain_sheet(std::string_view lower) {
    if (contains_any(lower, {"france", "alpes"})) return sheets::mountains_france;
    return sheets::mountains_world;
}

std::string_view geometry_sheet(std::string_view lower) {
    // Tested first, so a question naming a square and a circle gets the square. The accent counts:
    // "carre" does not match.
    if (contains(lower, "carré")) return sheets::geometry_square;
    if (contains(lower, "rectangle")) return sheets::geometry_rectangle;
    if (contains_any(lower, {"cercle", "disque"})) return sheets::geometry_circle;
    if (contains(lower, "triangle")) return sheets::geometry_triangle;
    if (contains(lower, "cube")) return sheets::geometry_cube;
    if (contains_any(lower, {"pavé", "parallélépipède"})) return sheets::geometry_box;
    if (contains(lower, "cylindre")) return sheets::geometry_cylinder;
    if (contains(lower, "sphère")) return sheets::geometry_sphere;
    return sheets::geometry_formulas;
}

std::string_view figure_of_speech_sheet(std::string_view lower) {
    // A question asking for the difference between "métaphore" and "comparaison" gets the metaphor
    // sheet, as this test comes first.
    if (contains(lower, "métaphore")) return sheets::figure_metaphor;
    if (contains(lower, "comparaison")) return sheets::figure_comparison;
    if (contains(lower, "allitération")) return sheets::figure_alliteration;
    if (contains(lower, "personnification")) return sheets::figure_personification;
    return sheets::figures_overview;
}

}  // namespace plumora::bot
