// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/rules/account_search.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace plumora {

namespace {

// ICU takes a 32-bit signed length, so a longer text is cut at that maximum; a plain cast could
// turn its size negative.
icu::UnicodeString from_utf8(std::string_view text) {
    constexpr std::size_t max = std::numeric_limits<int32_t>::max();
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(std::min(text.size(), max))));
}

// Returns a view into the caller's text, not a copy, so that text must outlive it. Only blanks
// becomes empty.
std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

// Decomposing comes first because it splits "É" into "E" and a combining accent; only then can the
// mark be dropped by itself, before "E" folds to "e".
std::string search_form(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* decompose = icu::Normalizer2::getNFDInstance(status);
    icu::UnicodeString decomposed = from_utf8(text);
    if (U_SUCCESS(status)) decomposed = decompose->normalize(decomposed, status);
    icu::UnicodeString kept;
    for (int32_t i = 0; i < decomposed.length();) {
        const UChar32 c = decomposed.char32At(i);
        if (u_charType(c) != U_NON_SPACING_MARK) kept.append(c);
        // Steps by whole characters: one outside the basic plane takes two UTF-16 units.
        i += U16_LENGTH(c);
    }
    kept.foldCase();
    std::string out;
    kept.toUTF8String(out);
    return out;
}

bool name_matches(std::string_view name, std::string_view query) {
    const std::string_view wanted = trimmed(query);
    // The query " ELO " is trimmed and folded to "elo", which is found in "eloise".
    return wanted.empty() || search_form(name).find(search_form(wanted)) != std::string::npos;
}

}  // namespace plumora
