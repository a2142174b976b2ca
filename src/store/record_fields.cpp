// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/record_fields.h"

#include <cmath>
#include <utility>

#include "store/number_text.h"

namespace plumora::record {

std::string text(const json::Object& stored, std::string_view key) {
    const std::string* member = stored.find_string(key);
    return member ? *member : std::string();
}

std::optional<std::string> optional_text(const json::Object& stored, std::string_view key) {
    const std::string* member = stored.find_string(key);
    return member ? std::optional<std::string>(*member) : std::nullopt;
}

double number(const json::Object& stored, std::string_view key) {
    const json::Value* member = stored.find(key);
    const std::optional<double> value = member ? member->as_number() : std::nullopt;
    return value ? *value : std::nan("");
}

std::int64_t whole(const json::Object& stored, std::string_view key, std::int64_t absent) {
    const json::Value* member = stored.find(key);
    const std::optional<std::int64_t> value = member ? member->as_int64() : std::nullopt;
    return value ? *value : absent;
}

std::optional<bool> optional_flag(const json::Object& stored, std::string_view key) {
    const json::Value* member = stored.find(key);
    return member ? std::optional<bool>(member->truthy()) : std::nullopt;
}

bool same_number(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

void Writer::put(std::string_view key, bool changed, json::Value value, std::string_view after) {
    put_optional(key, changed, std::optional<json::Value>(std::move(value)), after);
}

void Writer::put_optional(std::string_view key, bool changed, std::optional<json::Value> value,
                          std::string_view after) {
    if (!changed && !made_here_) return;
    if (!value) {
        out_.erase(key);
        return;
    }
    if (json::Value* member = out_.find(key)) {
        *member = std::move(*value);
        return;
    }
    if (after.empty() || !out_.contains(after)) {
        out_.set(std::string(key), std::move(*value));
        return;
    }
    std::vector<json::Object::Member> members;
    members.reserve(out_.size() + 1);
    for (auto& member : out_) {
        const bool before_new = member.first == after;
        members.push_back(std::move(member));
        if (before_new) members.emplace_back(std::string(key), std::move(*value));
    }
    out_ = json::Object::from_distinct_members(std::move(members));
}

std::optional<std::string> number_spelling(const json::Value& number) {
    if (const json::Integer* integer = number.as_integer()) return integer->text;
    if (const double* real = number.as_real(); real && std::isfinite(*real)) return number_text(*real);
    return std::nullopt;
}

}  // namespace plumora::record
