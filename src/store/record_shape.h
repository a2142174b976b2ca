// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "store/json.h"

// The shape check of a file that holds a list of records, for the record
// types' own files: each names its members here.
namespace plumora::record {

enum class Kind { Text, Number, WholeNumber };

struct Field {
    std::string_view key;
    Kind kind;
};

// What else one record holding its fields must be: nothing, or what is wrong
// with it ("« coef » doit être …"), said after the record's name.
using RecordError = std::optional<std::string> (*)(const json::Object& record);

// Nothing when `value` is a list of objects each holding `fields` with their
// kinds, and passing `further` when it is given; otherwise the French reason.
// `record_name` says what one element is ("la tuile", "la note").
std::optional<std::string> list_shape_error(const json::Value& value, std::string_view record_name,
                                            std::initializer_list<Field> fields,
                                            RecordError further = nullptr);

}  // namespace plumora::record
