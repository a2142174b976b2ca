// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "store/grade.h"
#include "store/json.h"
#include "store/record_fields.h"
#include "store/workspace_files.h"
#include "temp_folder.h"

namespace fs = std::filesystem;
namespace json = plumora::json;

namespace {

// Tiles as read from a file whose tiles hold only these names (7: a name that is not a text).
std::vector<plumora::Tile> tiles_named(std::initializer_list<json::Value> names) {
    std::vector<plumora::Tile> tiles;
    for (const json::Value& name : names) {
        // The tile goes through Tile::read() with "name" as its only member, so it comes out as
        // one read from such a file would, even when the name is a number.
        json::Object tile;
        tile.set("name", name);
        tiles.push_back(plumora::Tile::read(tile));
    }
    return tiles;
}

TEST(DefaultTiles, AreTheFirstConfigFileByteForByte) {
    // Compared as text, so member order and number forms count. The defaults must also pass the
    // check applied to tiles from a file.
    const json::Array tiles = plumora::record::write_list(plumora::default_tiles());
    EXPECT_EQ(json::write(tiles), read_file(PLUMORA_FIXTURES "/store/default_config.json"));
    EXPECT_EQ(plumora::tiles_shape_error(tiles), std::nullopt);
}

// One JSON text and whether the shape check accepts it. The tests dereference the parse result
// unchecked, so `text` must be JSON that the parser takes, even in the refused cases.
struct ShapeCase {
    const char* text;
    bool usable;
};

TEST(Tiles, ShapeCheck) {
    // Types are checked, ranges are not: row -1 and width 0 pass, as does an unknown member. 1.0
    // is refused as no integer, and the height of twenty nines is too large for a 64-bit integer.
    const ShapeCase cases[] = {
        {R"([])", true},
        {R"([{"name": "Maths", "color": "#008a00", "r": 1, "c": 0, "w": 2, "h": 2, "extra": 1}])", true},
        {R"([{"name": "A", "color": "#000000", "r": -1, "c": 99, "w": 0, "h": 0}])", true},
        {R"({})", false},
        {R"([1])", false},
        {R"([{"color": "#000000", "r": 1, "c": 0, "w": 1, "h": 1}])", false},
        {R"([{"name": 5, "color": "#000000", "r": 1, "c": 0, "w": 1, "h": 1}])", false},
        {R"([{"name": "A", "color": null, "r": 1, "c": 0, "w": 1, "h": 1}])", false},
        {R"([{"name": "A", "color": "#000000", "r": 1.0, "c": 0, "w": 1, "h": 1}])", false},
        {R"([{"name": "A", "color": "#000000", "r": 1, "c": 0, "w": "1", "h": 1}])", false},
        {R"([{"name": "A", "color": "#000000", "r": 1, "c": 0, "w": 1, "h": 99999999999999999999}])", false},
    };
    for (const auto& c : cases) {
        const auto error = plumora::tiles_shape_error(*json::parse(c.text));
        EXPECT_EQ(!error, c.usable) << c.text;
    }
}

TEST(Grades, ShapeCheck) {
    // The date may be any text, "hier" included, and the value any number. NaN is not standard
    // JSON, but this parser reads it. The scale must be an integer: 0 passes, 20.0 does not. An
    // empty subject is still a text, null is not.
    const ShapeCase cases[] = {
        {R"([])", true},
        {R"([{"date": "05/03/2024", "value": 15.0, "scale": 20, "subject": "Maths"}])", true},
        {R"([{"date": "hier", "value": 15, "scale": 20, "subject": "Euro", "extra": null}])", true},
        {R"([{"date": "x", "value": NaN, "scale": 0, "subject": ""}])", true},
        {R"({"date": "x"})", false},
        {R"(["05/03/2024"])", false},
        {R"([{"value": 15.0, "scale": 20, "subject": "Maths"}])", false},
        {R"([{"date": "x", "value": "15", "scale": 20, "subject": "Maths"}])", false},
        {R"([{"date": "x", "value": 15.0, "scale": 20.0, "subject": "Maths"}])", false},
        {R"([{"date": "x", "value": 15.0, "scale": 20, "subject": null}])", false},
    };
    for (const auto& c : cases) {
        const auto error = plumora::grades_shape_error(*json::parse(c.text));
        EXPECT_EQ(!error, c.usable) << c.text;
    }
}

// A coefficient out of its range, off its quarter steps or not a number makes
// the file unusable, as any other bad member does.
TEST(Grades, ShapeCheckOfTheCoefficient) {
    // Four times the coefficient must be a whole number: 0.75 gives 3 and passes, 2.3 gives 9.2
    // and does not. 0 and 10.25 are on a quarter step but outside the range. A number within
    // quotes is a text.
    const struct {
        const char* coef;
        bool usable;
    } cases[] = {
        {"0.25", true},   {"10", true},        {"10.0", true},   {"2", true},     {"2.5", true},
        {"0.75", true},   {"1.0", true},       {"0", false},     {"0.2", false},  {"0.24999", false},
        {"10.25", false}, {"11", false},       {"2.3", false},   {"-1", false},   {"-0.25", false},
        {"NaN", false},   {"Infinity", false}, {"\"2\"", false}, {"null", false}, {"true", false},
    };
    for (const auto& c : cases) {
        // The first grade has no "coef", which shows that it may be left out. It also makes the
        // tested grade the second, hence "n° 2" in the message.
        const std::string text =
            std::string(R"([{"date": "x", "value": 15.0, "scale": 20, "subject": "Maths"},
            {"date": "x", "value": 15.0, "scale": 20, "subject": "Maths", "coef": )") +
            c.coef + "}]";
        const auto error = plumora::grades_shape_error(*json::parse(text));
        EXPECT_EQ(!error, c.usable) << c.coef;
        // Whatever is wrong with the coefficient, the message is the same.
        if (error) {
            EXPECT_EQ(*error, "la note n° 2 : « coef » doit être un nombre de 0,25 à 10, par pas de 0,25");
        }
    }
}

TEST(SubjectFolders, DefaultTilesGiveNineFoldersAndNoneForTheBot) {
    TempFolder temp;
    const auto user = temp.path() / "Documents" / "Plumora" / "user_Zoé";
    // The user's folder has to exist beforehand: setting up subject folders does not create it.
    fs::create_directories(user);
    EXPECT_TRUE(plumora::setup_subject_folders(user, plumora::default_tiles()).empty());
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(user)) {
        EXPECT_TRUE(entry.is_directory());
        names.push_back(entry.path().filename());
    }
    // A directory iterator promises no order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Anglais", "Arts", "Français", "Géographie", "Histoire",
                                               "Maths", "Musique", "Option", "Techno"}));
}

TEST(SubjectFolders, LeaveWhatExistsAndSkipUnsafeNames) {
    TempFolder temp;
    const auto user = temp.path() / "user_Zoé";
    fs::create_directories(user / "Maths");
    write_file(user / "Maths" / "cours.pdf", "pdf");
    // A file already stands where the Arts folder would go. It is left alone, and that does not
    // count as a failure.
    write_file(user / "Arts", "a file named like a subject");
    fs::create_directory(user / "Ancienne");

    // The second "Maths" finds its folder there already. "..", "." and "a/b" would lead out of the
    // user's folder, back to it or deeper into it; they are skipped without a failure, as are the
    // empty name, Plumie and the 7.
    const auto tiles = tiles_named({"Maths", "Maths", "Arts", "..", ".", "a/b", "", "Plumie", 7, "Techno"});
    EXPECT_TRUE(plumora::setup_subject_folders(user, tiles).empty());

    EXPECT_EQ(read_file(user / "Maths" / "cours.pdf"), "pdf");
    EXPECT_EQ(read_file(user / "Arts"), "a file named like a subject");
    EXPECT_TRUE(fs::is_directory(user / "Techno"));
    EXPECT_TRUE(fs::is_directory(user / "Ancienne"));
    EXPECT_FALSE(fs::exists(user / "Plumie"));
    EXPECT_FALSE(fs::exists(user / "a"));
    // The four are Maths, Arts, Ancienne and Techno.
    EXPECT_EQ(std::distance(fs::directory_iterator(user), fs::directory_iterator()), 4);
    // Counts the entries of the parent folder, where a name such as ".." could have put something.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()), 1);
}

TEST(SubjectFolders, ReportFailuresWithoutStopping) {
    TempFolder temp;
    // With a file in place of the user's folder, no subject folder can be created in it.
    write_file(temp.path() / "user_Zoé", "not a folder");
    const auto failures =
        plumora::setup_subject_folders(temp.path() / "user_Zoé", tiles_named({"Maths", "Arts"}));
    // One failure for each tile, in the tiles' order: the first did not stop the second from being
    // tried.
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[0].find("Maths"), std::string::npos);
    EXPECT_NE(failures[1].find("Arts"), std::string::npos);
}

}  // namespace

namespace {

TEST(SubjectFolders, NamesOfTheUserFoldersOwnFilesNeverBecomeFolders) {
    // The file's name must match exactly, case included, and may be followed by a dot and more, as
    // in notes.json.damaged or config.json.tmp.12.0. So "notes.jsonx" and "mes notes.json" remain
    // free for subjects.
    const struct {
        const char* name;
        bool own_file;
    } cases[] = {
        {"notes.json", true},     {"config.json", true},          {"agenda.json", true},
        {"activity.json", true},  {"notes.json.damaged", true},   {"agenda.json.damaged.3", true},
        {"timetable.json", true}, {"config.json.tmp.12.0", true}, {"notes", false},
        {"notes.jsonx", false},   {"Notes.json", false},          {"mes notes.json", false},
        {"Maths", false},
    };
    // The two answers are opposite for the names in this table, not in general: Plumie and ".."
    // below get no folder for other reasons.
    for (const auto& c : cases) {
        EXPECT_EQ(plumora::is_user_folder_file_name(c.name), c.own_file) << c.name;
        EXPECT_EQ(plumora::has_subject_folder(c.name), !c.own_file) << c.name;
    }
    EXPECT_FALSE(plumora::has_subject_folder("Plumie"));
    EXPECT_FALSE(plumora::has_subject_folder(".."));

    // Before the first grade there is no notes.json: a tile of that name must not take its place.
    TempFolder temp;
    const auto user = temp.path() / "user_Zoé";
    fs::create_directory(user);
    // Reserved names are passed over without a failure, and the tiles after them still get their
    // folders.
    EXPECT_TRUE(
        plumora::setup_subject_folders(user, tiles_named({"notes.json", "agenda.json", "Maths"})).empty());
    EXPECT_FALSE(fs::exists(user / "notes.json"));
    EXPECT_FALSE(fs::exists(user / "agenda.json"));
    EXPECT_TRUE(fs::is_directory(user / "Maths"));
}

TEST(SubjectFolders, AUserFolderThatIsGoneIsNotMadeAgain) {
    TempFolder temp;
    // Creating the missing parent as well would bring back a user's folder that had been removed,
    // so the missing folder is reported as a failure instead.
    const auto failures = plumora::setup_subject_folders(temp.path() / "user_Zoé", tiles_named({"Maths"}));
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_FALSE(fs::exists(temp.path() / "user_Zoé"));
}

TEST(TileList, ATileIsFoundByWhatItIsWhereverItMoved) {
    const auto tiles = tiles_named({"Maths", "Arts", "Arts", "Option"});
    // Pairs a tile's content with the position where it was last seen; the two may disagree, as
    // when tile 3 is looked for at position 7.
    const auto ref = [&](std::size_t index, std::size_t position) {
        return plumora::TileRef{tiles[index], position};
    };
    EXPECT_EQ(plumora::find_tile(tiles, ref(1, 1)), 1u);
    EXPECT_EQ(plumora::find_tile(tiles, ref(2, 2)), 2u);  // equal tiles: its own place first
    EXPECT_EQ(plumora::find_tile(tiles, ref(3, 7)), 3u);  // moved up by a deletion before it
    const auto renamed = tiles_named({"Algèbre", "Arts", "Arts", "Option"});
    // Position 0 still holds a tile, but not the same one. The search gives nothing rather than
    // fall back on the position.
    EXPECT_EQ(plumora::find_tile(renamed, ref(0, 0)), std::nullopt);

    // A folder is shared when another tile has the same name. The tile itself does not count, so
    // Maths, named once, shares nothing, while each Arts shares with the other.
    EXPECT_FALSE(plumora::shares_folder(tiles, 0));
    EXPECT_TRUE(plumora::shares_folder(tiles, 1));
    EXPECT_TRUE(plumora::shares_folder(tiles, 2));
    EXPECT_TRUE(plumora::has_tile_named(tiles, "Option"));
    EXPECT_FALSE(plumora::has_tile_named(tiles, "Anglais"));
}

}  // namespace
