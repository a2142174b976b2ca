#include "chat/rules/message_file_watch.h"

#include <sys/stat.h>

#include "chat/rules/messages.h"
#include "store/json_file.h"

namespace plumora::chat {

std::optional<FileStamp> file_stamp(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return std::nullopt;
    return FileStamp{info.st_dev, info.st_ino, info.st_size,
                     static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 +
                         info.st_mtim.tv_nsec};
}

void MessageFileWatch::refresh() {
    // Looked at before reading: a file replaced in between is read again next time.
    const std::optional<FileStamp> stamp = file_stamp(file_);
    if (stamp && stamp == stamp_) return;
    stamp_ = stamp;
    LoadedJson loaded = load_json_file(file_);
    stored_.clear();
    reason_.clear();
    switch (loaded.status) {
    case LoadedJson::Status::Missing: state_ = State::Missing; return;
    case LoadedJson::Status::Unreadable:
        // Nothing says the content is bad; try again at the next reading.
        state_ = State::Unreadable;
        reason_ = loaded.error;
        stamp_.reset();
        return;
    case LoadedJson::Status::Damaged:
        state_ = State::Damaged;
        reason_ = loaded.error;
        return;
    case LoadedJson::Status::Ok: break;
    }
    if (auto bad = messages_shape_error(loaded.value)) {
        state_ = State::Damaged;
        reason_ = *bad;
        stored_ = readable_messages(loaded.value);
        return;
    }
    state_ = State::Ok;
    stored_ = std::move(*loaded.value.as_array());
}

}  // namespace plumora::chat
