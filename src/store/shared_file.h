// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "store/folder_lock.h"
#include "store/json.h"
#include "store/json_file.h"

namespace plumora {

// Several running copies of Plumora (and plumora-passwd) share the data folder.
// A shared file is therefore never overwritten from a copy held in memory: one
// change is applied to the file as it is on disk now, under an advisory lock
// that every copy takes on the file's folder (store/folder_lock.h).

// What a change decided about the content it was handed.
struct ChangeVerdict {
    enum class Kind { Write, Keep, Refuse };
    Kind kind = Kind::Write;
    std::string reason;  // French, for Refuse

    static ChangeVerdict write() { return {Kind::Write, {}}; }
    // Nothing to do (the change is already there, or has nothing to act on).
    static ChangeVerdict keep() { return {Kind::Keep, {}}; }
    static ChangeVerdict refuse(std::string why) { return {Kind::Refuse, std::move(why)}; }
};

// Edits `content` in place (the file's value, or `when_missing` for a file that
// does not exist) and says whether to write it. A change that keeps or refuses
// leaves `content` as it found it: callers refresh their copy from it.
using FileChange = std::function<ChangeVerdict(json::Value& content)>;

// The file as it is now, read under the lock like any change (a damaged file
// is then handled as the target says), and nothing written.
inline ChangeVerdict keep_as_read(json::Value&) { return ChangeVerdict::keep(); }
// The file as it is now written back, or `when_missing` written when there is none.
inline ChangeVerdict write_as_read(json::Value&) { return ChangeVerdict::write(); }

// Nothing when a value read from the file has the file's shape; else the
// French reason. The change only ever sees a value that passed it.
using ShapeCheck = std::function<std::optional<std::string>(const json::Value&)>;

enum class WhenDamaged {
    Refuse,     // report the file as damaged and write nothing
    MoveAside,  // move it to "<name>.damaged[.N]" and start from `when_missing`
};

struct SharedFile {
    std::filesystem::path file;
    json::Value when_missing;  // the content of a file that does not exist
    ShapeCheck shape;          // may be empty: any JSON value is accepted
    WhenDamaged when_damaged = WhenDamaged::Refuse;
    // The file's folder as the caller first opened it, when the change is meant
    // for that one alone (a pupil's workspace, which a restore may replace).
    std::optional<FolderIdentity> folder = std::nullopt;
};

struct ChangeResult {
    enum class Status {
        Written,     // the change was written; `value` is the file's content now
        Kept,        // the change asked for no write; `value` is the content read
        Refused,     // the change refused; `value` is the content read, `error` its reason
        Busy,        // the lock was not obtained in time; nothing read or written
        Replaced,    // the folder is no longer the one locked or expected; nothing read or written
        Unreadable,  // the file exists but could not be opened or read; nothing written
        Damaged,     // not JSON or not of its shape (WhenDamaged::Refuse); nothing written
        Failed,      // the write (or moving a damaged file aside) failed; the file is as it was
    };
    Status status = Status::Failed;
    json::Value value;
    std::string error;         // French reason for every status but Written and Kept
    bool moved_aside = false;  // a damaged file was moved aside before the change

    bool ok() const { return status == Status::Written || status == Status::Kept; }
};

inline constexpr std::chrono::milliseconds default_lock_wait{2000};

// The file as it is now, held to its shape: a content of another shape is
// Damaged, with the shape's French reason. Takes no lock: a change reads it so
// under its lock, and a reader that only shows the file may read it so at any
// time, since every save replaces the file whole. Nothing is ever written.
LoadedJson read_shared_file(const SharedFile& target);

// Lock the folder, read the file afresh, apply `change`, write atomically (the
// layout of the JSON conventions), release the lock.
[[nodiscard]] ChangeResult change_shared_file(const SharedFile& target, const FileChange& change,
                                              std::chrono::milliseconds lock_wait = default_lock_wait);

}  // namespace plumora
