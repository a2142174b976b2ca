/*
 * Holds the rules for a user's tiles, grades and agenda as JSON values, and for the subject
 * folders that go with the tiles. The shape checks return nothing when a value is well formed, or
 * else one French reason for the first fault met. The tile look-ups work on the array as it stands
 * and tolerate entries of the wrong shape. setup_subject_folders goes from tiles to disk, leaving
 * out the names that has_subject_folder refuses.
 */
#include "store/workspace_files.h"

#include <initializer_list>

#include "store/data_folder.h"
#include "store/paths.h"
#include "store/private_folder.h"
#include "store/system_error_text.h"

namespace plumora {

namespace fs = std::filesystem;

namespace {

enum class Kind { Text, Number, WholeNumber };

struct Field {
    std::string_view key;
    Kind kind;
};

// Looks at the type and not the content: an empty text or a zero passes.
bool has_kind(const json::Value& value, Kind kind) {
    switch (kind) {
        case Kind::Text: return value.as_string() != nullptr;
        case Kind::Number: return value.as_number().has_value();
        // Whole numbers past 64 bits would not fit any grid position or scale.
        case Kind::WholeNumber: return value.as_int64().has_value();
    }
    return false;
}

const char* kind_text(Kind kind) {
    switch (kind) {
        case Kind::Text: return "un texte";
        case Kind::Number: return "un nombre";
        case Kind::WholeNumber: return "un nombre entier";
    }
    return "";
}

// `record_name` says what one element is ("la tuile", "la note") in the reason.
std::optional<std::string> list_shape_error(const json::Value& value, std::string_view record_name,
                                            std::initializer_list<Field> fields) {
    // An empty list is well formed, and members beyond `fields` are ignored. The first fault ends
    // the check, so a file with several shows them one at a time.
    const json::Array* list = value.as_array();
    if (!list) return "le fichier ne contient pas une liste JSON";
    for (std::size_t i = 0; i < list->size(); ++i) {
        // Counted from 1 for the reader: a fault at index 2 of the grades is reported as "la note
        // n° 3".
        const std::string which = std::string(record_name) + " n° " + std::to_string(i + 1);
        const json::Object* record = (*list)[i].as_object();
        if (!record) return which + " n'est pas un objet JSON";
        for (const Field& field : fields) {
            const json::Value* member = record->find(field.key);
            if (!member || !has_kind(*member, field.kind))
                return which + " : « " + std::string(field.key) + " » doit être " + kind_text(field.kind);
        }
    }
    return std::nullopt;
}

// Sets the same six members that tiles_shape_error requires; a member added to one belongs in the
// other too.
json::Object tile(std::string_view name, const char* color, int r, int c, int w, int h) {
    json::Object tile;
    tile.set("name", std::string(name));
    tile.set("color", color);
    tile.set("r", r);
    tile.set("c", c);
    tile.set("w", w);
    tile.set("h", h);
    return tile;
}

}  // namespace

// The starting set of tiles. The last one, named bot_tile_name, is a tile like the others but gets
// no folder, since has_subject_folder refuses that name.
json::Array default_tiles() {
    return {
        tile("Maths", "#008a00", 1, 0, 2, 2),
        tile("Français", "#a20021", 1, 2, 2, 1),
        tile("Anglais", "#0050ef", 2, 2, 2, 1),
        tile("Histoire", "#7f00ff", 3, 0, 2, 1),
        tile("Géographie", "#60a917", 3, 2, 2, 1),
        tile("Techno", "#6d8764", 4, 0, 1, 1),
        tile("Arts", "#d80073", 4, 1, 1, 1),
        tile("Musique", "#9f00a7", 4, 2, 1, 1),
        tile("Option", "#1ba1e2", 4, 3, 1, 1),
        tile(bot_tile_name, "#fa6800", 5, 0, 4, 2),
    };
}

std::optional<std::string> tiles_shape_error(const json::Value& value) {
    return list_shape_error(value, "la tuile",
                            {{"name", Kind::Text}, {"color", Kind::Text}, {"r", Kind::WholeNumber},
                             {"c", Kind::WholeNumber}, {"w", Kind::WholeNumber}, {"h", Kind::WholeNumber}});
}

std::optional<std::string> grades_shape_error(const json::Value& value) {
    return list_shape_error(value, "la note",
                            {{"date", Kind::Text}, {"value", Kind::Number},
                             {"scale", Kind::WholeNumber}, {"subject", Kind::Text}});
}

// Carries the four members that grades_shape_error requires, with the kinds it expects.
json::Object grade_record(std::string date, double value, std::int64_t scale, std::string subject) {
    json::Object record;
    record.set("date", std::move(date));
    record.set("value", value);
    record.set("scale", scale);
    record.set("subject", std::move(subject));
    return record;
}

std::optional<std::string> agenda_shape_error(const json::Value& value) {
    const json::Array* list = value.as_array();
    if (!list) return "le fichier ne contient pas une liste JSON";
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string which = "la tâche n° " + std::to_string(i + 1);
        const json::Object* task = (*list)[i].as_object();
        if (!task) return which + " n'est pas un objet JSON";
        // All three members are texts, so the date is checked only for being a text, not for being
        // a real date.
        for (const char* key : {"date", "subject", "task"})
            if (!task->find_string(key)) return which + " : « " + key + " » doit être un texte";
    }
    return std::nullopt;
}

