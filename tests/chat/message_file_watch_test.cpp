#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include "../store/temp_folder.h"
#include "chat/rules/message_file_watch.h"
#include "store/json_file.h"

using namespace plumora;
using State = chat::MessageFileWatch::State;

namespace {

const char* two_messages = R"([{"id": "1", "user": "lea", "text": "a", "timestamp": "2025-03-05T14:00:00"},
 {"id": "2", "user": "tom", "text": "b", "timestamp": "2025-03-05T14:01:00"}])";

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

    write_file(file, two_messages);
    watch.refresh();
    ASSERT_EQ(watch.state(), State::Ok);
    ASSERT_EQ(watch.stored().size(), 2u);

    std::string edited = two_messages;
    edited.replace(edited.find("\"a\""), 3, "\"z\"");
    overwrite_unseen(file, edited);
    watch.refresh();
    EXPECT_EQ(*watch.stored()[0].as_object()->find_string("text"), "a");  // not parsed again

    watch.forget();  // as after this window's own save
    watch.refresh();
    EXPECT_EQ(*watch.stored()[0].as_object()->find_string("text"), "z");

    // A save renames a new file into place: a new identity, whatever the size and time.
    json::Value saved = *json::parse(two_messages);
    ASSERT_TRUE(save_json_file(file, saved));
    watch.refresh();
    EXPECT_EQ(*watch.stored()[0].as_object()->find_string("text"), "a");

    std::filesystem::remove(file);
    watch.refresh();
    EXPECT_EQ(watch.state(), State::Missing);
    EXPECT_TRUE(watch.stored().empty());
}

TEST(MessageFileWatch, ADamagedFileIsReportedWithWhatCanBeRead) {
    TempFolder folder;
    const auto file = folder.path() / "messages.json";
    chat::MessageFileWatch watch(file);
    const struct {
        const char* content;
        std::size_t readable;
    } cases[] = {
        {"[{\"id\": \"1\", ", 0},
        {"{\"messages\": []}", 0},
        {R"([{"user": "lea", "text": "sans heure"},
            {"id": "2", "user": "tom", "text": "b", "timestamp": "2025-03-05T14:01:00"}])", 1},
    };
    for (const auto& c : cases) {
        write_file(file, c.content);
        watch.forget();
        watch.refresh();
        EXPECT_EQ(watch.state(), State::Damaged) << c.content;
        EXPECT_FALSE(watch.reason().empty()) << c.content;
        EXPECT_EQ(watch.stored().size(), c.readable) << c.content;
    }
    EXPECT_TRUE(std::filesystem::exists(file));  // reading never moves or writes
}

}  // namespace

namespace {

// A window that has followed every version reads each as one that reads it
// afresh: the messages it takes from its last reading are the ones it would parse.
TEST(MessageFileWatch, FollowingChangesReadsWhatAFreshReadingReads) {
    const auto message = [](int n, const char* extra = "") {
        return "{\"id\": \"" + std::to_string(n) + "\", \"user\": \"lea\", \"text\": \"m" +
               std::to_string(n) + extra + "\", \"timestamp\": \"2025-03-05T14:00:00\"}";
    };
    const auto list = [](std::initializer_list<std::string> items) {
        std::string out = "[";
        for (const std::string& item : items) out += (out.size() > 1 ? ",\n  " : "\n  ") + item;
        return out + "\n]";
    };
    const std::string versions[] = {
        list({message(1), message(2), message(3)}),
        list({message(1), message(2), message(3), message(4)}),      // one sent
        list({message(3), message(4), message(5)}),                   // two expired, one sent
        list({message(3), message(5)}),                               // one removed in the middle
        list({message(5), message(3)}),                               // reordered
        "\xEF\xBB\xBF" + list({message(5), message(6, "\\\" \\u00e9 ]}")}),
        "[" + message(5) + "," + message(6, "\\\" \\u00e9 ]}") + "]",  // another layout
        list({message(5), R"({"id": "7", "text": "sans heure"})", message(8)}),  // damaged
        list({message(5), message(8)}),
        list({message(9), "{\"id\": 1, "}),                           // damaged, not JSON
        list({message(5), message(8), message(10)}),
        "[]",
        "{\"not\": \"a list\"}",
        list({message(5), message(8)}),
    };
    TempFolder folder;
    const auto file = folder.path() / "messages.json";
    chat::MessageFileWatch following(file);
    for (const std::string& version : versions) {
        ASSERT_TRUE(save_json_file(folder.path() / "unused.json", json::Value()));  // keeps inodes moving
        write_file(folder.path() / "next.json", version);
        std::filesystem::rename(folder.path() / "next.json", file);
        following.refresh();
        chat::MessageFileWatch fresh(file);
        fresh.refresh();
        EXPECT_EQ(following.state(), fresh.state()) << version;
        EXPECT_EQ(following.stored(), fresh.stored()) << version;
        if (fresh.state() == State::Ok)
            EXPECT_EQ(json::Value(following.stored()), *json::parse(version)) << version;
    }
}

}  // namespace
