// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace plumora::json {

class Value;

// An integer exactly as written (optional '-', then digits): files may hold
// integers of any length and a rewrite must give back the same digits.
struct Integer {
    std::string text;
    bool operator==(const Integer&) const = default;
};

struct Null {
    bool operator==(const Null&) const = default;
};

using Array = std::vector<Value>;

// Members in insertion order. A replaced value keeps its place; a removed
// and re-added key moves to the end.
class Object {
public:
    using Member = std::pair<std::string, Value>;

    Object() = default;
    // Members whose keys are already distinct (the reader makes them so).
    static Object from_distinct_members(std::vector<Member> members);

    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    // The member's text; nothing when it is absent or not a text.
    const std::string* find_string(std::string_view key) const;
    // The member read as a flag; a missing member counts as false.
    bool flag(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    void set(std::string key, Value value);
    bool erase(std::string_view key);

    std::size_t size() const;  // defined below Value, which they need complete
    bool empty() const;
    auto begin() const { return members_.begin(); }
    auto end() const { return members_.end(); }
    auto begin() { return members_.begin(); }
    auto end() { return members_.end(); }

    bool operator==(const Object&) const;

private:
    std::vector<Member> members_;
};

class Value {
public:
    using Storage = std::variant<Null, bool, Integer, double, std::string, Array, Object>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : storage_(b) {}
    Value(int i) : storage_(Integer{std::to_string(i)}) {}
    Value(std::int64_t i) : storage_(Integer{std::to_string(i)}) {}
    Value(Integer i) : storage_(std::move(i)) {}
    Value(double d) : storage_(d) {}
    Value(const char* s) : storage_(std::string(s)) {}
    Value(std::string s) : storage_(std::move(s)) {}
    Value(std::string_view s) : storage_(std::string(s)) {}
    Value(Array a) : storage_(std::move(a)) {}
    Value(Object o) : storage_(std::move(o)) {}

    bool is_null() const { return std::holds_alternative<Null>(storage_); }
    const bool* as_bool() const { return std::get_if<bool>(&storage_); }
    const Integer* as_integer() const { return std::get_if<Integer>(&storage_); }
    const double* as_real() const { return std::get_if<double>(&storage_); }
    const std::string* as_string() const { return std::get_if<std::string>(&storage_); }
    const Array* as_array() const { return std::get_if<Array>(&storage_); }
    Array* as_array() { return std::get_if<Array>(&storage_); }
    const Object* as_object() const { return std::get_if<Object>(&storage_); }
    Object* as_object() { return std::get_if<Object>(&storage_); }

    // An integer that fits in 64 bits; nothing for anything else.
    std::optional<std::int64_t> as_int64() const;
    // An integer (rounded to the nearest double) or a real; nothing otherwise.
    std::optional<double> as_number() const;

    // false, null, any zero number, "", [] and {} are false; all else true.
    bool truthy() const;

    const Storage& storage() const { return storage_; }
    bool operator==(const Value&) const = default;

private:
    Storage storage_;
};

inline std::size_t Object::size() const { return members_.size(); }
inline bool Object::empty() const { return members_.empty(); }

// Text longer than this is refused unread: no file of the program comes near
// it, and a parsed value costs several times the bytes of its text.
inline constexpr std::size_t max_text_bytes = std::size_t{64} << 20;

struct ParseError {
    std::size_t offset = 0;  // byte offset where reading stopped
    std::string message;     // French, for the error box
};

// Reads one JSON value: any white-space layout, \u escapes with surrogate
// pairs, NaN / Infinity / -Infinity, an optional UTF-8 byte-order mark; a key
// given twice takes the last value at the place of the first; the integer -0
// is read as 0. Nesting deeper than a fixed bound, and text longer than
// max_text_bytes, are refused. Time and memory grow with the text's length.
std::optional<Value> parse(std::string_view text, ParseError* error = nullptr);

// The program's one layout: two-space indent, one member or element per line,
// non-ASCII as UTF-8, no final line end; lines end with the platform's line end.
std::string write(const Value& value);

// A JSON string literal (quotes included) with the escaping used by write().
std::string quote(std::string_view text);

}  // namespace plumora::json
