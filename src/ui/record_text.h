#pragma once
#include <QString>
#include <string_view>

#include "store/json.h"

// The text member `key` of a record read from a file, for showing; empty when
// the record is not an object or the member is missing or not a text.
QString text_member(const plumora::json::Value& record, std::string_view key);
QString text_member(const plumora::json::Object& record, std::string_view key);
