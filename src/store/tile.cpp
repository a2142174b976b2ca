// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/tile.h"

#include "store/record_fields.h"
#include "store/record_shape.h"
#include "store/workspace_files.h"

namespace plumora {

// Converts a dashboard tile between its JSON object and its fields, and supplies the starting set
// of tiles. Reading keeps the source object beside the fields; writing compares the fields with a
// fresh reading of that object, so each member is passed on with whether it changed. Equality
// compares the written forms.
Tile Tile::read(const json::Object& stored) {
    return {record::text(stored, "name"),
            record::text(stored, "color"),
            record::whole(stored, "r", 0),
            record::whole(stored, "c", 0),
            record::whole(stored, "w", 1),
            record::whole(stored, "h", 1),
            stored};
}

json::Object Tile::write() const {
    const Tile was = read(stored);
    record::Writer out(stored);
    out.put("name", name != was.name, name);
    out.put("color", color != was.color, color);
    out.put("r", r != was.r, r);
    out.put("c", c != was.c, c);
    out.put("w", w != was.w, w);
    out.put("h", h != was.h, h);
    return std::move(out).done();
}

bool operator==(const Tile& a, const Tile& b) { return a.write() == b.write(); }

std::vector<Tile> default_tiles() {
    const auto tile = [](std::string name, const char* color, int r, int c, int w, int h) {
        return Tile{std::move(name), color, r, c, w, h, {}};
    };
    // The numbers are row, column, columns spanned, rows spanned. Together they fill a grid four
    // columns wide from row 1 to row 6 without overlap: Maths (1, 0, 2, 2) takes columns 0 and 1
    // of rows 1 and 2, leaving columns 2 and 3 to Français and Anglais.
    return {
        tile("Maths", "#008a00", 1, 0, 2, 2),      tile("Français", "#a20021", 1, 2, 2, 1),
        tile("Anglais", "#0050ef", 2, 2, 2, 1),    tile("Histoire", "#7f00ff", 3, 0, 2, 1),
        tile("Géographie", "#60a917", 3, 2, 2, 1), tile("Techno", "#6d8764", 4, 0, 1, 1),
        tile("Arts", "#d80073", 4, 1, 1, 1),       tile("Musique", "#9f00a7", 4, 2, 1, 1),
        tile("Option", "#1ba1e2", 4, 3, 1, 1),     tile(std::string(bot_tile_name), "#fa6800", 5, 0, 4, 2),
    };
}

std::optional<std::string> tiles_shape_error(const json::Value& value) {
    using record::Kind;
    // Stricter than Tile::read, which falls back to 0 or 1 for a grid member it cannot use.
    return record::list_shape_error(value, "la tuile",
                                    {{"name", Kind::Text},
                                     {"color", Kind::Text},
                                     {"r", Kind::WholeNumber},
                                     {"c", Kind::WholeNumber},
                                     {"w", Kind::WholeNumber},
                                     {"h", Kind::WholeNumber}});
}

}  // namespace plumora
