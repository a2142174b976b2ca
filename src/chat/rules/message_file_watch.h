#pragma once
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "store/json.h"

namespace plumora::chat {

// Enough of a file's state to tell that it has not been replaced or edited:
// every save renames a new file into place, so identity alone changes then.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modified_ns = 0;
    bool operator==(const FileStamp&) const = default;
};

// Nothing when the file cannot be looked at (missing, no permission).
std::optional<FileStamp> file_stamp(const std::filesystem::path& file);

// messages.json as this window last read it. The poll asks every second, and a
// file of a busy classroom takes some 20 ms to parse whole: it is read again
// only when its identity, size or modification time differ from the last
// reading, and then only the messages whose text in the file is new are
// parsed (a change is nearly always a message added at the end and expired
// ones gone from the start). Reading never writes and never fails loudly.
class MessageFileWatch {
public:
    enum class State { Missing, Ok, Damaged, Unreadable };

    MessageFileWatch() = default;
    explicit MessageFileWatch(std::filesystem::path file) : file_(std::move(file)) {}

    void refresh();
    // After this window wrote the file, its next reading must not be skipped.
    void forget() { stamp_.reset(); }

    State state() const { return state_; }
    // Ok: the list as stored, before expiry. Damaged: what could be read of it.
    const json::Array& stored() const { return stored_; }
    // French, when Damaged or Unreadable.
    const std::string& reason() const { return reason_; }

private:
    std::filesystem::path file_;
    // Where each message of the last good reading lies in its text.
    struct Span {
        std::size_t begin = 0, size = 0;
    };
    void read_whole();
    bool read_by_message(std::string text);
    // The messages of the last good reading, at the places of `good_spans_`.
    json::Array& good_messages() { return state_ == State::Ok ? stored_ : good_stored_; }

    std::optional<FileStamp> stamp_;
    State state_ = State::Missing;
    json::Array stored_;
    std::string reason_;
    // The last reading that was a good list: its text, and where its messages
    // lie in it. Its messages are `stored_` while that reading is the current
    // one, else `good_stored_`.
    std::string good_text_;
    std::vector<Span> good_spans_;
    json::Array good_stored_;
};

}  // namespace plumora::chat
