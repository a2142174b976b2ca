// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "store/decimal_to_double.h"
#include "store/json.h"
#include "store/utf8.h"

namespace plumora::json {

namespace {

// Deep enough for any file of the program, shallow enough that the recursive
// reader cannot run out of stack on a hostile file.
constexpr int max_depth = 512;

// Up to this many members a key is looked for by scanning the object read so
// far; past it, an index keeps an object of many keys linear to read.
constexpr std::size_t members_scanned = 16;

bool is_space(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r'; }

// How many elements or members each array and object of `text` holds, in the
// order they open, from one quick pass: each is then read into storage of its
// exact size, where a growing vector would hold up to twice its elements, and
// three times while it moves them. Only a hint: what is not JSON is refused by
// the reading itself.
std::vector<std::uint32_t> container_sizes(std::string_view text) {
    struct Open {
        std::size_t index;
        std::uint32_t commas = 0;
        bool filled = false;
    };
    std::vector<std::uint32_t> sizes;
    std::vector<Open> open;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const char ch = text[pos];
        if (is_space(ch)) continue;
        if (ch == ']' || ch == '}') {
            if (open.empty()) break;
            sizes[open.back().index] = open.back().filled ? open.back().commas + 1 : 0;
            open.pop_back();
            continue;
        }
        if (!open.empty()) {
            open.back().filled = true;
            if (ch == ',') ++open.back().commas;
        }
        if (ch == '"') {
            for (++pos; pos < text.size() && text[pos] != '"';) pos += text[pos] == '\\' ? 2 : 1;
        } else if (ch == '[' || ch == '{') {
            if (open.size() == max_depth) break;  // refused there by the reading
            open.push_back({sizes.size()});
            sizes.push_back(0);
        }
    }
    return sizes;
}

// The members of an object being read. A key read twice keeps the place of
// the first and takes the last value.
class MemberList {
public:
    explicit MemberList(std::size_t expected) { members_.reserve(expected); }

    void set(std::string key, Value value) {
        if (Value* earlier = find(key)) {
            *earlier = std::move(value);
            return;
        }
        const bool storage_moves = members_.size() == members_.capacity();
        members_.emplace_back(std::move(key), std::move(value));
        if (members_.size() <= members_scanned) return;
        if (index_.empty() || storage_moves) {  // the index's keys live in the storage
            index_.clear();
            index_.reserve(members_.capacity());
            for (std::size_t i = 0; i < members_.size(); ++i) index_.emplace(members_[i].first, i);
        } else {
            index_.emplace(members_.back().first, members_.size() - 1);
        }
    }

    Object take() { return Object::from_distinct_members(std::move(members_)); }

private:
    Value* find(std::string_view key) {
        if (index_.empty()) {
            for (auto& [name, value] : members_)
                if (name == key) return &value;
            return nullptr;
        }
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &members_[found->second].second;
    }

