// SPDX-License-Identifier: GPL-3.0-or-later
#include "bot/calc_written_maths.h"

#include <array>
#include <utility>
#include <vector>

#include "bot/unicode_text.h"

namespace plumora::bot::calc {

namespace {

// Rewrites a question typed in everyday notation into the calculator's syntax through a chain of
// text passes. from_written_maths runs them, each taking the string the previous one produced, and
// they share no other state. Their order matters, since several recognise only what an earlier
// pass has already put into plain form. A shape that a pass does not recognise stays as typed, and
// nothing here evaluates the result or reports an error.
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool is_name_char(char c) { return is_letter(c) || is_digit(c); }

bool digit_at(std::string_view s, std::size_t i) { return i < s.size() && is_digit(s[i]); }

// The length of the number literal that begins at `pos` ("12", "2.5", ".5",
// "1e3"), 0 when none does.
std::size_t number_length_at(std::string_view s, std::size_t pos) {
    std::size_t i = pos;
    std::size_t digits = 0;
    for (; digit_at(s, i); ++i) ++digits;
    if (i < s.size() && s[i] == '.')
        for (++i; digit_at(s, i); ++i) ++digits;
    // A lone "." has no digit and is not a number, while "5." counts with length 2.
    if (digits == 0) return 0;
    // The exponent counts only if a digit follows its letter and optional sign; in "2e+" the
    // literal is just the "2".
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        const std::size_t sign = i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-') ? 1 : 0;
        if (digit_at(s, i + 1 + sign))
            for (i += 1 + sign; digit_at(s, i); ++i) {}
    }
    return i - pos;
}

// Whether a number literal, not a name such as "log2", ends just before `end`.
bool number_ends_at(std::string_view s, std::size_t end) {
    if (end == 0 || !(is_digit(s[end - 1]) || s[end - 1] == '.')) return false;
    // Walks back over letters and points as well as digits, so that the first character tells a
    // literal from a name: "1e3" begins with "1", "log2" with "l".
    std::size_t start = end;
    while (start > 0 && (is_name_char(s[start - 1]) || s[start - 1] == '.')) --start;
    return is_digit(s[start]) || s[start] == '.';
}

// Only the text is folded to lower case, so prefix must already be lower case.
bool starts_with_any_case(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

std::string_view without_words_around(std::string_view text) {
    // Longest first, so that «calculer» does not leave an "r" behind.
    for (std::string_view lead : {"combien font", "combien fait", "calculer", "calcule", "calcul"}) {
        if (starts_with_any_case(text, lead) && !letter_at(text, lead.size())) {
            text.remove_prefix(lead.size());
            break;
        }
    }
    while (true) {
        // Trimming again on each round lets "2+2 = ?" lose the "?", then the blank, then the "=".
        text = trim_white_space(text);
        if (text.empty() || (text.back() != '=' && text.back() != '?')) return text;
        text.remove_suffix(1);
    }
}

// The blanks that may stand between digit groups: a space, a no-break space
// and the narrow no-break space of French typography.
std::size_t group_blank_at(std::string_view s, std::size_t i) {
    // i may equal s.size() but not exceed it, since substr throws beyond the end.
    for (std::string_view blank : {" ", "\u00A0", "\u202F"})
        if (s.substr(i, blank.size()) == blank) return blank.size();
    return 0;
}

std::string joined_digit_groups(std::string_view s) {
    std::string out;
    std::size_t i = 0;
    while (i < s.size()) {
        if (!is_digit(s[i])) {
            out += s[i++];
            continue;
        }
        const std::size_t start = i;
        while (digit_at(s, i)) ++i;
        out.append(s.substr(start, i - start));
        // A first group has at most three digits, so "1234 567" remains two numbers.
        if (i - start > 3) continue;
        while (true) {
            const std::size_t blank = group_blank_at(s, i);
            const std::size_t group = i + blank;
            // A group is exactly three digits: "10 000" joins, while "2 50" and "10 0000" stay
            // apart. The loop then tries for a further group, as in "1 000 000".
            if (blank == 0 || !digit_at(s, group) || !digit_at(s, group + 1) || !digit_at(s, group + 2) ||
                digit_at(s, group + 3))
                break;
            out.append(s.substr(group, 3));
            i = group + 3;
        }
    }
    return out;
}

// Whether the "(" at `pos` opens a call: a name stands before it.
bool opens_call(std::string_view s, std::size_t pos) {
    const std::size_t end = skip_white_space_back(s, pos);
    std::size_t start = end;
    while (start > 0 && is_name_char(s[start - 1])) --start;
    // The word must begin with a letter: "log2(" opens a call, but "2(" does not.
    return start < end && is_letter(s[start]);
}

std::string decimal_commas(std::string s) {
    // One entry per open parenthesis, true for a call, so the last entry describes the innermost
    // one. In "gcd((1,5)*2,3)" the first comma becomes a point and the second still separates
    // arguments.
    std::vector<bool> call_parentheses;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '(') {
            call_parentheses.push_back(opens_call(s, i));
        } else if (s[i] == ')') {
            // An unmatched ")" must not pop an empty vector, which would be undefined behaviour.
            if (!call_parentheses.empty()) call_parentheses.pop_back();
        } else if (s[i] == ',' && i > 0 && is_digit(s[i - 1]) && digit_at(s, i + 1) &&
                   (call_parentheses.empty() || !call_parentheses.back())) {
            s[i] = '.';
        }
    }
    return s;
}

