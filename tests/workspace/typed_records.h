// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include "store/json.h"
#include "store/record_fields.h"

// Records as a file of that text would give them.
template <class Record>
std::vector<Record> records_of(const char* text) {
    return plumora::record::read_list<Record>(*plumora::json::parse(text)->as_array());
}

template <class Record>
Record record_of(const char* text) {
    return Record::read(*plumora::json::parse(text)->as_object());
}
