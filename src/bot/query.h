// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

namespace plumora::bot {

// One question as the rules see it: the text as typed (trimmed, case kept),
// which the calculator and the number-taking rules read, and its full Unicode
// lower-case form (trimmed again), which every keyword test reads.
struct Query {
    std::string_view typed;
    std::string_view lower;
};

}  // namespace plumora::bot