std::string products_and_quotients(std::string s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c != 'x' && c != ':') continue;
        // An "x" touching a letter belongs to a word such as "max" or "exp".
        if (c == 'x' && ((i > 0 && is_letter(s[i - 1])) || (i + 1 < s.size() && is_letter(s[i + 1]))))
            continue;
        // Both neighbours must be number literals, blanks aside: "2 x 3" changes, "(2)x3" does
        // not.
        if (number_ends_at(s, skip_white_space_back(s, i)) &&
            number_length_at(s, skip_white_space(s, i + 1)) > 0)
            s[i] = c == 'x' ? '*' : '/';
    }
    return s;
}

std::string percentages_of(std::string s) {
    for (std::size_t i = s.find('%'); i != std::string::npos; i = s.find('%', i + 1)) {
        const std::size_t p_end = skip_white_space_back(s, i);
        std::size_t p_start = p_end;
        while (p_start > 0 && (is_digit(s[p_start - 1]) || s[p_start - 1] == '.')) --p_start;
        // Skips a sign with no number before it, or with digits that end a name, as in "log2 % de
        // 4".
        if (p_start == p_end || (p_start > 0 && is_name_char(s[p_start - 1]))) continue;
        const std::size_t de = skip_white_space(s, i + 1);
        // Without a whole word "de" the sign stays an operator, as in "7 % 3"; "des" does not
        // count either.
        if (s.compare(de, 2, "de") != 0 || letter_at(s, de + 2)) continue;
        const std::size_t n_start = skip_white_space(s, de + 2);
        std::size_t n_end = n_start;
        while (n_end < s.size() && (is_digit(s[n_end]) || s[n_end] == '.')) ++n_end;
        if (n_end == n_start) continue;
        // The parentheses hold the product together beside a tighter operator: "2**10 % de 50"
        // becomes "2**(10*50/100)".
        const std::string product =
            "(" + s.substr(p_start, p_end - p_start) + "*" + s.substr(n_start, n_end - n_start) + "/100)";
        s.replace(p_start, n_end - p_start, product);
        // Leaves i on the closing parenthesis, so the search resumes after the new text. For "15 %
        // de 80" the product has 11 characters and i becomes 10.
        i = p_start + product.size() - 1;
    }
    return s;
}

