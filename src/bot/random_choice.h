// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <functional>

namespace plumora::bot {

// Chooses one of `count` equally likely answers and returns its index, below
// count. Tests pass their own to pin the small-talk answers down.
using PickOne = std::function<std::size_t(std::size_t count)>;

// Uniform and independent from one call to the next, from a generator seeded
// once per thread from the system's entropy source.
std::size_t pick_uniformly(std::size_t count);

}  // namespace plumora::bot
