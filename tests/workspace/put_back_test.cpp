/*
 * Checks undoing a removal: remove_at takes an item out of a list and returns a Removal, which
 * put_back later uses to restore it. If the list is as the removal left it, the item returns to
 * its old place; otherwise it is appended, and the list is then sorted if a sort function was
 * given. The first test writes task lists as short strings of letters and days, the second uses
 * records with nested and unknown members.
 */
#include <gtest/gtest.h>

#include <string>

#include "store/json.h"
#include "workspace/rules/agenda.h"
#include "workspace/rules/put_back.h"

using namespace plumora;

namespace {

json::Array parsed(const char* text) { return *json::parse(text)->as_array(); }

// Tasks named by a letter each, due on the day of the month given after it ("a5" is due the 5th).
json::Array tasks(const std::string& letters_and_days) {
    // Two characters make one task, so days are limited to one digit. An empty string gives an
    // empty list.
    json::Array list;
    for (std::size_t i = 0; i + 1 < letters_and_days.size(); i += 2)
        list.push_back(agenda::task_record(std::string(1, letters_and_days[i + 1]) + "/3/2025", "Maths",
                                           std::string(1, letters_and_days[i])));
    return list;
}

// Joins the task letters in list order, so a whole list can be compared with a string such as
// "bcda".
std::string names(const json::Array& list) {
    std::string out;
    for (const json::Value& task : list) out += agenda::member_text(task, "task");
    return out;
}

void sort_tasks(json::Array& list) { agenda::sort_by_due_date(list); }

}  // namespace

TEST(PutBack, OldPlaceWhenUnchangedElseAppended) {
    // The unsorted case stays "cab" although a sort is given, so an unchanged list is not sorted.
    // With d1 added, a1 is appended after it and sorting gives "dbca": d and a share day 1 and
    // keep their order.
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
        json::Array list = tasks(c.stored);
        const Removal removal = remove_at(list, c.removed);
        // Each task takes two characters of stored, so the letter of task n is at 2 * n.
        EXPECT_EQ(agenda::member_text(removal.item, "task"), std::string(1, c.stored[2 * c.removed])) << c.name;
        const std::string meanwhile = c.meanwhile;
        // An empty meanwhile already stands for an unchanged list, so "-" is needed to ask for an
        // empty one.
        json::Array now = meanwhile.empty() ? list : tasks(meanwhile == "-" ? "" : meanwhile);
        // An empty std::function means that no sort is wanted.
        put_back(now, removal, c.sorted_file ? sort_tasks : std::function<void(json::Array&)>());
        EXPECT_EQ(names(now), c.after) << c.name;
    }
}

TEST(PutBack, UnchangedListComesBackWhole) {
    // The first and third records share date and value but differ in extra, so the written text
    // would show them swapped. Comparing text also covers nested members.
    const json::Array stored = parsed(R"([{"date": "x", "value": 12.5, "extra": [1, {"k": null}]},
                                          {"date": "y", "value": 8}, {"date": "x", "value": 12.5}])");
    for (std::size_t i = 0; i < stored.size(); ++i) {
        json::Array list = stored;
        const Removal removal = remove_at(list, i);
        put_back(list, removal);
        EXPECT_EQ(json::write(list), json::write(stored)) << i;
    }
}
