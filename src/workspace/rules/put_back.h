// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "store/json.h"
#include "store/record_fields.h"

namespace plumora {

// One record taken out of a stored list, with what it takes to put it back.
template <class Record>
struct Removal {
    Record item;
    std::size_t index = 0;  // where it was
    std::string left;       // the list as the removal left it, as written
};

// The list as its file would hold it: lists equal on disk (a NaN grade) are
// equal here too.
template <class Record>
std::string written(const std::vector<Record>& list) {
    return json::write(json::Value(record::write_list(list)));
}

// Takes `list[index]` out of `list`.
template <class Record>
Removal<Record> remove_at(std::vector<Record>& list, std::size_t index) {
    Removal<Record> removal{std::move(list[index]), index, {}};
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    removal.left = written(list);
    return removal;
}

// Puts the removed record back into `now`, the list as it is at that moment.
// When it is still the list the removal left, the record goes back to its old
// index and the list is again what it was before. Otherwise the list changed
// meanwhile (another window), and the record is appended after `keep_order`
// (when given) has put the list in the order the file keeps.
template <class Record>
void put_back(std::vector<Record>& now, const Removal<Record>& removal,
              const std::function<void(std::vector<Record>&)>& keep_order = {}) {
    if (written(now) == removal.left) {
        now.insert(now.begin() + static_cast<std::ptrdiff_t>(removal.index), removal.item);
        return;
    }
    if (keep_order) keep_order(now);
    now.push_back(removal.item);
}

}  // namespace plumora
