// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "store/account.h"
#include "store/grade.h"
#include "store/json.h"
#include "store/messages_file.h"
#include "store/record_fields.h"
#include "store/task.h"
#include "store/tile.h"
#include "temp_folder.h"

namespace json = plumora::json;
using namespace plumora;

namespace {

// Tests that stored records survive being read into typed structs and written back. Fixture text
// is parsed into JSON, turned into Grade, Tile, Task, Message or Account, perhaps changed, then
// written and compared. The struct carries along members it has no field for, so the tests look at
// member order and number spelling as well as values.
std::string fixture(const std::string& name) { return read_file(PLUMORA_FIXTURES "/store/records/" + name); }

// The text must be a valid JSON array, as nothing is checked before the dereference. The result is
// a copy, made before the parsed value it points into is gone.
json::Array list_of(const std::string& text) { return *json::parse(text)->as_array(); }

// The text passes through the typed records and not just the JSON layer, so whatever a Record
// drops shows up as a difference.
template <class Record>
std::string list_round_trip(const std::string& text) {
    return json::write(record::write_list(record::read_list<Record>(list_of(text))));
}

// users.json is an object keyed by user name rather than a list, hence its own round trip.
std::string accounts_round_trip(const std::string& text) {
    const json::Object stored = *json::parse(text)->as_object();
    json::Object users;
    for (const auto& [name, record] : stored) users.set(name, Account::read(*record.as_object()).write());
    return json::write(users);
}

std::vector<std::string> keys_of(const json::Object& object) {
    std::vector<std::string> keys;
    for (const auto& member : object) keys.push_back(member.first);
    return keys;
}

}  // namespace

// Members this program does not know, the file's member order and each
// member's own spelling (15, 1, NaN, 30 digits) all survive a read and a write.
TEST(Records, ReadAndWrittenBackUnchangedAreByteForByteTheFile) {
    // Function pointers let one table hold the round trips of different record types.
    const struct {
        const char* file;
        std::string (*round_trip)(const std::string&);
    } files[] = {
        {"notes.json", list_round_trip<Grade>}, {"config.json", list_round_trip<Tile>},
        {"agenda.json", list_round_trip<Task>}, {"messages.json", list_round_trip<Message>},
        {"users.json", accounts_round_trip},
    };
    for (const auto& f : files) {
        const std::string text = fixture(f.file);
        // Stops on an empty text, which would say nothing about the records.
        ASSERT_FALSE(text.empty()) << f.file;
        EXPECT_EQ(f.round_trip(text), text) << f.file;
    }
}

TEST(Records, AChangedMemberKeepsItsPlaceAndANewOneGoesWhereTheFileWantsIt) {
    std::vector<Grade> grades = record::read_list<Grade>(list_of(fixture("notes.json")));
    // Only the value changes: "coefficient_maison", which has no field in Grade, must keep its
    // place and its number.
    grades[0].value = 16.5;
    EXPECT_EQ(json::write(grades[0].write()),
              json::write(*json::parse(R"({"date": "05/03/2025", "value": 16.5, "scale": 20,
                                           "subject": "Maths", "coefficient_maison": 2})")));

    std::vector<Task> tasks = record::read_list<Task>(list_of(fixture("agenda.json")));
    // A false `done` is written by leaving the member out, a true one by adding "done". The
    // unknown "rappel" stays in both respects: name and place.
    tasks[0].done = false;
    tasks[1].done = true;
    EXPECT_EQ(keys_of(tasks[0].write()), (std::vector<std::string>{"date", "subject", "task", "rappel"}));
    EXPECT_EQ(tasks[1].write(), *json::parse(R"({"date": "31/02/2025", "subject": "Histoire",
                                                "task": "Fiche", "done": true})")
                                     ->as_object());

    const json::Object users = *json::parse(fixture("users.json"))->as_object();
    Account tom = Account::read(*users.find("tom")->as_object());
    // An emptied optional takes its member out of the record, while the new "app_banned" goes to
    // the end.
    tom.banned_until.reset();
    tom.ban_reason.reset();
    tom.app_banned = true;
    EXPECT_EQ(keys_of(tom.write()), (std::vector<std::string>{"password", "birth_year", "app_banned"}));
    Account lea = Account::read(*users.find("léa")->as_object());
    lea.tutorial_done = true;  // already truthy: stays 1
    // A change inside the nested popup is written there too, and its unknown "priorité" stays in
    // place.
    lea.admin_popup->read = true;
    const json::Object written = lea.write();
    EXPECT_EQ(json::write(*written.find("tutorial_done")), "1");
    EXPECT_EQ(keys_of(*written.find("admin_popup")->as_object()),
              (std::vector<std::string>{"message", "sent_at", "read", "priorité"}));
    EXPECT_EQ(*written.find("admin_popup")->as_object()->find("read"), json::Value(true));
}

