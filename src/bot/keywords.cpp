// SPDX-License-Identifier: GPL-3.0-or-later
#include "bot/keywords.h"

#include <algorithm>
#include <string.h>  // memmem

#include "bot/unicode_text.h"

namespace plumora::bot {

namespace {

// memmem rather than string_view::find: the C library's search stays linear
// on a long question that repeats a keyword's first letter ("pppp..."),
// where the naive search compares at every place.
std::size_t find_from(std::string_view text, std::string_view part, std::size_t from) {
    // The caller steps to pos + 1, which passes the end after an empty match there. Without this
    // test the unsigned subtraction below would wrap to a huge length.
    if (from > text.size()) return std::string_view::npos;
    const void* found = memmem(text.data() + from, text.size() - from, part.data(), part.size());
    if (found == nullptr) return std::string_view::npos;
    return static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
}

bool occurs_bounded(std::string_view text, std::string_view keyword, bool whole) {
    const bool bound_start = letter_at(keyword, 0);
    const bool bound_end = whole && letter_before(keyword, keyword.size());
    // A rejected place does not end the search. In «capitale pi», "pi" at byte 2 follows a letter
    // and is skipped, then the one at byte 9 is accepted.
    for (std::size_t pos = find_from(text, keyword, 0); pos != std::string_view::npos;
         pos = find_from(text, keyword, pos + 1)) {
        if (bound_start && letter_before(text, pos)) continue;
        if (bound_end && letter_at(text, pos + keyword.size())) continue;
        return true;
    }
    return false;
}

bool is_short(std::string_view keyword) {
    // Counts characters, not bytes, by leaving out UTF-8 continuation bytes (binary 10xxxxxx).
    // "là" is three bytes but two characters, hence short; "été" is five bytes but three
    // characters, hence not.
    const auto characters =
        std::ranges::count_if(keyword, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    return characters <= 2;
}

}  // namespace

bool has_keyword(std::string_view lower, std::string_view keyword) {
    return occurs_bounded(lower, keyword, is_short(keyword));
}

bool has_any_keyword(std::string_view lower, std::initializer_list<std::string_view> keywords) {
    return std::ranges::any_of(keywords, [lower](std::string_view k) { return has_keyword(lower, k); });
}

// Asks for both ends whatever the length of the word, where has_keyword does so only for short
// ones.
bool has_whole_word(std::string_view lower, std::string_view word) {
    return occurs_bounded(lower, word, true);
}

bool contains(std::string_view text, std::string_view part) {
    return find_from(text, part, 0) != std::string_view::npos;
}

}  // namespace plumora::bot
