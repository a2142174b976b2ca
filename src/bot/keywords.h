#pragma once
#include <string.h>  // memmem

#include <initializer_list>
#include <string_view>

namespace plumora::bot {

// Keywords are plain substrings: no word boundaries, so "pi" is found in
// "capitale". memmem rather than string_view::find: the C library's search
// stays linear on a long question that repeats a keyword's first letter
// ("pppp..."), where the naive search compares at every place. The keyword
// lists live on the stack; no test allocates.
inline bool contains(std::string_view text, std::string_view keyword) {
    return memmem(text.data(), text.size(), keyword.data(), keyword.size()) != nullptr;
}

inline bool contains_any(std::string_view text, std::initializer_list<std::string_view> keywords) {
    for (std::string_view keyword : keywords) {
        if (contains(text, keyword)) return true;
    }
    return false;
}

}  // namespace plumora::bot
