// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "store/json.h"
#include "store/number_text.h"
#include "store/utf8.h"

namespace plumora::json {

namespace {

#ifdef _WIN32
// Turns a value tree into JSON text by appending to one string. append_value picks the form from
// the stored type, and the array and object writers call it back for what they hold, one level
// deeper. Elements and members each start a line, indented by two spaces per level, while empty
// containers are written as a bare pair of brackets. Keys and text values share append_quoted,
// which quote also offers on its own.
constexpr std::string_view line_end = "\r\n";
#else
constexpr std::string_view line_end = "\n";
#endif

void append_quoted(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    for (std::size_t pos = 0; pos < text.size();) {
        const auto ch = static_cast<unsigned char>(text[pos]);
        switch (ch) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (ch < 0x20) {
                out += "\\u00";
                out += hex[ch >> 4];
                out += hex[ch & 0xF];
                break;
            }
            // Bytes that are not UTF-8 cannot be written as text; U+FFFD
            // keeps the file readable instead of passing them on.
            if (const std::size_t length = utf8::sequence_length(text, pos)) {
                out.append(text.substr(pos, length));
                pos += length;
            } else {
                // Only one byte is given up, so a valid sequence starting right after it is still
                // kept.
                utf8::append(out, utf8::replacement_character);
                ++pos;
            }
            // Goes on with the loop, past the increment below: pos has already moved over the
            // whole sequence, and one more step would skip a byte.
            continue;
        }
        ++pos;
    }
    out += '"';
}

void append_real(std::string& out, double value) {
    // JSON has no number form for these, and number_text would spell them "nan" and "inf"; the
    // reader accepts exactly the three words written here.
    if (std::isnan(value)) out += "NaN";
    else if (std::isinf(value))
        out += value < 0 ? "-Infinity" : "Infinity";
    else
        out += number_text(value);
}

void append_newline(std::string& out, int depth) {
    out += line_end;
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
}

void append_value(std::string& out, const Value& value, int depth);

void append_array(std::string& out, const Array& array, int depth) {
    if (array.empty()) {
        out += "[]";
        return;
    }
    out += '[';
    for (std::size_t i = 0; i < array.size(); ++i) {
        if (i > 0) out += ',';
        append_newline(out, depth + 1);
        append_value(out, array[i], depth + 1);
    }
    // Back at the container's own depth, so the closing bracket lines up with the line that opened
    // it.
    append_newline(out, depth);
    out += ']';
}

void append_object(std::string& out, const Object& object, int depth) {
    if (object.empty()) {
        out += "{}";
        return;
    }
    out += '{';
    bool first = true;
    for (const auto& [key, member] : object) {
        if (!first) out += ',';
        first = false;
        append_newline(out, depth + 1);
        append_quoted(out, key);
        out += ": ";
        append_value(out, member, depth + 1);
    }
    append_newline(out, depth);
    out += '}';
}

void append_value(std::string& out, const Value& value, int depth) {
    struct Visitor {
        std::string& out;
        int depth;
        void operator()(const Null&) const { out += "null"; }
        void operator()(bool b) const { out += b ? "true" : "false"; }
        // The digits go out as they were read, so an integer too long for 64 bits or for a double
        // loses nothing.
        void operator()(const Integer& i) const { out += i.text; }
        void operator()(double d) const { append_real(out, d); }
        void operator()(const std::string& s) const { append_quoted(out, s); }
        void operator()(const Array& a) const { append_array(out, a, depth); }
        void operator()(const Object& o) const { append_object(out, o, depth); }
    };
    std::visit(Visitor{out, depth}, value.storage());
}

}  // namespace

std::string write(const Value& value) {
    std::string out;
    append_value(out, value, 0);
    return out;
}

std::string quote(std::string_view text) {
    std::string out;
    append_quoted(out, text);
    return out;
}

}  // namespace plumora::json
