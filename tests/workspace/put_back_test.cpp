// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <string>

#include "store/grade.h"
#include "store/json.h"
#include "typed_records.h"
#include "workspace/rules/agenda.h"
#include "workspace/rules/put_back.h"

using namespace plumora;

namespace {

// Tasks named by a letter each, due on the day of the month given after it ("a5" is due the 5th).
std::vector<Task> tasks(const std::string& letters_and_days) {
    // Reads the text in pairs, so "a1b2" gives two tasks. Testing i + 1 against the size keeps the
    // second character of each pair in range and makes an empty text an empty list. Days have one
    // digit.
    std::vector<Task> list;
    for (std::size_t i = 0; i + 1 < letters_and_days.size(); i += 2)
        list.push_back(Task{std::string(1, letters_and_days[i + 1]) + "/3/2025",
                            "Maths",
                            std::string(1, letters_and_days[i]),
                            false,
                            {}});
    return list;
}

// Joins the titles in list order, so one string comparison checks both which tasks are present and
// where they stand.
std::string names(const std::vector<Task>& list) {
    std::string out;
    for (const Task& task : list) out += task.task;
    return out;
}

void sort_tasks(std::vector<Task>& list) { agenda::sort_by_due_date(list); }

}  // namespace

TEST(PutBack, OldPlaceWhenUnchangedElseAppended) {
    // The "unsorted file" case passes a sorter, yet expects "cab" and not "abc": a list unchanged
    // since the removal gets the item back at its old place and is not sorted.
    const struct {
        const char* name;
        const char* stored;
        std::size_t removed;
        const char* meanwhile;  // the list at the moment of putting back; empty: as left
        bool sorted_file;
        const char* after;
    } cases[] = {
        {"unchanged, middle", "a1b2c3", 1, "", true, "abc"},
        {"unchanged, first", "a1b2c3", 0, "", false, "abc"},
        {"unchanged, last", "a1b2c3", 2, "", false, "abc"},
        {"unchanged, unsorted file keeps its order", "c3a1b2", 0, "", true, "cab"},
        {"unchanged, the only one", "a1", 0, "", true, "a"},
        {"another removed meanwhile", "a1b2c3", 1, "a1", false, "ab"},
        {"one added meanwhile, order of entry", "a1b2c3", 0, "b2c3d1", false, "bcda"},
        {"one added meanwhile, sorted file", "a1b2c3", 0, "b2c3d1", true, "dbca"},
        {"everything removed meanwhile", "a1b2", 0, "-", true, "a"},
    };
    for (const auto& c : cases) {
        std::vector<Task> list = tasks(c.stored);
        // Has to run before `now` is built, because an empty `meanwhile` copies `list` as the
        // removal left it.
        const Removal<Task> removal = remove_at(list, c.removed);
        EXPECT_EQ(removal.item.task, std::string(1, c.stored[2 * c.removed])) << c.name;
        const std::string meanwhile = c.meanwhile;
        // "-" stands for a list emptied meanwhile, since the empty text already means "unchanged".
        std::vector<Task> now = meanwhile.empty() ? list : tasks(meanwhile == "-" ? "" : meanwhile);
        put_back(now, removal, c.sorted_file ? sort_tasks : std::function<void(std::vector<Task>&)>());
        EXPECT_EQ(names(now), c.after) << c.name;
    }
}

// The first and third grades have the same date and value, so only the position can restore the
// right one, and the first has a nested extra member that must survive the round trip.
TEST(PutBack, UnchangedListComesBackWhole) {
    const std::vector<Grade> stored =
        records_of<Grade>(R"([{"date": "x", "value": 12.5, "extra": [1, {"k": null}]},
                                          {"date": "y", "value": 8}, {"date": "x", "value": 12.5}])");
    // Each position is tried on a fresh copy, so both ends of the list are covered as well as the
    // middle.
    for (std::size_t i = 0; i < stored.size(); ++i) {
        std::vector<Grade> list = stored;
        const Removal<Grade> removal = remove_at(list, i);
        put_back(list, removal);
        EXPECT_EQ(written(list), written(stored)) << i;
    }
}
