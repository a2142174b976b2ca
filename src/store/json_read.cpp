#include <deque>
#include <iterator>
#include <limits>
#include <string>
#include <unordered_map>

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

struct Failure {
    std::size_t offset;
    std::string message;
};

bool is_digit(char ch) { return ch >= '0' && ch <= '9'; }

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
        while (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')
            ++pos_;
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
            default: break;
        }
        if (take_word("true")) return true;
        if (take_word("false")) return false;
        if (take_word("null")) return nullptr;
        if (take_word("NaN")) return std::numeric_limits<double>::quiet_NaN();
        if (take_word("Infinity")) return std::numeric_limits<double>::infinity();
        if (take_word("-Infinity")) return -std::numeric_limits<double>::infinity();
        if (peek() == '-' || is_digit(peek())) return read_number();
        fail("caractère inattendu");
    }

    void enter(int depth) {
        if (depth > max_depth) fail("données imbriquées trop profondément");
        ++pos_;
    }

    // Keys of the object being read → their place in members_. The keys live
    // in members_, whose elements a deque never moves while it grows.
    using MemberIndex = std::unordered_map<std::string_view, std::size_t>;

    // The value already read under `key` in the object whose members start at
    // `first`, or nothing.
    Value* earlier_member(std::size_t first, std::string_view key, MemberIndex& index) {
        if (members_.size() - first <= members_scanned) {
            for (std::size_t i = first; i < members_.size(); ++i)
                if (members_[i].first == key) return &members_[i].second;
            return nullptr;
        }
        if (index.empty())
            for (std::size_t i = first; i < members_.size(); ++i) index.emplace(members_[i].first, i);
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &members_[found->second].second;
    }

    Value read_object(int depth) {
        enter(depth);
        const std::size_t first = members_.size();
        MemberIndex index;
        skip_space();
        if (peek() != '}') {
            while (true) {
                skip_space();
                if (peek() != '"') fail("nom de membre attendu (texte entre guillemets)");
                std::string key = read_string();
                expect(':', "« : » attendu après le nom du membre");
                Value value = read_value(depth);
                if (Value* earlier = earlier_member(first, key, index)) {
                    *earlier = std::move(value);
                } else {
                    members_.emplace_back(std::move(key), std::move(value));
                    if (!index.empty()) index.emplace(members_.back().first, members_.size() - 1);
                }
                skip_space();
                if (peek() == '}') break;
                expect(',', "« , » ou « } » attendu");
            }
        }
        ++pos_;
        // Moved out at the exact size: a growing vector would hold up to twice
        // the members, and three times while it reallocates.
        std::vector<Object::Member> members(std::make_move_iterator(members_.begin() + first),
                                            std::make_move_iterator(members_.end()));
        members_.resize(first);
        return Object::from_distinct_members(std::move(members));
    }

    Value read_array(int depth) {
        enter(depth);
        const std::size_t first = elements_.size();
        skip_space();
        if (peek() != ']') {
            while (true) {
                elements_.push_back(read_value(depth));
                skip_space();
                if (peek() == ']') break;
                expect(',', "« , » ou « ] » attendu");
            }
        }
        ++pos_;
        Array array(std::make_move_iterator(elements_.begin() + first),
                    std::make_move_iterator(elements_.end()));
        elements_.resize(first);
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
    // The elements and members of every array and object open at pos_, the
    // innermost last, gathered here until their container is complete.
    std::deque<Value> elements_;
    std::deque<Object::Member> members_;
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
