#include <limits>
#include <string>

#include "store/decimal_to_double.h"
#include "store/json.h"
#include "store/utf8.h"

namespace plumora::json {

namespace {

// Deep enough for any file of the program, shallow enough that the recursive
// reader cannot run out of stack on a hostile file.
constexpr int max_depth = 512;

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

    Value read_object(int depth) {
        enter(depth);
        Object object;
        skip_space();
        if (peek() == '}') {
            ++pos_;
            return object;
        }
        while (true) {
            skip_space();
            if (peek() != '"') fail("nom de membre attendu (texte entre guillemets)");
            std::string key = read_string();
            expect(':', "« : » attendu après le nom du membre");
            object.set(std::move(key), read_value(depth));
            skip_space();
            if (peek() == '}') break;
            expect(',', "« , » ou « } » attendu");
        }
        ++pos_;
        return object;
    }

    Value read_array(int depth) {
        enter(depth);
        Array array;
        skip_space();
        if (peek() == ']') {
            ++pos_;
            return array;
        }
        while (true) {
            array.push_back(read_value(depth));
            skip_space();
            if (peek() == ']') break;
            expect(',', "« , » ou « ] » attendu");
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

    std::string read_string() {
        ++pos_;  // the opening quote
        std::string out;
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
