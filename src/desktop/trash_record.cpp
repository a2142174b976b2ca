// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/trash_record.h"

#include <dirent.h>
#include <fcntl.h>
#include <glib.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "store/descriptor.h"
#include "store/json_file.h"

namespace plumora {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view record_suffix = ".trashinfo";
constexpr std::string_view path_key = "\nPath=";
// A record holds a path and a date: anything much larger is none of GIO's.
constexpr off_t longest_record = 64 * 1024;

// The percent-encoding of Path=, as the trash writes it: '/' kept as it is.
std::string escaped(const std::string& path) {
    const std::unique_ptr<char, void (*)(gpointer)> text(g_uri_escape_string(path.c_str(), "/", FALSE),
                                                         g_free);
    return text.get();
}

// The trashes an entry of `folder` may have gone to: the home's, then the two
// at the top of the folder's file system.
std::vector<fs::path> trash_folders(const fs::path& folder) {
    std::vector<fs::path> trashes{fs::path(g_get_user_data_dir()) / "Trash"};
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) return trashes;
    fs::path top = folder;
    for (fs::path up = top.parent_path(); up != top; up = top.parent_path()) {
        struct stat above {};
        if (::stat(up.c_str(), &above) != 0 || above.st_dev != info.st_dev) break;
        top = up;
    }
    const std::string uid = std::to_string(::getuid());
    trashes.push_back(top / ".Trash" / uid);
    trashes.push_back(top / (".Trash-" + uid));
    return trashes;
}

struct Record {
    std::string name;  // in the info folder
    std::string content;
    std::size_t path_at;  // where the Path= value starts in `content`
    std::size_t path_size;
    struct stat info;
};

// The record `name` of the open info folder, when it is a regular file of a
// record's size with a Path= line.
std::optional<Record> read_record(int info_folder, const std::string& name) {
    const Descriptor fd(::openat(info_folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    Record record{name, {}, 0, 0, {}};
    if (!fd || ::fstat(fd.get(), &record.info) != 0 || !S_ISREG(record.info.st_mode) ||
        record.info.st_size > longest_record)
        return std::nullopt;
    record.content.resize(static_cast<std::size_t>(record.info.st_size));
    if (::read(fd.get(), record.content.data(), record.content.size()) != record.info.st_size)
        return std::nullopt;
    const std::size_t key = record.content.find(path_key);
    if (key == std::string::npos) return std::nullopt;
    record.path_at = key + path_key.size();
    const std::size_t end = record.content.find('\n', record.path_at);
    record.path_size = (end == std::string::npos ? record.content.size() : end) - record.path_at;
    return record;
}

// Whether the record's Path= names `trashed`: whole, as in the home's trash,
// or relative to the top of its file system, as in that file system's trash.
bool names(const Record& record, const std::string& trashed) {
    const std::string_view value(record.content.data() + record.path_at, record.path_size);
    return value == trashed ||
           (trashed.ends_with(value) && trashed[trashed.size() - value.size() - 1] == '/');
}

// GIO names the entry in the trash after it, with ".<number>" before the
// first dot when that name is taken: only records so named are read.
bool may_be_named_after(std::string_view record_name, std::string_view entry_name) {
    if (!record_name.ends_with(record_suffix)) return false;
    const std::string_view stem = entry_name.substr(0, entry_name.find('.'));
    return record_name.starts_with(stem);
}

// The newest record of the trash `trash` that names `trashed` and whose entry
// is in the trash's files.
std::optional<Record> find_record(int info_folder, const fs::path& trash, const fs::path& trashed) {
    const int listing = ::dup(info_folder);
    if (listing < 0) return std::nullopt;
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(::fdopendir(listing), ::closedir);
    if (!entries) {
        ::close(listing);
        return std::nullopt;
    }
    const std::string expected = escaped(trashed.native());
    std::optional<Record> newest;
    while (const dirent* entry = ::readdir(entries.get())) {
        const std::string name = entry->d_name;
        if (!may_be_named_after(name, trashed.filename().native())) continue;
        std::optional<Record> record = read_record(info_folder, name);
        if (!record || !names(*record, expected)) continue;
        struct stat in_files {};
        const fs::path files_entry = trash / "files" / name.substr(0, name.size() - record_suffix.size());
        if (::lstat(files_entry.c_str(), &in_files) != 0) continue;
        const auto& when = record->info.st_mtim;
        if (!newest || when.tv_sec > newest->info.st_mtim.tv_sec ||
            (when.tv_sec == newest->info.st_mtim.tv_sec && when.tv_nsec > newest->info.st_mtim.tv_nsec))
            newest = std::move(record);
    }
    return newest;
}

}  // namespace

bool name_original_in_trash_record(const fs::path& trashed, const fs::path& original) {
    std::error_code no_folder;
    const fs::path shortened = fs::absolute(trashed, no_folder);
    if (no_folder) return false;
    for (const fs::path& trash : trash_folders(shortened.parent_path())) {
        const Descriptor info(
            ::open((trash / "info").c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!info) continue;
        const std::optional<Record> record = find_record(info.get(), trash, shortened);
        if (!record) continue;
        // The record's path ends with the trashed name: only that part changes.
        const std::size_t kept = record->path_size - escaped(shortened.filename().native()).size();
        std::string content = record->content;
        content.replace(record->path_at + kept, record->path_size - kept,
                        escaped(original.filename().native()));
        // A temporary beside it does not end in ".trashinfo": the trash
        // never takes it for a record.
        return save_text_file(trash / "info" / record->name, content);
    }
    return false;
}

}  // namespace plumora