    std::vector<Object::Member> members_;
    std::unordered_map<std::string_view, std::size_t> index_;  // empty while members are few
};

struct Failure {
    std::size_t offset;
    std::string message;
};

bool is_digit(char ch) { return ch >= '0' && ch <= '9'; }

bool is_plain_ascii(char ch) { return ch >= 0x20 && ch < 0x7F && ch != '"' && ch != '\\'; }

int hex_value(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    Value document() {
        if (text_.size() > max_text_bytes) fail("données trop volumineuses (plus de 64 Mo)");
        if (text_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
        sizes_ = container_sizes(text_.substr(pos_));
        Value value = read_value(0);
        skip_space();
        if (pos_ != text_.size()) fail("contenu inattendu après la fin des données");
        return value;
    }

private:
    [[noreturn]] void fail(std::string message) const { throw Failure{pos_, std::move(message)}; }

    bool at_end() const { return pos_ >= text_.size(); }
    char peek() const { return at_end() ? '\0' : text_[pos_]; }

    void skip_space() {
        while (is_space(peek())) ++pos_;
    }

    void expect(char ch, const char* message) {
        skip_space();
        if (peek() != ch) fail(message);
        ++pos_;
    }

    bool take_word(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    Value read_value(int depth) {
        skip_space();
        if (at_end()) fail("fin du fichier inattendue");
        switch (peek()) {
        case '{': return read_object(depth + 1);
        case '[': return read_array(depth + 1);
        case '"': return read_string();
        case '-':
            if (take_word("-Infinity")) return -std::numeric_limits<double>::infinity();
            return read_number();
        default: break;
        }
        if (is_digit(peek())) return read_number();
        if (take_word("true")) return true;
        if (take_word("false")) return false;
        if (take_word("null")) return nullptr;
        if (take_word("NaN")) return std::numeric_limits<double>::quiet_NaN();
        if (take_word("Infinity")) return std::numeric_limits<double>::infinity();
        fail("caractère inattendu");
    }

    // Steps into an array or object; returns its expected size.
    std::size_t enter(int depth) {
        if (depth > max_depth) fail("données imbriquées trop profondément");
        ++pos_;
        return opened_ < sizes_.size() ? sizes_[opened_++] : 0;
    }

    Value read_object(int depth) {
        MemberList members(enter(depth));
        skip_space();
        if (peek() != '}') {
            while (true) {
                skip_space();
                if (peek() != '"') fail("nom de membre attendu (texte entre guillemets)");
                std::string key = read_string();
                expect(':', "« : » attendu après le nom du membre");
                members.set(std::move(key), read_value(depth));
                skip_space();
                if (peek() == '}') break;
                expect(',', "« , » ou « } » attendu");
            }
        }
        ++pos_;
        return members.take();
    }

    Value read_array(int depth) {
        Array array;
        array.reserve(enter(depth));
        skip_space();
        if (peek() != ']') {
            while (true) {
                array.push_back(read_value(depth));
                skip_space();
                if (peek() == ']') break;
                expect(',', "« , » ou « ] » attendu");
            }
        }
        ++pos_;
        return array;
    }

    Value read_number() {
        const std::size_t start = pos_;
        if (peek() == '-') ++pos_;
        if (peek() == '0') {
            ++pos_;
        } else if (is_digit(peek())) {
            while (is_digit(peek())) ++pos_;
        } else {
            fail("nombre invalide");
        }
        bool integer = true;
        if (peek() == '.') {
            integer = false;
            ++pos_;
            if (!is_digit(peek())) fail("chiffre attendu après le point");
            while (is_digit(peek())) ++pos_;
        }
        if (peek() == 'e' || peek() == 'E') {
            integer = false;
            ++pos_;
            if (peek() == '+' || peek() == '-') ++pos_;
            if (!is_digit(peek())) fail("chiffre attendu dans l'exposant");
            while (is_digit(peek())) ++pos_;
        }
        const std::string_view number = text_.substr(start, pos_ - start);
        // A whole number has no sign of its own at zero; a real -0.0 keeps it.
        if (number == "-0") return Integer{"0"};
        if (integer) return Integer{std::string(number)};
        return decimal_to_double(number);
    }

    unsigned read_hex4() {
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = hex_value(peek());
            if (digit < 0) fail("échappement \\u invalide : quatre chiffres hexadécimaux attendus");
            value = value * 16 + static_cast<unsigned>(digit);
            ++pos_;
        }
        return value;
    }

    // After "\u": one code point, joining a surrogate pair. A surrogate
    // without its partner has no UTF-8 form; it becomes U+FFFD so that the
    // rest of the file stays usable.
    char32_t read_unicode_escape() {
        const unsigned first = read_hex4();
        if (first >= 0xDC00 && first <= 0xDFFF) return utf8::replacement_character;
        if (first < 0xD800 || first > 0xDBFF) return first;
        if (text_.substr(pos_, 2) != "\\u") return utf8::replacement_character;
        const std::size_t after_first = pos_;
        pos_ += 2;
        const unsigned second = read_hex4();
        if (second < 0xDC00 || second > 0xDFFF) {
            pos_ = after_first;  // the next escape is read on its own
            return utf8::replacement_character;
        }
        return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
    }

    void read_escape(std::string& out) {
        ++pos_;  // the backslash
        if (at_end()) fail("texte non terminé");
        const char ch = text_[pos_++];
        switch (ch) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': utf8::append(out, read_unicode_escape()); break;
        default: --pos_; fail("échappement invalide dans un texte");
        }
    }

    // The bytes up to the closing quote: the decoded text is never longer.
    std::size_t quoted_length() const {
        std::size_t end = pos_;
        while (end < text_.size() && text_[end] != '"') end += text_[end] == '\\' ? 2 : 1;
        return end - pos_;
    }

    std::string read_string() {
        ++pos_;  // the opening quote
        std::string out;
        out.reserve(quoted_length());
        while (true) {
            // Printable ASCII stands for itself: taken a run at a time.
            const std::size_t run_start = pos_;
            while (!at_end() && is_plain_ascii(text_[pos_])) ++pos_;
            out.append(text_.substr(run_start, pos_ - run_start));
            if (at_end()) fail("texte non terminé");
            const auto ch = static_cast<unsigned char>(text_[pos_]);
            if (ch == '"') break;
            if (ch == '\\') {
                read_escape(out);
            } else if (ch < 0x20) {
                fail("caractère de contrôle dans un texte");
            } else {
                const std::size_t length = utf8::sequence_length(text_, pos_);
                if (length == 0) fail("texte qui n'est pas de l'UTF-8 valide");
                out.append(text_.substr(pos_, length));
                pos_ += length;
            }
        }
        ++pos_;
        return out;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::vector<std::uint32_t> sizes_;  // of the arrays and objects, in the order they open
    std::size_t opened_ = 0;
};

}  // namespace

std::optional<Value> parse(std::string_view text, ParseError* error) {
    try {
        return Reader(text).document();
    } catch (const Failure& failure) {
        if (error) *error = ParseError{failure.offset, failure.message};
        return std::nullopt;
    }
}

}  // namespace plumora::json
