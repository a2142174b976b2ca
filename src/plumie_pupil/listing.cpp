// SPDX-License-Identifier: GPL-3.0-or-later
#include "plumie_pupil/listing.h"

#include <utility>

#include "store/count_text.h"

namespace plumora::plumie {

// Drops a heading still waiting for its first item, so it cannot appear above items that come
// after this line.
void Listing::line(std::string text) {
    heading_.clear();
    lines_.push_back(std::move(text));
}

void Listing::heading(std::string text) { heading_ = std::move(text); }

void Listing::item(std::string text) {
    if (shown_ == most_shown) {
        ++left_;
        return;
    }
    // The exchange empties the pending heading, so the next item does not repeat it.
    if (!heading_.empty()) lines_.push_back(std::exchange(heading_, {}));
    lines_.push_back(std::move(text));
    ++shown_;
}

void Listing::note(std::string text) { notes_.push_back(std::move(text)); }

std::string Listing::answer() const {
    std::vector<std::string> all = lines_;
    // With twelve items, ten are shown and this counts 2. Working on a copy leaves the listing
    // unchanged, so it can be asked again.
    if (left_ > 0) all.push_back("… et " + count_text(left_, "autre", "autres") + ".");
    all.insert(all.end(), notes_.begin(), notes_.end());
    std::string out = "Plumie: ";
    for (std::size_t i = 0; i < all.size(); ++i) out += (i ? "\n" : "") + all[i];
    return out;
}

}  // namespace plumora::plumie
