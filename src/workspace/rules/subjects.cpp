#include "workspace/rules/subjects.h"

#include "store/workspace_files.h"

namespace plumora {

std::vector<std::string> subject_choices(const json::Array& tiles) {
    std::vector<std::string> names;
    for (const json::Value& tile : tiles) {
        const json::Object* record = tile.as_object();
        const std::string* name = record ? record->find_string("name") : nullptr;
        if (name && *name != bot_tile_name) names.push_back(*name);
    }
    if (names.empty()) names.push_back("Général");
    return names;
}

}  // namespace plumora
