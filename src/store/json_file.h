// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "store/json.h"

namespace plumora {

struct LoadedJson {
    // Unreadable: the file is there but could not be opened or read (no
    // permission, an I/O error): nothing says its content is bad.
    enum class Status { Missing, Ok, Unreadable, Damaged };
    Status status = Status::Missing;
    json::Value value;  // meaningful when Ok
    std::string error;  // French reason when Unreadable or Damaged (not JSON)
};

struct DataFileRead {
    enum class Status { Ok, Missing, Unreadable, TooLarge };
    Status status = Status::Missing;
    std::string error;  // French reason when Unreadable or TooLarge
};

// Reads a data file whole into `content`: opened without waiting (a FIFO in
// its place must not freeze the window), never through a symbolic link (it
// could lead to another pupil's file), a regular file only, and never more
// than json::max_text_bytes. Every reader of a data file goes through here.
[[nodiscard]] DataFileRead read_data_file(const std::filesystem::path& file, std::string& content);

// Missing is not an error; a file that cannot be read (or is no regular file)
// is Unreadable, one that does not parse or passes the bound is Damaged.
[[nodiscard]] LoadedJson load_json_file(const std::filesystem::path& file);

// The whole content of a data file, read as load_json_file reads what it
// found: Ok, or Damaged when it passes the bound or does not parse. A data
// file met elsewhere than on disk (in an archive) is judged by this too.
[[nodiscard]] LoadedJson parse_data_file_text(std::string_view content);

// Writes json::write(value) to a temporary file in the same folder, flushes and
// fsyncs it, then renames it over `file`: a reader never meets a half-written
// file. Returns false with a French reason on any failure (the old file stays);
// a value whose text the reader would refuse is refused before anything is written.
[[nodiscard]] bool save_json_file(const std::filesystem::path& file, const json::Value& value,
                                  std::string* error = nullptr);

// The same atomic replacement for any text (an export the pupil asked for).
[[nodiscard]] bool save_text_file(const std::filesystem::path& file, std::string_view text,
                                  std::string* error = nullptr);

// Writes into the open descriptor of a new file; false, with the French
// reason, when the file must not replace the old one.
using FileFiller = std::function<bool(int fd, std::string& reason)>;
// The same atomic replacement for content written as it is produced (an
// archive): `fill` writes the temporary file, which is then flushed and
// renamed over `file`, or removed when `fill` or the flush fails.
[[nodiscard]] bool save_file_atomically(const std::filesystem::path& file, const FileFiller& fill,
                                        std::string* error = nullptr);

// Writes all of `data` to `fd`, going on after interruptions; false with errno set.
[[nodiscard]] bool write_all(int fd, std::string_view data);

// Flushes a folder's entries to disk: a rename is only durable once they are.
// A failure changes nothing of what readers see, so it is not reported.
void sync_folder(const std::filesystem::path& folder);

// Renames a damaged file to "<name>.damaged", or "<name>.damaged.2", ".3" ...
// so that no earlier copy is overwritten. Returns false when it cannot.
[[nodiscard]] bool move_aside(const std::filesystem::path& file);

}  // namespace plumora
