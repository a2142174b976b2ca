#include "workspace/rules/put_back.h"

namespace plumora {

namespace {

// Compared as written, so that values that are equal on disk (a NaN grade)
// count as equal here too.
std::string written(const json::Array& list) { return json::write(json::Value(list)); }

}  // namespace

Removal remove_at(json::Array& list, std::size_t index) {
    Removal removal{std::move(list[index]), index, {}};
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    removal.left = written(list);
    return removal;
}

void put_back(json::Array& now, const Removal& removal,
              const std::function<void(json::Array&)>& keep_order) {
    if (written(now) == removal.left) {
        now.insert(now.begin() + static_cast<std::ptrdiff_t>(removal.index), removal.item);
        return;
    }
    if (keep_order) keep_order(now);
    now.push_back(removal.item);
}

}  // namespace plumora
