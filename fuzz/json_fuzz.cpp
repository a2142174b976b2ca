// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON reader must survive any bytes, and whatever it accepts must come
// back unchanged through the writer.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "store/json.h"

namespace json = plumora::json;

namespace {

// Value equality where NaN equals NaN and 0.0 differs from -0.0: the writer
// has to keep both apart.
bool same(const json::Value& a, const json::Value& b) {
    if (a.storage().index() != b.storage().index()) return false;
    if (const double* x = a.as_real()) {
        const double y = *b.as_real();
        return (std::isnan(*x) && std::isnan(y)) || (*x == y && std::signbit(*x) == std::signbit(y));
    }
    if (const json::Array* x = a.as_array()) {
        const json::Array& y = *b.as_array();
        if (x->size() != y.size()) return false;
        for (std::size_t i = 0; i < x->size(); ++i)
            if (!same((*x)[i], y[i])) return false;
        return true;
    }
    if (const json::Object* x = a.as_object()) {
        const json::Object& y = *b.as_object();
        if (x->size() != y.size()) return false;
        for (auto i = x->begin(), j = y.begin(); i != x->end(); ++i, ++j)
            if (i->first != j->first || !same(i->second, j->second)) return false;
        return true;
    }
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // Any text, valid UTF-8 or not, quotes into a literal the reader accepts.
    if (!json::parse(json::quote(text))) __builtin_trap();

    const auto first = json::parse(text);
    if (!first) return 0;
    const auto second = json::parse(json::write(*first));
    if (!second || !same(*first, *second)) __builtin_trap();
    return 0;
}
