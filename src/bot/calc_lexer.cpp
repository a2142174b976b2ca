// SPDX-License-Identifier: GPL-3.0-or-later
#include "bot/calc_lexer.h"

#include "bot/calc_value.h"
#include "bot/unicode_text.h"

namespace plumora::bot::calc {

namespace {

// Cuts an expression into tokens, one per call of next, which skips white space, chooses by the
// first character and at most one more, and leaves numerals to number. The only state is the text
// and a position in it, so a copied Lexer can read ahead without moving the original. Token texts
// are views into the expression, which must outlive them.
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_name_start(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool is_name_char(char c) { return is_name_start(c) || is_digit(c); }

}  // namespace

Token Lexer::next() {
    // The question was trimmed of every Unicode white space, so the same set
    // separates its tokens: «2 + 2» typed with no-break spaces is a sum.
    pos_ = skip_white_space(text_, pos_);
    if (pos_ == text_.size()) return {TokenKind::end, {}};

    const std::size_t start = pos_;
    const char c = text_[pos_];
    // The end reads as '\0', which is neither a digit nor an operator, so a final "*" or "." needs
    // no bounds check of its own.
    const char following = pos_ + 1 < text_.size() ? text_[pos_ + 1] : '\0';
    if (is_digit(c) || (c == '.' && is_digit(following))) return number();
    if (is_name_start(c)) {
        while (pos_ < text_.size() && is_name_char(text_[pos_])) ++pos_;
        return {TokenKind::name, text_.substr(start, pos_ - start)};
    }

    const auto single = [&](TokenKind kind) {
        ++pos_;
        return Token{kind, text_.substr(start, 1)};
    };
    const auto pair = [&](TokenKind kind) {
        pos_ += 2;
        return Token{kind, text_.substr(start, 2)};
    };
    switch (c) {
    case '+': return single(TokenKind::plus);
    case '-': return single(TokenKind::minus);
    case '*': return following == '*' ? pair(TokenKind::double_star) : single(TokenKind::star);
    case '/': return following == '/' ? pair(TokenKind::double_slash) : single(TokenKind::slash);
    case '%': return single(TokenKind::percent);
    case '(': return single(TokenKind::left_paren);
    case ')': return single(TokenKind::right_paren);
    case ',': return single(TokenKind::comma);
    default: throw EvalError{};
    }
}

// Both "5." and ".5" are reals; next has already made sure that a leading point is followed by a
// digit.
Token Lexer::number() {
    const std::size_t start = pos_;
    bool real = false;
    while (pos_ < text_.size() && is_digit(text_[pos_])) ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '.') {
        real = true;
        ++pos_;
        while (pos_ < text_.size() && is_digit(text_[pos_])) ++pos_;
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
        real = true;
        ++pos_;
        if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
        const std::size_t digits = pos_;
        while (pos_ < text_.size() && is_digit(text_[pos_])) ++pos_;
        // An exponent needs a digit after its optional sign, so "1e+" fails.
        if (pos_ == digits) throw EvalError{};
    }
    // A second point is not caught here: "1.2.3" gives the tokens "1.2" and ".3".
    if (pos_ < text_.size() && is_name_char(text_[pos_])) throw EvalError{};
    return {real ? TokenKind::real : TokenKind::integer, text_.substr(start, pos_ - start)};
}

}  // namespace plumora::bot::calc
