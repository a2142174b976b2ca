#include "store/shared_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "store/json_file.h"
#include "store/system_error_text.h"

namespace plumora {

namespace fs = std::filesystem;

namespace {

// Holds an exclusive flock on a folder for as long as it lives.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ < 0) error_ = {errno, std::system_category()};
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);  // closing releases the lock
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Polls rather than blocks, so that a copy that never lets go costs this
    // one a bounded wait instead of a frozen window.
    bool acquire(std::chrono::milliseconds wait) {
        if (fd_ < 0) return false;
        const auto deadline = std::chrono::steady_clock::now() + wait;
        auto pause = std::chrono::milliseconds(1);
        while (true) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return true;
            if (errno != EWOULDBLOCK && errno != EINTR) {
                error_ = {errno, std::system_category()};
                return false;
            }
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(pause);
            pause = std::min(pause * 2, std::chrono::milliseconds(20));
        }
    }
    const std::error_code& error() const { return error_; }

private:
    int fd_;
    std::error_code error_;
};

ChangeResult failure(ChangeResult::Status status, std::string error) {
    ChangeResult result;
    result.status = status;
    result.error = std::move(error);
    return result;
}

}  // namespace

ChangeResult change_shared_file(const SharedFile& target, const FileChange& change,
                                std::chrono::milliseconds lock_wait) {
    const fs::path folder = target.file.has_parent_path() ? target.file.parent_path() : fs::path(".");
    FolderLock lock(folder);
    if (!lock.acquire(lock_wait)) {
        if (lock.error())
            return failure(ChangeResult::Status::Failed,
                           "dossier inaccessible (" + system_error_text(lock.error()) + ")");
        return failure(ChangeResult::Status::Busy,
                       "fichier occupé par une autre copie de Plumora");
    }

    ChangeResult result;
    LoadedJson loaded = load_json_file(target.file);
    std::optional<std::string> damage;
    switch (loaded.status) {
    case LoadedJson::Status::Missing: result.value = target.when_missing; break;
    case LoadedJson::Status::Unreadable:
        return failure(ChangeResult::Status::Unreadable, loaded.error);
    case LoadedJson::Status::Damaged: damage = loaded.error; break;
    case LoadedJson::Status::Ok:
        if (target.shape) damage = target.shape(loaded.value);
        if (!damage) result.value = std::move(loaded.value);
        break;
    }
    if (damage) {
        if (target.when_damaged == WhenDamaged::Refuse)
            return failure(ChangeResult::Status::Damaged, *damage);
        if (!move_aside(target.file))
            return failure(ChangeResult::Status::Failed,
                           "fichier endommagé (" + *damage + ") qui n'a pas pu être mis de côté");
        result.moved_aside = true;
        result.value = target.when_missing;
    }

    const ChangeVerdict verdict = change(result.value);
    switch (verdict.kind) {
    case ChangeVerdict::Kind::Keep: result.status = ChangeResult::Status::Kept; return result;
    case ChangeVerdict::Kind::Refuse:
        result.status = ChangeResult::Status::Refused;
        result.error = verdict.reason;
        return result;
    case ChangeVerdict::Kind::Write: break;
    }
    std::string reason;
    if (!save_json_file(target.file, result.value, &reason)) {
        result.status = ChangeResult::Status::Failed;
        result.error = reason;
        return result;
    }
    result.status = ChangeResult::Status::Written;
    return result;
}

}  // namespace plumora
