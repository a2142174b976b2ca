// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes, valid UTF-8 or not, of any length, get an answer and never a
// crash, an overflow or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "bot/cascade.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view question(reinterpret_cast<const char*>(data), size);
    const std::string answer =
        plumora::bot::compute_response(question, [](std::size_t) { return std::size_t{0}; });
    if (!answer.starts_with("Plumie: ") || answer.ends_with('\n')) __builtin_trap();
    return 0;
}
