// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plumora {

// The names of the entries directly in `folder`, files and folders alike, in
// the order the file system gives them, without the temporary copies of
// imports. Empty when there is no folder there or it cannot be read.
std::vector<std::filesystem::path> list_folder(const std::filesystem::path& folder);

// Whether a folder entry is the temporary copy of an import, written under
// ".plumora-copie-<process number>-<random>" until the copy is whole.
bool is_import_temporary(std::string_view entry);

// Removes the temporary copies of `folder` whose writer no longer runs (a
// killed or crashed import); those of running imports stay, and so do those
// whose name gives no writer.
void remove_stale_import_temporaries(const std::filesystem::path& folder);

struct CopyResult {
    enum class Status { Copied, SameFile, Cancelled, Failed };
    Status status;
    std::string error;  // the French reason when Failed
};

// Called after each chunk with the bytes written so far and the source's size
// (after each file with the files done and their number, for a batch);
// returning false cancels the copy.
using CopyProgress = std::function<bool(std::uint64_t copied, std::uint64_t total)>;

// Copies the regular file `source` into `folder` under its own name, with its
// permission bits, replacing an entry of that name only once the whole content
// is written and flushed: until then it goes to a temporary file of `folder`.
// A failed or cancelled copy leaves `folder` as it was. The folder is created
// when nothing of its name is there; anything else of its name (a file, a
// symbolic link) is refused. A source that already is the target (the same
// file, or a hard link to it) changes nothing.
[[nodiscard]] CopyResult copy_into_folder(const std::filesystem::path& source,
                                          const std::filesystem::path& folder,
                                          const CopyProgress& progress = {});

struct BatchResult {
    std::size_t copied = 0;
    struct Skipped {
        std::filesystem::path name;
        std::string reason;  // French, naming the file
    };
    // Files that could not be copied but did not stop the batch: not a
    // regular file, unreadable, already the file of the folder, a folder of
    // that name in the way.
    std::vector<Skipped> skipped;
    bool cancelled = false;
    std::string stopped_by;  // the French reason when the folder could take no more
};

// Copies each of `sources`, in order, into `folder` as copy_into_folder does,
// and syncs the folder once at the end. `progress` is called after each file
// with the files done and their number; returning false stops the batch there,
// the files copied so far staying. A file that cannot be copied is skipped;
// the batch stops at the first failure of the folder itself (it cannot be
// created or opened, a write fails).
BatchResult copy_batch_into_folder(const std::vector<std::filesystem::path>& sources,
                                   const std::filesystem::path& folder, const CopyProgress& progress = {});

// Removes `entry` for good: a folder with everything in it, a symbolic link as
// a link, never what it points to. Goes on past what cannot be removed, which
// stays; returns one French line for each such failure. A path whose last
// part is not a path-safe name ("..", ".") is refused whole.
[[nodiscard]] std::vector<std::string> remove_for_good(const std::filesystem::path& entry);

struct RenameResult {
    enum class Status { Renamed, Untouched, Refused };
    Status status;
    std::string error;  // the French reason when Refused
};

// Renames `from` to `to`, whatever kind of entry it is (a link is renamed as
// itself), never over an entry already there, even one that appears meanwhile
// where the file system can promise it. False with errno set (EEXIST when
// `to` is taken).
[[nodiscard]] bool rename_without_replacing(const std::filesystem::path& from,
                                            const std::filesystem::path& to);

// Gives the folder `old_name` of `parent` the name `new_name`, with all its
// content. Refused when the new name cannot stand as one entry (not path-safe,
// too long), when an entry of that name exists, or when the system refuses.
// Untouched, with nothing done, when `old_name` is not a folder of `parent` (or
// is not path-safe) or when both names are the same.
[[nodiscard]] RenameResult rename_folder(const std::filesystem::path& parent, const std::string& old_name,
                                         const std::string& new_name);

}  // namespace plumora
