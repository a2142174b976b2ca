// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Which tile an event of a school's calendar is a lesson of. Schools title
// their lessons in capitals, without accents, often after a code of their own
// ("MATHS - Mathématiques", "FRANCAIS").
namespace plumora::timetable {

// What two subject titles are compared by: their letters and digits, case
// folded and accents dropped, words apart by one blank ("Histoire-Géo." and
// "HISTOIRE GEO" agree).
std::string comparison_key(std::string_view title);

// A title after its leading code: the text after the first dash that stands
// between blanks, when there is text after it; the title itself otherwise.
std::string_view without_code(std::string_view title);

class TileMatcher {
public:
    // The stored names of the pupil's tiles; the bot tile is no subject.
    explicit TileMatcher(const std::vector<std::string>& tile_names);

    // The first tile named by the whole title, else by what follows one of
    // its leading codes, else by its first code; nothing when none is.
    std::optional<std::string> tile_for(std::string_view title) const;

private:
    std::vector<std::pair<std::string, std::string>> keyed_;  // comparison key, tile name
};

}  // namespace plumora::timetable
