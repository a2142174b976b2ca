// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace plumora {

struct TutorialPage {
    std::string_view title;
    std::string_view text;  // lines joined by '\n'; an empty line is a blank one
};

// The welcome tutorial's three pages for each interface language name (UTF-8).
const std::map<std::string, std::vector<TutorialPage>, std::less<>>& get_tutorial_content();

}  // namespace plumora
