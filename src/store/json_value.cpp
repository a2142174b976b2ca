// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <charconv>

#include "store/decimal_to_double.h"
#include "store/json.h"

namespace plumora::json {

// Implements lookups and edits on a JSON object held as a sequence of key and value pairs, and
// conversions of a value to a number or a truth value. Lookups scan the members in order, so their
// cost grows with the object. from_distinct_members adopts the vector without looking for repeated
// keys, so its caller must have merged them already, as the reader's MemberList does. Integers
// stay text until as_int64 or as_number converts them.
Object Object::from_distinct_members(std::vector<Member> members) {
    Object object;
    object.members_ = std::move(members);
    return object;
}

const Value* Object::find(std::string_view key) const {
    for (const auto& [name, value] : members_)
        if (name == key) return &value;
    return nullptr;
}

Value* Object::find(std::string_view key) {
    for (auto& [name, value] : members_)
        if (name == key) return &value;
    return nullptr;
}

const std::string* Object::find_string(std::string_view key) const {
    const Value* value = find(key);
    return value ? value->as_string() : nullptr;
}

bool Object::flag(std::string_view key) const {
    const Value* value = find(key);
    return value && value->truthy();
}

void Object::set(std::string key, Value value) {
    // A key already present keeps its place and only its value changes; a new one goes last.
    if (Value* existing = find(key)) {
        *existing = std::move(value);
        return;
    }
    members_.emplace_back(std::move(key), std::move(value));
}

bool Object::erase(std::string_view key) {
    const auto it =
        std::find_if(members_.begin(), members_.end(), [&](const Member& m) { return m.first == key; });
    if (it == members_.end()) return false;
    members_.erase(it);
    return true;
}

bool Object::operator==(const Object& other) const { return members_ == other.members_; }

// Nothing for a real, even 3.0, nor for an integer beyond 64 bits: from_chars reports
// 9223372036854775808 as out of range.
std::optional<std::int64_t> Value::as_int64() const {
    const Integer* integer = as_integer();
    if (!integer) return std::nullopt;
    const std::string& text = integer->text;
    std::int64_t result = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return result;
}

std::optional<double> Value::as_number() const {
    if (const double* real = as_real()) return *real;
    if (const Integer* integer = as_integer()) return decimal_to_double(integer->text);
    return std::nullopt;
}

bool Value::truthy() const {
    struct Visitor {
        bool operator()(const Null&) const { return false; }
        bool operator()(bool b) const { return b; }
        bool operator()(const Integer& i) const {
            // Tested on the text, so that an integer of any length works: "0" and "-0" hold only
            // skipped characters, while "10" has a 1.
            return i.text.find_first_not_of("-0") != std::string::npos;
        }
        // NaN counts as true, since it compares unequal to zero.
        bool operator()(double d) const { return d != 0; }
        bool operator()(const std::string& s) const { return !s.empty(); }
        bool operator()(const Array& a) const { return !a.empty(); }
        bool operator()(const Object& o) const { return !o.empty(); }
    };
    return std::visit(Visitor{}, storage_);
}

}  // namespace plumora::json
