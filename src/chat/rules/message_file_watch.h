// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "store/json.h"
#include "store/timestamp.h"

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

// messages.json as this window last read it. The poll asks every second, and
// a file of a busy classroom takes some 20 ms to parse whole, more than the
// pupil may wait. So the file is read again only when its identity, size or
// modification time differ from the last reading; then only the messages
// whose text is new in it are parsed (a change is nearly always a message
// added at the end and expired ones gone from the start), and the others are
// taken over from the held list this watch built last. Reading never writes
// and never fails loudly.
class MessageFileWatch {
public:
    enum class State { Missing, Ok, Damaged, Unreadable };

    MessageFileWatch() = default;
    explicit MessageFileWatch(std::filesystem::path file) : file_(std::move(file)) {}

    void refresh();
    // The held list no longer is the one built here (this window wrote the
    // file and took what was written): the next reading is not skipped, and
    // nothing is taken over from the held list.
    void forget();

    State state() const { return state_; }
    // Ok: the number of messages stored, as read, before expiry.
    std::size_t stored_count() const { return messages_.size(); }
    // Damaged: what can still be read of the file, in order.
    const json::Array& readable() const { return readable_; }
    // French, when Damaged or Unreadable.
    const std::string& reason() const { return reason_; }

    // Ok: the stored list after expiry at `now`, the new held list. `held`
    // is the list this returned last (unless forget() was called since): its
    // messages are moved out of it where their text in the file is unchanged.
    json::Array expired(json::Array& held, const DateTime& now);
    // The poll's change test: nothing when the file is not a good list or the
    // number of messages it stores, counted before expiry, is the held list's;
    // else the new held list, as expired() gives it.
    std::optional<json::Array> reload_if_count_changed(json::Array& held, const DateTime& now);
    // True when reload_if_count_changed would hand back a new list (which it
    // builds from `held`'s messages, moving them out).
    bool count_differs(const json::Array& held) const {
        return state_ == State::Ok && messages_.size() != held.size();
    }

private:
    // One message of the last good reading.
    struct Stored {
        std::size_t begin = 0, size = 0;     // where its text lies
        std::optional<std::size_t> held_at;  // its place in the held list built last
        json::Value value;                   // else its value, null when not parsed yet
        std::int64_t sent = 0;               // sent_microseconds, once parsed
    };
    // Reads `spare_text_`, just read from the file; false when it is no good list.
    bool read_by_message();
    void read_whole();

    std::filesystem::path file_;
    std::optional<FileStamp> stamp_;
    State state_ = State::Missing;
    std::string reason_;
    json::Array readable_;
    // The last good reading: its text and its messages. Every one of them is
    // known to be well formed.
    std::string text_;
    std::vector<Stored> messages_;
    bool held_is_ours_ = false;
    std::string spare_text_;  // the next reading goes here, then changes place with `text_`
};

}  // namespace plumora::chat
