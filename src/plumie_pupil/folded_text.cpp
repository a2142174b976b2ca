// SPDX-License-Identifier: GPL-3.0-or-later
#include "plumie_pupil/folded_text.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace plumora::plumie {

namespace {

// Letters that decomposing leaves whole but that a pupil types both ways.
void append_spelled(icu::UnicodeString& out, UChar32 c) {
    switch (c) {
    case 0x0153: out.append(icu::UnicodeString(u"oe")); return;  // œ
    case 0x00E6: out.append(icu::UnicodeString(u"ae")); return;  // æ
    case 0x2019:                                                 // ’
    case 0x02BC: out.append(UChar32('\'')); return;              // ʼ
    default: out.append(c);
    }
}

}  // namespace

// Expects text already in lower case: it folds marks, apostrophes and white space but never
// changes case.
std::string folded(std::string_view lower) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* decompose = icu::Normalizer2::getNFDInstance(status);
    const icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(lower.data(), static_cast<int32_t>(lower.size())));
    // NFD splits "é" into "e" and a combining accent, which the loop below then drops. If ICU
    // gives no normalizer, the text goes on undecomposed and such letters keep their accents.
    const icu::UnicodeString apart = U_SUCCESS(status) ? decompose->normalize(text, status) : text;
    icu::UnicodeString out;
    bool blank = false;
    for (int32_t i = 0; i < apart.length(); i = apart.moveIndex32(i, 1)) {
        const UChar32 c = apart.char32At(i);
        if (u_charType(c) == U_NON_SPACING_MARK) continue;
        if (u_isUWhiteSpace(c)) {
            blank = true;
            continue;
        }
        // A run of white space is only remembered, then written as one blank before the next kept
        // character. Blanks at either end therefore vanish: "  à  faire " gives "a faire".
        if (blank && !out.isEmpty()) out.append(UChar32(' '));
        blank = false;
        append_spelled(out, c);
    }
    std::string utf8;
    out.toUTF8String(utf8);
    return utf8;
}

}  // namespace plumora::plumie
