// SPDX-License-Identifier: GPL-3.0-or-later
#include "bot/random_choice.h"

#include <random>

namespace plumora::bot {

// Draws from a Mersenne Twister kept per thread; count must be at least 1, since 0 - 1 wraps.
std::size_t pick_uniformly(std::size_t count) {
    thread_local std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<std::size_t>{0, count - 1}(generator);
}

}  // namespace plumora::bot
