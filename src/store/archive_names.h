// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <clocale>
#include <locale.h>

namespace plumora {

// libarchive converts member names through the thread's locale: under "C"
// (a terminal without LANG, the tests) a name such as "énoncé.txt" cannot be
// converted and is lost. While one of these lives, the thread reads and
// writes names as UTF-8, which is how the file system holds them.
class Utf8ArchiveNames {
public:
    Utf8ArchiveNames() : utf8_(::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0))) {
        if (utf8_) previous_ = ::uselocale(utf8_);
    }
    ~Utf8ArchiveNames() {
        if (!utf8_) return;
        ::uselocale(previous_);
        ::freelocale(utf8_);
    }
    Utf8ArchiveNames(const Utf8ArchiveNames&) = delete;
    Utf8ArchiveNames& operator=(const Utf8ArchiveNames&) = delete;

private:
    locale_t utf8_;
    locale_t previous_ = static_cast<locale_t>(0);
};

}  // namespace plumora
