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
