// SPDX-License-Identifier: GPL-3.0-or-later
#include "timetable/rules/subject_match.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "store/workspace_files.h"

namespace plumora::timetable {

namespace {

// Matches calendar titles to tiles by reducing both to a comparison key. TileMatcher computes the
// tiles' keys once, when built; tile_for then cuts a title at its spaced dashes and tries the
// pieces in order of preference. Dash positions are byte offsets into the UTF-8 title, so the
// pieces are views that need no copy.
struct Dash {
    std::size_t at = 0;   // where its blank before starts
    std::size_t end = 0;  // just past its blank after
};

// The first dash between blanks at or after `from`: a hyphen, an en or an em dash.
std::optional<Dash> find_dash(std::string_view title, std::size_t from) {
    std::optional<Dash> first;
    for (const std::string_view dash : {" - ", " – ", " — "}) {
        // The earliest of the three kinds wins, whichever is tried first. The end uses the
        // pattern's own size, as the longer dashes take three bytes and the hyphen one.
        const std::size_t at = title.find(dash, from);
        if (at != std::string_view::npos && (!first || at < first->at)) first = Dash{at, at + dash.size()};
    }
    return first;
}

}  // namespace

std::string comparison_key(std::string_view title) {
    // ICU takes 32-bit lengths, so a longer title is cut before the conversion.
    constexpr std::size_t longest = std::numeric_limits<int32_t>::max();
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(title.data(), static_cast<int32_t>(std::min(title.size(), longest))));
    UErrorCode status = U_ZERO_ERROR;
    // Decomposition splits "é" into "e" and a combining mark, which the loop below can then drop.
    // If ICU fails, the text is used undecomposed.
    const icu::Normalizer2* decompose = icu::Normalizer2::getNFDInstance(status);
    icu::UnicodeString letters = U_SUCCESS(status) ? decompose->normalize(text, status) : text;
    if (U_FAILURE(status)) letters = text;
    letters.foldCase();

    icu::UnicodeString key;
    bool blank = false;
    for (int32_t i = 0; i < letters.length(); i = letters.moveIndex32(i, 1)) {
        const UChar32 c = letters.char32At(i);
        // Skipped without setting `blank`, or an accent would break its word in two.
        if (u_charType(c) == U_NON_SPACING_MARK) continue;
        if (!u_isalnum(c)) {
            blank = true;
            continue;
        }
        // A blank is written only when another letter or digit follows, so none leads, trails or
        // repeats: "Histoire-Géo." becomes "histoire geo".
        if (blank && !key.isEmpty()) key.append(UChar(' '));
        blank = false;
        key.append(c);
    }
    std::string out;
    key.toUTF8String(out);
    return out;
}

std::string_view without_code(std::string_view title) {
    const std::optional<Dash> dash = find_dash(title, 0);
    // When nothing after the dash has a letter or digit, the whole title is kept so that the
    // subject doesn't end up empty.
    if (!dash || comparison_key(title.substr(dash->end)).empty()) return title;
    return title.substr(dash->end);
}

TileMatcher::TileMatcher(const std::vector<std::string>& tile_names) {
    for (const std::string& name : tile_names)
        if (name != bot_tile_name) keyed_.emplace_back(comparison_key(name), name);
}

std::optional<std::string> TileMatcher::tile_for(std::string_view title) const {
    // "A - B - C" is tried as "A - B - C", "B - C", "C", then "A".
    std::vector<std::string_view> names = {title};
    for (std::optional<Dash> dash = find_dash(title, 0); dash; dash = find_dash(title, dash->end))
        names.push_back(title.substr(dash->end));
    // Last, the code itself: "MATHS - Mathématiques" is a lesson of the tile "Maths".
    if (const std::optional<Dash> dash = find_dash(title, 0)) names.push_back(title.substr(0, dash->at));
    for (const std::string_view name : names) {
        const std::string key = comparison_key(name);
        // An empty key would otherwise match any tile whose name has no letter or digit.
        if (key.empty()) continue;
        for (const auto& [tile_key, tile] : keyed_)
            if (tile_key == key) return tile;
    }
    return std::nullopt;
}

}  // namespace plumora::timetable
