// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace plumora {

// French keeps the noun of a count in the singular for 0 and 1 ("0 fichier",
// "1 fichier", "2 fichiers"), where English would say "0 files".
constexpr bool takes_plural(std::uint64_t count) { return count > 1; }

// "{count} {singular}" or "{count} {plural}", by that rule.
std::string count_text(std::uint64_t count, std::string_view singular, std::string_view plural);

}  // namespace plumora
