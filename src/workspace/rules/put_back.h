#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "store/json.h"

namespace plumora {

// One item taken out of a stored list, with what it takes to put it back.
struct Removal {
    json::Value item;
    std::size_t index = 0;  // where it was
    std::string left;       // the list as the removal left it, as written
};

// Takes `list[index]` out of `list`.
Removal remove_at(json::Array& list, std::size_t index);

// Puts the removed item back into `now`, the list as it is at that moment.
// When it is still the list the removal left, the item goes back to its old
// index and the list is again what it was before. Otherwise the list changed
// meanwhile (another window), and the item is appended after `keep_order`
// (when given) has put the list in the order the file keeps.
void put_back(json::Array& now, const Removal& removal,
              const std::function<void(json::Array&)>& keep_order = {});

}  // namespace plumora
