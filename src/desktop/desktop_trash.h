// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <string>

namespace plumora {

struct TrashOutcome {
    enum class Status {
        Trashed,  // the entry and its record are in a trash
        NoTrash,  // its file system has no trash that can hold it; nothing moved
        Failed,   // nothing moved, for `reason`
    };
    Status status = Status::Failed;
    std::string reason;  // French, when Failed
};

// Moves a file, a folder or a symbolic link (dangling or not, never what it
// points to) to the desktop's trash, by the freedesktop.org trash rules as GIO
// implements them: the home trash $XDG_DATA_HOME/Trash (created 0700 when
// missing) for what lies on the home's file system, that file system's own
// trash for the rest. The entry and its .trashinfo land there, or nothing
// moves. A name too long to carry the record's suffix is first given a
// shortened name beside it, which is the name it has in the trash; its
// record still names the original path, where a restore puts it back.
TrashOutcome move_to_desktop_trash(const std::filesystem::path& entry);

// The shortened form of a name that is too long to be trashed as it is: at
// most `most` bytes, the extension kept, cut between whole UTF-8 characters,
// with "…" where the cut is.
std::string shortened_name(const std::string& name, std::size_t most);

}  // namespace plumora
