// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

namespace plumora::bot::calc {

enum class TokenKind {
    integer,  // digits alone
    real,     // digits with a point or an exponent
    name,
    plus,
    minus,
    star,
    slash,
    double_slash,
    percent,
    double_star,
    left_paren,
    right_paren,
    comma,
    end,
};

struct Token {
    TokenKind kind;
    std::string_view text;
};

// Splits an expression into tokens, skipping Unicode white space; fails on any
// character outside the language and on a number glued to a name ("2x",
// "1e", "0x1f").
class Lexer {
public:
    explicit Lexer(std::string_view expression) : text_(expression) {}
    Token next();

private:
    Token number();
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace plumora::bot::calc
