// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Every folder of src/, lowest first: a folder includes only folders of its
// own layer or below, and links each folder it includes.
struct Layer {
    // The path below src/ with forward slashes, compared as a whole: "signin/rules" and "signin"
    // are two entries with ranks of their own.
    std::string_view folder;
    // Only the comparison of two ranks counts. Folders of equal rank may include each other, so
    // chat may use workspace, both 5.
    int rank;
    bool needs_gui;  // built only with the windows
};

// A new folder of src/ that holds sources needs a row here, or the first test below reports it.
// The order of the rows has no effect on the lookup.
constexpr Layer layers[] = {
    {"store", 0, false},
    {"bot", 1, false},
    {"signin/rules", 1, false},
    {"workspace/rules", 1, false},
    {"chat/rules", 1, false},
    {"admin/rules", 1, false},
    {"timetable/rules", 1, false},
    {"plumie_pupil", 2, false},
    {"desktop", 2, true},
    {"charts", 2, true},
    {"ui", 3, true},
    {"context", 4, true},
    {"signin", 5, true},
    {"workspace", 5, true},
    {"timetable", 5, true},
    {"chat", 5, true},
    {"admin", 5, true},
    {"app", 6, true},
};

// Gives nullptr for a folder without a row, so callers test the pointer before they read the rank.
const Layer* layer_of(const std::string& folder) {
    for (const Layer& layer : layers)
        if (layer.folder == folder) return &layer;
    return nullptr;
}

struct Include {
    std::string file;  // as under src/, e.g. "ui/look.cpp"
    std::string from;  // its folder
    std::string to;    // the folder of the header it includes
    std::string header;
};

// `#include "folder/header.h"` lines of `file` that name a header of src/.
std::vector<Include> includes_of(const fs::path& sources, const fs::path& file) {
    std::vector<Include> found;
    std::ifstream in(file);
    // Forward slashes on every platform, so that the folder cut from this path can be compared
    // with the table and the link list.
    const std::string relative = file.lexically_relative(sources).generic_string();
    const std::string from = fs::path(relative).parent_path().generic_string();
    for (std::string line; std::getline(in, line);) {
        const std::size_t hash = line.find_first_not_of(" \t");
        if (hash == std::string::npos || line.compare(hash, 1, "#") != 0) continue;
        // Searches again after the hash, since blanks may stand between it and the word, as in `#
        // include`.
        const std::size_t word = line.find_first_not_of(" \t", hash + 1);
        if (word == std::string::npos || line.compare(word, 7, "include") != 0) continue;
        const std::size_t open = line.find('"', word);
        // With no opening quote, as in an include in angle brackets, close takes npos too and the
        // line is skipped below.
        const std::size_t close = open == std::string::npos ? open : line.find('"', open + 1);
        if (close == std::string::npos) continue;
        const std::string header = line.substr(open + 1, close - open - 1);
        const std::string to = fs::path(header).parent_path().generic_string();
        // The header is looked up from the root of src/, not from the including file. A name
        // without a folder, such as "look.h", is dropped even if it lies beside that file.
        if (to.empty() || !fs::is_regular_file(sources / header)) continue;  // generated, or a system header
        found.push_back({relative, from, to, header});
    }
    return found;
}

// What the configuration says: each folder library and the folders it links.
std::map<std::string, std::set<std::string>> read_folder_links(const fs::path& file) {
    std::map<std::string, std::set<std::string>> links;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        // The entry is made even when nothing follows the colon. "store:" thus counts as a library
        // with no links, which the first test needs to find it.
        std::set<std::string>& linked = links[line.substr(0, colon)];
        std::istringstream rest(line.substr(colon + 1));
        for (std::string folder; rest >> folder;) linked.insert(folder);
    }
    return links;
}

struct Tree {
    std::set<std::string> folders;  // that hold sources
    // One entry for each include line, so the same pair of folders can occur many times.
    std::vector<Include> includes;  // between two folders
    std::map<std::string, std::set<std::string>> links;
};

const Tree& tree() {
    // Scanned at the first call and shared by the tests of this program, which only read it.
    static const Tree scanned = [] {
        Tree tree;
        const fs::path sources = PLUMORA_SOURCES;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sources)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            tree.folders.insert(entry.path().parent_path().lexically_relative(sources).generic_string());
            // The returned vector lives until the loop ends, so its elements can be moved out.
            // Includes within one folder are left out, because a library does not link itself.
            for (Include& include : includes_of(sources, entry.path()))
                if (include.to != include.from) tree.includes.push_back(std::move(include));
        }
        tree.links = read_folder_links(PLUMORA_FOLDER_LINKS);
        return tree;
    }();
    return scanned;
}

std::string lines(const std::vector<std::string>& findings) {
    std::string text;
    for (const std::string& finding : findings) text += "\n  " + finding;
    return text;
}

TEST(Layers, EveryFolderHasALayerAndALibraryOfItsOwn) {
    std::vector<std::string> findings;
    for (const std::string& folder : tree().folders) {
        const Layer* layer = layer_of(folder);
        if (!layer) findings.push_back(folder + " has no layer in this test's table");
        else if ((!layer->needs_gui || PLUMORA_GUI_BUILT) && !tree().links.contains(folder))
            findings.push_back(folder + " is not built as a library of its own");
    }
    EXPECT_TRUE(findings.empty()) << lines(findings);
}

TEST(Layers, NoIncludeRunsUpward) {
    std::vector<std::string> findings;
    for (const Include& include : tree().includes) {
        const Layer* from = layer_of(include.from);
        const Layer* to = layer_of(include.to);
        // Folders without a row are passed over here, as the first test names them. An include
        // from bot (1) to ui (3) is a finding, one from chat (5) to ui (3) is not.
        if (from && to && to->rank > from->rank)
            findings.push_back(include.file + " includes \"" + include.header + "\": " + include.from +
                               " (layer " + std::to_string(from->rank) + ") sits below " + include.to +
                               " (layer " + std::to_string(to->rank) + ")");
    }
    EXPECT_TRUE(findings.empty()) << lines(findings);
}

TEST(Layers, EveryFolderLinksExactlyTheFoldersItIncludes) {
    std::map<std::string, std::set<std::string>> included;
    // The sets fold repeated includes into one use: ten includes of store from chat ask for a
    // single link.
    for (const Include& include : tree().includes) included[include.from].insert(include.to);
    std::vector<std::string> findings;
    std::size_t checked = 0;
    for (const auto& [folder, linked] : tree().links) {
        // A library whose folder includes nothing gets an empty set here, so each link it has is
        // reported as unused.
        const std::set<std::string>& wanted = included[folder];
        for (const std::string& to : wanted)
            if (!linked.contains(to))
                findings.push_back(folder + " includes " + to + " but its library does not link it");
        for (const std::string& to : linked)
            if (!wanted.contains(to))
                findings.push_back(folder + " links " + to + " but includes nothing of it");
        // Counts pairs of folders, not include lines, hence the separate figure in the summary.
        checked += wanted.size();
    }
    EXPECT_TRUE(findings.empty()) << lines(findings);
    if (findings.empty())
        std::cout << tree().links.size() << " folder libraries, " << tree().includes.size()
                  << " includes between folders, " << checked
                  << " uses of one folder by another, each linked\n";
}

}  // namespace
