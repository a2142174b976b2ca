#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "store/json.h"

namespace plumora {

struct LoadedJson {
    // Unreadable: the file is there but could not be opened or read (no
    // permission, an I/O error): nothing says its content is bad.
    enum class Status { Missing, Ok, Unreadable, Damaged };
    Status status = Status::Missing;
    json::Value value;      // meaningful when Ok
    std::string error;      // French reason when Unreadable or Damaged (not JSON)
};

// Missing is not an error; a file that cannot be read is Unreadable, one that
// does not parse is Damaged.
LoadedJson load_json_file(const std::filesystem::path& file);

// Writes json::write(value) to a temporary file in the same folder, flushes and
// fsyncs it, then renames it over `file`: a reader never meets a half-written
// file. Returns false with a French reason on any failure (the old file stays).
[[nodiscard]] bool save_json_file(const std::filesystem::path& file, const json::Value& value,
                    std::string* error = nullptr);

// The same atomic replacement for any text (an export the pupil asked for).
bool save_text_file(const std::filesystem::path& file, std::string_view text,
                    std::string* error = nullptr);

// Renames a damaged file to "<name>.damaged", or "<name>.damaged.2", ".3" ...
// so that no earlier copy is overwritten. Returns false when it cannot.
[[nodiscard]] bool move_aside(const std::filesystem::path& file);

}  // namespace plumora
