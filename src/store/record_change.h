// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "store/record_fields.h"
#include "store/shared_file.h"

namespace plumora {

// A change of a file holding a list of records (grades, tiles, tasks), made on
// the records: the file's list is read into them and, when the change writes,
// written back from them. The file's shape check must ensure a list of objects.
template <class Record>
FileChange change_records(std::function<ChangeVerdict(std::vector<Record>&)> change) {
    return [change = std::move(change)](json::Value& content) {
        std::vector<Record> records = record::read_list<Record>(*content.as_array());
        ChangeVerdict verdict = change(records);
        if (verdict.kind == ChangeVerdict::Kind::Write) content = record::write_list(records);
        return verdict;
    };
}

}  // namespace plumora
