#pragma once
#include <string>
#include <vector>

#include "store/json.h"

namespace plumora {

// What the add windows offer as subjects: the stored tile names in tile order
// without the bot tile "Plumie"; the single "Général" when no other tile is left.
std::vector<std::string> subject_choices(const json::Array& tiles);

}  // namespace plumora
