// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace plumora::plumie {

// An answer made of lines, some of them items of a list: at most ten items
// are shown, then "… et {n} autres.". The first line follows "Plumie: ".
class Listing {
public:
    // A line shown whatever follows.
    void line(std::string text);
    // A line shown before the items that follow it, and only when one of them is.
    void heading(std::string text);
    void item(std::string text);
    // Whether a further item would only be counted: its text need not be made.
    bool full() const { return shown_ == most_shown; }
    // A line at the very end, after the count of items left out.
    void note(std::string text);

    std::string answer() const;

    static constexpr std::size_t most_shown = 10;

private:
    std::vector<std::string> lines_, notes_;
    std::string heading_;
    std::size_t shown_ = 0, left_ = 0;
};

}  // namespace plumora::plumie