std::string replaced(std::string s, std::string_view from, std::string_view to) {
    for (std::size_t i = s.find(from); i != std::string::npos; i = s.find(from, i + to.size()))
        s.replace(i, from.size(), to);
    return s;
}

std::string plain_symbols(std::string s) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 5> symbols = {{
        {"\u2212", "-"},
        {"\u00D7", "*"},
        {"\u00B7", "*"},
        {"\u00F7", "/"},
        {"^", "**"},
    }};
    // No replacement contains another row's symbol, so the rows cannot affect each other.
    for (const auto& [symbol, plain] : symbols) s = replaced(std::move(s), symbol, plain);
    return s;
}

std::string factorials(std::string s) {
    for (std::size_t i = s.find('!'); i != std::string::npos; i = s.find('!', i + 1)) {
        std::size_t start = i;
        while (start > 0 && is_digit(s[start - 1])) --start;
        // Only whole numbers qualify: in "2.5!" the digits found are "5", and the point before
        // them rules the match out.
        if (start == i || (start > 0 && (is_letter(s[start - 1]) || s[start - 1] == '.'))) continue;
        const std::string call = "factorial(" + s.substr(start, i - start) + ")";
        s.replace(start, i + 1 - start, call);
        i = start + call.size() - 1;
    }
    return s;
}

// The trailing blank keeps a following digit out of the exponent: «2²3» is
// not 2**23.
std::string small_powers(std::string s) {
    for (const auto& [sign, power] : {std::pair{"\u00B2", "**2 "}, std::pair{"\u00B3", "**3 "}}) {
        const std::string_view symbol = sign;
        for (std::size_t i = s.find(symbol); i != std::string::npos; i = s.find(symbol, i + 1)) {
            // A sign after a name stays: "log2²" is unchanged, while "2²" becomes "2**2 ".
            if ((i > 0 && s[i - 1] == ')') || number_ends_at(s, i)) s.replace(i, symbol.size(), power);
        }
    }
    return s;
}

std::string square_roots(std::string s) {
    constexpr std::string_view root = "\u221A";
    for (std::size_t i = s.find(root); i != std::string::npos; i = s.find(root, i + 1)) {
        const std::size_t operand = skip_white_space(s, i + root.size());
        if (operand < s.size() && s[operand] == '(') {
            // The parentheses already there become the call's own, and blanks before them go: "√
            // (9)" gives "sqrt(9)".
            s.replace(i, operand - i, "sqrt");
            continue;
        }
        // number_length_at accepts no sign, so measuring starts after it, but the call keeps it:
        // "√-4" gives "sqrt(-4)".
        const std::size_t digits =
            operand < s.size() && (s[operand] == '-' || s[operand] == '+') ? operand + 1 : operand;
        const std::size_t length = number_length_at(s, digits);
        if (length == 0) continue;
        const std::string call = "sqrt(" + s.substr(operand, digits + length - operand) + ")";
        s.replace(i, digits + length - i, call);
    }
    return s;
}

}  // namespace

std::string from_written_maths(std::string_view typed) {
    // Groups are joined first because later passes read unbroken digits: in "15 % de 1 000",
    // percentages_of would otherwise take only the "1".
    std::string s = joined_digit_groups(without_words_around(typed));
    s = decimal_commas(std::move(s));
    s = products_and_quotients(std::move(s));
    // Needs decimal_commas done, as it walks over points but not commas: "2,5 % de 80" would
    // otherwise become "2,(5*80/100)".
    s = percentages_of(std::move(s));
    s = plain_symbols(std::move(s));
    // Runs before small_powers so that "3!²" is "factorial(3)²" by then, whose ")" lets the power
    // be recognised.
    s = factorials(std::move(s));
    s = small_powers(std::move(s));
    // Comes after plain_symbols, which turns "−" into the "-" that square_roots accepts as a sign.
    return square_roots(std::move(s));
}

}  // namespace plumora::bot::calc