bool is_user_folder_file_name(std::string_view name) {
    // The index is in range: once equality has failed, a name that starts with `file` is longer
    // than it. The dot matters: for a file "x", both "x" and "x.old" are reserved, but "xy" is
    // not.
    for (const std::string_view file : DataFolder::user_folder_files)
        if (name == file || (name.starts_with(file) && name[file.size()] == '.')) return true;
    return false;
}

// A subject folder sits directly in the user folder, so its name must be a safe single entry and
// must not collide with the files kept there or with names derived from them.
bool has_subject_folder(std::string_view name) {
    return name != bot_tile_name && is_path_safe(name) && !is_user_folder_file_name(name);
}

namespace {

// Empty when the tile is not an object or has no text name. The view borrows the tile's own
// string, so it must not outlive a change to the tile.
std::string_view tile_name(const json::Value& tile) {
    const json::Object* fields = tile.as_object();
    const std::string* name = fields ? fields->find_string("name") : nullptr;
    return name ? std::string_view(*name) : std::string_view();
}

}  // namespace

// Finds the tile again after the list may have changed. The whole content is compared, so a tile
// edited since is not found even if it kept its name.
std::optional<std::size_t> find_tile(const json::Array& tiles, const TileRef& ref) {
    const json::Value expected(ref.tile);
    // The remembered position comes first because identical tiles may exist: with equal tiles at 1
    // and 4, a reference to 4 gives 4. Only if that place no longer matches does the first equal
    // tile win.
    if (ref.position < tiles.size() && tiles[ref.position] == expected) return ref.position;
    for (std::size_t index = 0; index < tiles.size(); ++index)
        if (tiles[index] == expected) return index;
    return std::nullopt;
}

bool has_tile_named(const json::Array& tiles, std::string_view name) {
    // The object test keeps an entry that is no object from matching an empty `name`, since
    // tile_name gives an empty text for it.
    for (const json::Value& tile : tiles)
        if (tile.as_object() && tile_name(tile) == name) return true;
    return false;
}

// Tells whether another tile has the same name and so the same folder. `position` must be a valid
// index: it is not checked.
bool shares_folder(const json::Array& tiles, std::size_t position) {
    const std::string_view name = tile_name(tiles[position]);
    for (std::size_t index = 0; index < tiles.size(); ++index)
        if (index != position && tiles[index].as_object() && tile_name(tiles[index]) == name) return true;
    return false;
}

// Goes on past a folder that cannot be created, and returns one French line for each failure.
// Running it again is harmless, as existing entries are left alone; a second tile of the same name
// finds the folder made for the first.
std::vector<std::string> setup_subject_folders(const fs::path& user_folder, const json::Array& tiles) {
    std::vector<std::string> failures;
    for (const json::Value& entry : tiles) {
        const json::Object* tile = entry.as_object();
        const std::string* name = tile ? tile->find_string("name") : nullptr;
        if (!name || !has_subject_folder(*name)) continue;

        const fs::path folder = user_folder / utf8_path(*name);
        std::error_code error;
        // Looks at the entry without following a link, so even a link that leads nowhere counts as
        // present and is left alone.
        const auto type = fs::symlink_status(folder, error).type();
        if (type == fs::file_type::not_found) {
            // Replaces whatever the look-up left in `error`, so that the test below judges the
            // creation alone.
            error = create_one_private_folder(folder);
        } else if (type != fs::file_type::none) {
            continue;  // a folder, or a file that must not be replaced
        }
        // Reached after an attempt to create the folder, or when the look-up itself failed (type
        // none), in which case `error` still holds its cause.
        if (error)
            failures.push_back("dossier « " + *name + " » non créé : " + system_error_text(error));
    }
    return failures;
}

}  // namespace plumora
