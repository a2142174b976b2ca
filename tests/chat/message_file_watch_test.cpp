// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "../store/odd_files.h"
#include "../store/temp_folder.h"
#include "chat/rules/message_file_watch.h"
#include "chat/rules/messages.h"
#include "store/json_file.h"

using namespace plumora;
using State = chat::MessageFileWatch::State;

namespace {

const DateTime now{2025, 3, 5, 14, 30, 0, 0};

std::string message(int n, const std::string& time = "2025-03-05T14:00:00", const std::string& extra = "") {
    return "{\"id\": \"" + std::to_string(n) + "\", \"user\": \"lea\", \"text\": \"m" + std::to_string(n) +
           extra + "\", \"timestamp\": \"" + time + "\"}";
}

std::string list(std::initializer_list<std::string> items) {
    std::string out = "[";
    for (const std::string& item : items) out += (out.size() > 1 ? ",\n  " : "\n  ") + item;
    return out + "\n]";
}

// As a save does: a new file renamed into place.
void save(const std::filesystem::path& file, const std::string& content) {
    const auto next = file.parent_path() / "next.json";
    write_file(next, content);
    std::filesystem::rename(next, file);
}

std::vector<std::string> texts(const json::Array& messages) {
    std::vector<std::string> out;
    for (const json::Value& m : messages) out.push_back(*m.as_object()->find_string("text"));
    return out;
}

// Writes in place, keeping the file's identity, size and modification time:
// what no save of the program does.
void overwrite_unseen(const std::filesystem::path& file, const std::string& same_length) {
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    write_file(file, same_length);
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

TEST(MessageFileWatch, ReadsTheFileOnlyWhenItsStampChanges) {
    TempFolder folder;
    const auto file = folder.path() / "messages.json";
    chat::MessageFileWatch watch(file);
    watch.refresh();
    EXPECT_EQ(watch.state(), State::Missing);

    save(file, list({message(1), message(2)}));
    watch.refresh();
    ASSERT_EQ(watch.state(), State::Ok);
    json::Array held;
    held = watch.expired(held, now);
    EXPECT_EQ(texts(held), std::vector<std::string>({"m1", "m2"}));

    overwrite_unseen(file, list({message(1), message(3)}));
    watch.refresh();
    json::Array none;
    EXPECT_EQ(texts(watch.expired(none, now)), std::vector<std::string>({"m1", "m2"}));  // not read

    watch.forget();  // as after this window's own save
    watch.refresh();
    EXPECT_EQ(texts(watch.expired(none, now)), std::vector<std::string>({"m1", "m3"}));

    std::filesystem::remove(file);
    watch.refresh();
    EXPECT_EQ(watch.state(), State::Missing);
}

TEST(MessageFileWatch, TheChangeTestCountsWhatIsStoredBeforeExpiry) {
    const struct {
        const char* name;
        std::string stored;
        std::size_t held;
        std::optional<std::size_t> reloaded;  // nothing: the held list stays
    } cases[] = {
        {"same count", list({message(1), message(2)}), 2, std::nullopt},
        // Even when the content differs: the test counts.
        {"same count, other content", list({message(3), message(4)}), 2, std::nullopt},
        {"one more stored", list({message(1), message(2), message(3)}), 2, 3},
        {"emptied elsewhere", "[]", 2, 0},
        // The file still holds what the held list dropped: every tick reloads.
        {"expired still stored", list({message(1, "2025-03-05T09:00:00"), message(2)}), 1, 1},
        {"not a list", "{}", 2, std::nullopt},
        {"a message without time", list({message(1), R"({"id": "2"})", message(3)}), 2, std::nullopt},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const auto file = folder.path() / "messages.json";
        save(file, c.stored);
        chat::MessageFileWatch watch(file);
        watch.refresh();
        json::Array held(c.held, json::Value(json::Object()));
        const auto result = watch.reload_if_count_changed(held, now);
        ASSERT_EQ(result.has_value(), c.reloaded.has_value()) << c.name;
        if (result) {
            EXPECT_EQ(result->size(), *c.reloaded) << c.name;
        }
    }
}

TEST(MessageFileWatch, ADamagedFileIsReportedWithWhatCanBeRead) {
    TempFolder folder;
    const auto file = folder.path() / "messages.json";
    chat::MessageFileWatch watch(file);
    const struct {
        std::string content;
        std::vector<std::string> readable;
    } cases[] = {
        {"[{\"id\": \"1\", ", {}},
        {"{\"messages\": []}", {}},
        {list({R"({"user": "lea", "text": "sans heure"})", message(2)}), {"m2"}},
        {list({message(1), R"({"timestamp": 5})", message(2, "2025-03-05T14:00:00Z")}), {"m1"}},
    };
    for (const auto& c : cases) {
        save(file, c.content);
        watch.refresh();
        EXPECT_EQ(watch.state(), State::Damaged) << c.content;
        EXPECT_FALSE(watch.reason().empty()) << c.content;
        EXPECT_EQ(texts(watch.readable()), c.readable) << c.content;
    }
    EXPECT_TRUE(std::filesystem::exists(file));  // reading never moves or writes
}

// A window that has followed every version holds what a window reading it
// afresh holds: what it takes over from its held list is what it would parse.
// What the store's own JSON reader makes of the file: the reference for the
// watch's hand-written scanner.
struct StoreReading {
    State state;
    json::Array expired;  // Ok: the messages after expiry
};

StoreReading store_reading(const std::filesystem::path& file) {
    LoadedJson loaded = load_json_file(file);
    switch (loaded.status) {
    case LoadedJson::Status::Missing: return {State::Missing, {}};
    case LoadedJson::Status::Unreadable: return {State::Unreadable, {}};
    case LoadedJson::Status::Damaged: return {State::Damaged, {}};
    case LoadedJson::Status::Ok: break;
    }
    if (messages_shape_error(loaded.value)) return {State::Damaged, {}};
    return {State::Ok, chat::clean_old_messages(*loaded.value.as_array(), now)};
}

TEST(MessageFileWatch, FollowingChangesHoldsWhatAFreshReadingHolds) {
    const std::string escaped = "\\\" \\u00e9 ]}";
    const struct {
        std::string content;
        bool own_save_before;  // this window wrote, and held what it wrote
    } versions[] = {
        {list({message(1), message(2), message(3)}), false},
        {list({message(1), message(2), message(3), message(4)}), false},  // one sent
        {list({message(3), message(4), message(5)}), false},              // two expired, one sent
        {list({message(3), message(5)}), true},                           // one removed in the middle
        {list({message(5), message(3), message(6, "2025-03-05T09:00:00")}), false},  // one expired
        {list({message(5), message(3), message(6, "2025-03-05T09:00:00"), message(7)}), false},
        {"\xEF\xBB\xBF" + list({message(5), message(6, "2025-03-05T14:00:00", escaped)}), false},
        {"[" + message(5) + "," + message(6, "2025-03-05T14:00:00", escaped) + "]", true},
        {list({message(5), R"({"id": "7", "text": "sans heure"})", message(8)}), false},  // damaged
        {list({message(5), message(8)}), false},
        {"[]", false},
        {"{\"not\": \"a list\"}", false},
        {list({message(5), message(8), message(9)}), false},
        {list({message(5), message(10, "2025-03-05T14:00:00", "\\\\"), message(9)}), false},
    };
    TempFolder folder;
    const auto file = folder.path() / "messages.json";
    chat::MessageFileWatch following(file);
    json::Array held;
    for (const auto& version : versions) {
        if (version.own_save_before) {
            held = *json::parse(version.content)->as_array();
            following.forget();
        }
        save(file, version.content);
        following.refresh();
        const StoreReading fresh = store_reading(file);
        ASSERT_EQ(following.state(), fresh.state) << version.content;
        if (fresh.state != State::Ok) continue;
        const json::Array& expected = fresh.expired;
        held = following.expired(held, now);
        EXPECT_EQ(held, expected) << version.content;
        EXPECT_EQ(following.stored_count(), json::parse(version.content)->as_array()->size());
        // And the same again, the file unchanged: the expired ones come from the watch.
        json::Array again = held;
        EXPECT_EQ(following.expired(held, now), expected) << version.content;
        held = std::move(again);  // equal, in the same order: still the list it built
    }
}

// The chat's own reader keeps to the rules of every data file: a FIFO never
// makes it wait, a link is not followed, a huge file is refused unread.
class OddMessageFile : public ::testing::TestWithParam<OddFile> {};

TEST_P(OddMessageFile, IsRefusedAndNothingIsShown) {
    TempFolder folder;
    const auto file = folder.path() / "messages.json";
    const auto other = folder.path() / "elsewhere.json";
    if (const std::string why = make_odd_file(GetParam(), file, other, list({message(1)})); !why.empty())
        GTEST_SKIP() << why;
    chat::MessageFileWatch watch(file);
    watch.refresh();
    const State expected = GetParam() == OddFile::HugeSparse ? State::Damaged : State::Unreadable;
    EXPECT_EQ(watch.state(), expected);
    EXPECT_FALSE(watch.reason().empty());
    EXPECT_EQ(watch.readable().size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddMessageFile, ::testing::ValuesIn(all_odd_files),
                         [](const auto& info) { return std::string(odd_file_name(info.param)); });

}  // namespace