TEST(Records, NewRecordsHaveTheDescribedMembersInOrder) {
    // A value without stored spelling is written as a decimal, 15.0, whereas the scale stays 20.
    // Passing the expected text through parse and write as well makes its layout irrelevant.
    EXPECT_EQ(json::write(Grade{"05/03/2025", 15, 20, "Maths", {}}.write()),
              json::write(
                  *json::parse(R"({"date": "05/03/2025", "value": 15.0, "scale": 20, "subject": "Maths"})")));
    EXPECT_EQ(keys_of(Tile{"A", "#000000", 6, 0, 1, 1, {}}.write()),
              (std::vector<std::string>{"name", "color", "r", "c", "w", "h"}));
    EXPECT_EQ(keys_of(Task{"d", "s", "t", false, {}}.write()),
              (std::vector<std::string>{"date", "subject", "task"}));
    EXPECT_EQ(keys_of(Message{"1.5", "léa", "x", "2025-03-05T14:30:00", {}}.write()),
              (std::vector<std::string>{"id", "user", "text", "timestamp"}));
    Account account;
    account.password_hash = "h";
    account.birth_year = json::Integer{"2010"};
    // Unlike a task's `done`, a false set here is written out; the fields left unset give no
    // member.
    account.tutorial_done = false;
    EXPECT_EQ(keys_of(account.write()),
              (std::vector<std::string>{"password_hash", "birth_year", "tutorial_done"}));
}

// A pupil who never sets a coefficient keeps the file she would have without
// them; one set goes right after "subject", wherever the file put that.
TEST(Records, AGradesCoefficientIsWrittenAfterItsSubjectAndNeverAs1) {
    EXPECT_EQ(json::write(Grade{"d", 15, 20, "Maths", {}, 2}.write()),
              json::write(*json::parse(R"({"date": "d", "value": 15.0, "scale": 20, "subject": "Maths",
                                           "coef": 2.0})")));
    // In the first case "subject" opens the record, so the new "coef" goes second, ahead of
    // "value". Setting the coefficient to 1 removes a stored 2, and 2.5 replaces it in place. A
    // stored 1 that is not changed stays, though a new 1 would not be written.
    const struct {
        const char* stored;
        double coef;
        const char* written;
    } cases[] = {
        {R"({"subject": "Maths", "value": 15, "date": "d", "scale": 20})", 0.5,
         R"({"subject": "Maths", "coef": 0.5, "value": 15, "date": "d", "scale": 20})"},
        {R"({"date": "d", "value": 15, "scale": 20, "subject": "Maths", "coef": 2, "x": 1})", 1,
         R"({"date": "d", "value": 15, "scale": 20, "subject": "Maths", "x": 1})"},
        {R"({"date": "d", "value": 15, "scale": 20, "subject": "Maths", "coef": 2})", 2.5,
         R"({"date": "d", "value": 15, "scale": 20, "subject": "Maths", "coef": 2.5})"},
        // Unchanged, a member keeps its spelling, even that of a 1.
        {R"({"date": "d", "coef": 1, "value": 15, "scale": 20, "subject": "Maths"})", 1,
         R"({"date": "d", "coef": 1, "value": 15, "scale": 20, "subject": "Maths"})"},
    };
    for (const auto& c : cases) {
        Grade grade = Grade::read(*json::parse(c.stored)->as_object());
        grade.coef = c.coef;
        // Both sides go through json::write, so spacing in the table does not count, but member
        // order and number spelling do.
        EXPECT_EQ(json::write(grade.write()), json::write(*json::parse(c.written))) << c.stored;
    }
    // A grade without "coef" reads as 1, which is why a 1 can be left out when writing.
    EXPECT_EQ(Grade::read(*json::parse(R"({"value": 15})")->as_object()).coef, 1);
    EXPECT_EQ(Grade::read(*json::parse(R"({"value": 15, "coef": 0.25})")->as_object()).coef, 0.25);
}

TEST(Records, AGradeValueIsShownAsStored) {
    const std::vector<Grade> grades = record::read_list<Grade>(list_of(fixture("notes.json")));
    // One entry per grade of notes.json, in file order, so a grade added there needs one here.
    // nullopt stands for a value with no text to show; the 30 digits must appear in full, which a
    // double could not hold.
    const std::vector<std::optional<std::string>> shown = {"15", "1.25e-05", std::nullopt,
                                                           "123456789012345678901234567890"};
    for (std::size_t i = 0; i < grades.size(); ++i) EXPECT_EQ(value_text(grades[i]), shown[i]) << i;
    // A grade not read from a file has no stored spelling, so 15 shows as "15.0" and not as the
    // "15" of the first stored grade.
    EXPECT_EQ(value_text(Grade{"d", 15, 20, "Maths", {}}), "15.0");
}
