// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/json.h"

namespace plumora {

// One dashboard tile of config.json, which is also one subject.
struct Tile {
    // The stored name: the subject folder's name, and what grades and tasks store.
    std::string name;
    std::string color;  // meant as #rrggbb
    // Grid place: row, column, and the columns and rows spanned. A member that
    // is missing or not a whole number reads as 0 for a place, 1 for a span.
    std::int64_t r = 0, c = 0, w = 1, h = 1;
    // The object it was read from (store/record_fields.h); empty for a new tile.
    json::Object stored;

    static Tile read(const json::Object& stored);
    // Members in the order name, color, r, c, w, h for a new tile.
    json::Object write() const;
};

// Every member equal as it would be written, unknown ones included: two such
// tiles are interchangeable.
bool operator==(const Tile& a, const Tile& b);

// The tiles of a new pupil's config.json, in dashboard order.
std::vector<Tile> default_tiles();

// Nothing when `value` is a usable config.json: an array of tiles with a text
// `name` and `color` and whole-number `r`, `c`, `w`, `h`. Otherwise the French
// reason.
std::optional<std::string> tiles_shape_error(const json::Value& value);

}  // namespace plumora
