// SPDX-License-Identifier: GPL-3.0-or-later
#include "bot/unicode_text.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace plumora::bot {

namespace {

// ICU counts in int32_t; anything longer is cut at that length rather than
// wrapped around to a negative size.
icu::UnicodeString from_utf8(std::string_view text) {
    // The cut may fall inside a character, whose remains then decode to U+FFFD.
    constexpr std::size_t max = std::numeric_limits<int32_t>::max();
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(std::min(text.size(), max))));
}

std::string to_utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// U+02BC, the apostrophe some keyboards type in «lʼaire», is filed among the
// modifier letters; for words it is an apostrophe like ' and ’.
bool is_letter(UChar32 c) { return c >= 0 && c != 0x02BC && u_isalpha(c); }

}  // namespace

std::string_view trim_white_space(std::string_view text) {
    // A code point takes at most four bytes, so looking at four bytes at
    // either end is enough to decode it, whatever the length of the text.
    constexpr std::size_t widest = 4;
    // Each turn drops one whole character; a text of nothing but white space ends up empty, which
    // stops both loops.
    while (!text.empty()) {
        const std::string_view head = text.substr(0, widest);
        int32_t next = 0;
        UChar32 c;
        U8_NEXT(reinterpret_cast<const uint8_t*>(head.data()), next, static_cast<int32_t>(head.size()), c);
        // An invalid sequence decodes to a negative value, which must end the loop before
        // u_isUWhiteSpace sees it.
        if (c < 0 || !u_isUWhiteSpace(c)) break;
        text.remove_prefix(static_cast<std::size_t>(next));
    }
    while (!text.empty()) {
        const std::string_view tail = text.substr(text.size() - std::min(text.size(), widest));
        int32_t start = static_cast<int32_t>(tail.size());
        UChar32 c;
        // Reads only the last character, so a tail that begins in the middle of another one does
        // no harm. For "a" plus a no-break space, three bytes, start moves from 3 to 1 and the two
        // bytes of the blank are removed.
        U8_PREV(reinterpret_cast<const uint8_t*>(tail.data()), 0, start, c);
        if (c < 0 || !u_isUWhiteSpace(c)) break;
        text.remove_suffix(tail.size() - static_cast<std::size_t>(start));
    }
    return text;
}

// Positions are int32_t because ICU's macros count that way; a pos beyond the end is brought back
// to the end, and that is what is returned.
std::size_t skip_white_space(std::string_view text, std::size_t pos) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
    auto i = static_cast<int32_t>(std::min<std::size_t>(pos, static_cast<std::size_t>(length)));
    while (i < length) {
        // next runs ahead on its own, so that i never passes the character that ends the run.
        int32_t next = i;
        UChar32 c = 0;
        U8_NEXT(bytes, next, length, c);
        if (c < 0 || !u_isUWhiteSpace(c)) break;
        i = next;
    }
    return static_cast<std::size_t>(i);
}

// A pos beyond the end starts from the end; a text that is blank all the way up to pos gives 0.
std::size_t skip_white_space_back(std::string_view text, std::size_t pos) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    auto i = static_cast<int32_t>(std::min<std::size_t>({pos, text.size(), INT32_MAX}));
    while (i > 0) {
        int32_t previous = i;
        UChar32 c = 0;
        U8_PREV(bytes, 0, previous, c);
        if (c < 0 || !u_isUWhiteSpace(c)) break;
        i = previous;
    }
    return static_cast<std::size_t>(i);
}

// pos has to lie on a character boundary: inside a character, the bytes before it are incomplete
// and count as no letter.
bool letter_before(std::string_view text, std::size_t pos) {
    auto i = static_cast<int32_t>(std::min<std::size_t>({pos, text.size(), INT32_MAX}));
    if (i == 0) return false;
    UChar32 c = 0;
    U8_PREV(reinterpret_cast<const uint8_t*>(text.data()), 0, i, c);
    return is_letter(c);
}

bool letter_at(std::string_view text, std::size_t pos) {
    const auto length = static_cast<int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
    auto i = static_cast<int32_t>(std::min<std::size_t>(pos, static_cast<std::size_t>(length)));
    // Needed before U8_NEXT, which reads a byte without checking that one is left.
    if (i == length) return false;
    UChar32 c = 0;
    U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), i, length, c);
    return is_letter(c);
}

// For «l'aire», pos 0 gives "l", since the apostrophe ends the run, and pos 2 gives "aire". The
// result is a view into text and must not outlive it.
std::string_view word_at(std::string_view text, std::size_t pos) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
    const auto start = static_cast<int32_t>(std::min<std::size_t>(pos, static_cast<std::size_t>(length)));
    int32_t end = start;
    while (end < length) {
        int32_t next = end;
        UChar32 c = 0;
        U8_NEXT(bytes, next, length, c);
        if (!is_letter(c)) break;
        end = next;
    }
    return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

// The root locale turns «I» into "i" even where the user's language is Turkish.
std::string lower_case(std::string_view text) {
    return to_utf8(from_utf8(text).toLower(icu::Locale::getRoot()));
}

std::string capitalise(std::string_view text) {
    const icu::UnicodeString whole = from_utf8(text);
    if (whole.isEmpty()) return {};
    // Steps by code point, so a first character outside the basic plane keeps both its UTF-16
    // halves.
    const int32_t second = whole.moveIndex32(0, 1);
    icu::UnicodeString first(whole, 0, second);
    icu::UnicodeString rest(whole, second);
    return to_utf8(first.toUpper(icu::Locale::getRoot())) + to_utf8(rest.toLower(icu::Locale::getRoot()));
}

}  // namespace plumora::bot
