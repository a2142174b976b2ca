// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/utf8.h"

namespace plumora::utf8 {

namespace {

// Measures and writes UTF-8 one code point at a time, with no state between calls. sequence_length
// checks the bytes at a position and gives 0 for a malformed sequence or the end of the text,
// while append chooses the number of bytes from the size of the code point.
bool in(unsigned char byte, unsigned char low, unsigned char high) { return byte >= low && byte <= high; }

}  // namespace

std::size_t sequence_length(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) -> unsigned char {
        // Past the end reads as 0, which is no continuation byte, so a truncated sequence fails
        // the range tests.
        return pos + i < text.size() ? static_cast<unsigned char>(text[pos + i]) : 0;
    };
    if (pos >= text.size()) return 0;
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;

    // The allowed range of the second byte depends on the lead byte; every
    // later byte is a plain continuation byte.
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    // C0 and C1 are left out: they could only begin overlong forms of ASCII.
    if (in(lead, 0xC2, 0xDF)) {
        length = 2;
    } else if (in(lead, 0xE0, 0xEF)) {
        length = 3;
        // A lower second byte would encode a value that fits in two bytes.
        if (lead == 0xE0) low = 0xA0;
        // Excludes the surrogates, D800 to DFFF.
        if (lead == 0xED) high = 0x9F;
    } else if (in(lead, 0xF0, 0xF4)) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        // Keeps the value at or below 10FFFF.
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (!in(byte(1), low, high)) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!in(byte(i), 0x80, 0xBF)) return 0;
    return length;
}

void append(std::string& out, char32_t cp) {
    const auto put = [&](unsigned value) { out += static_cast<char>(value); };
    if (cp < 0x80) {
        put(cp);
    } else if (cp < 0x800) {
        // The lead byte takes the high bits and the next one the low six: E9 becomes C3 A9.
        put(0xC0 | (cp >> 6));
        put(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        put(0xE0 | (cp >> 12));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    } else {
        put(0xF0 | (cp >> 18));
        put(0x80 | ((cp >> 12) & 0x3F));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    }
}

}  // namespace plumora::utf8
