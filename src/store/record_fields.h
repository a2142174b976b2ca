// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/json.h"

// What every record type (store/grade.h, tile.h, task.h, account.h,
// messages_file.h) does alike. A record keeps the object it was read from, so
// that writing it back keeps what this program does not know: members it does
// not use, the file's order of members, and a stored member's own spelling
// while its meaning is unchanged (a mark stored 15 stays 15, not 15.0; a flag
// stored 1 stays 1).
namespace plumora::record {

// Reading one member. A member of another kind reads as absent.
std::string text(const json::Object& stored, std::string_view key);
std::optional<std::string> optional_text(const json::Object& stored, std::string_view key);
// NaN when absent: a number that is not there cannot count.
double number(const json::Object& stored, std::string_view key);
std::int64_t whole(const json::Object& stored, std::string_view key, std::int64_t absent);
// The member's truthiness; nothing when absent.
std::optional<bool> optional_flag(const json::Object& stored, std::string_view key);

// Whether two numbers mean the same stored value (NaN is NaN).
bool same_number(double a, double b);

// Writes a record back over the object it was read from (empty for a record
// the program makes, which then gets every member in the order they are put).
// A read record changes only the members whose value differs from what
// reading gave; a member new to it goes at the end, or right after `after`
// when that member is there.
class Writer {
public:
    explicit Writer(const json::Object& stored) : out_(stored), made_here_(stored.empty()) {}

    void put(std::string_view key, bool changed, json::Value value, std::string_view after = {});
    // Nothing: the member is removed (when it changed) or stays absent.
    void put_optional(std::string_view key, bool changed, std::optional<json::Value> value,
                      std::string_view after = {});

    json::Object done() && { return std::move(out_); }

private:
    json::Object out_;
    bool made_here_;
};

// The list of records of a file, read in list order; every element must be an object.
template <class Record>
std::vector<Record> read_list(const json::Array& list) {
    std::vector<Record> records;
    records.reserve(list.size());
    for (const json::Value& element : list) records.push_back(Record::read(*element.as_object()));
    return records;
}

template <class Record>
json::Array write_list(const std::vector<Record>& records) {
    json::Array list;
    list.reserve(records.size());
    for (const Record& record : records) list.emplace_back(record.write());
    return list;
}

// A number as the gradebook and its exports show it: an integer as written,
// a real in number text; nothing for anything that is not a finite number.
std::optional<std::string> number_spelling(const json::Value& number);

}  // namespace plumora::record
