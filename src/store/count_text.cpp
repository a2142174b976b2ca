// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/count_text.h"

namespace plumora {

std::string count_text(std::uint64_t count, std::string_view singular, std::string_view plural) {
    std::string text = std::to_string(count);
    text += ' ';
    text += takes_plural(count) ? plural : singular;
    return text;
}

}  // namespace plumora
