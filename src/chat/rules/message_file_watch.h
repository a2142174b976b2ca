#pragma once
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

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
// file of a busy classroom takes milliseconds to parse: it is read again only
// when its identity, size or modification time differ from the last reading.
// Reading never writes and never fails loudly.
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
    std::optional<FileStamp> stamp_;
    State state_ = State::Missing;
    json::Array stored_;
    std::string reason_;
};

}  // namespace plumora::chat
