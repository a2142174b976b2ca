// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/json_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "store/process_ended.h"
#include "store/system_error_text.h"

namespace plumora {

namespace fs = std::filesystem;

namespace {

// Reads and replaces data files through POSIX calls, and words load and save failures in French.
// Loading runs from a bounded read of a regular file to the JSON parser, and keeps a file that
// could not be read apart from one whose content is bad. Every save ends in save_file_atomically:
// leftovers are swept, a temporary file is created beside the target, filled, synced, closed and
// renamed over it, then the folder is synced. Causes travel through errno, so it is captured
// before a cleanup call can overwrite it.
std::error_code last_error() { return {errno, std::system_category()}; }

// "ligne 3, colonne 7", counting characters rather than bytes.
std::string position_text(std::string_view text, std::size_t offset) {
    std::size_t line = 1, column = 1;
    // Stops at the end of the text too, should the offset lie past it.
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n') {
            ++line;
            column = 1;
        } else if ((byte & 0xC0) != 0x80) {
            // UTF-8 continuation bytes (binary 10xxxxxx) add no column: the two bytes of "é" move
            // it from 1 to 2.
            ++column;
        }
    }
    return "ligne " + std::to_string(line) + ", colonne " + std::to_string(column);
}

// A temporary file is "<name>.tmp.<pid>.<n>".
constexpr std::string_view temporary_marker = ".tmp.";

// The process that made a temporary file of `file` named `entry`, if it is one.
std::optional<pid_t> temporary_owner(std::string_view entry, std::string_view file) {
    // For "notes.json", the entry "notes.json.tmp.412.0" gives 412, while "notes.json" itself
    // gives nothing.
    if (!entry.starts_with(file) || !entry.substr(file.size()).starts_with(temporary_marker))
        return std::nullopt;
    entry.remove_prefix(file.size() + temporary_marker.size());
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), pid);
    // The point after the number is required, so "notes.json.tmp.412" is left alone, as is a
    // number too large for pid_t.
    if (error != std::errc() || pid <= 0 || end == entry.data() + entry.size() || *end != '.')
        return std::nullopt;
    return pid;
}

// A save killed before its rename leaves its temporary file behind, perhaps
// holding password hashes. Those of processes that no longer run are removed;
// a number the system has given to a new process keeps its file for later.
void remove_stale_temporaries(const fs::path& file, const fs::path& folder) {
    const std::string name = file.filename().string();
    sweep_leftovers_of_ended_processes(
        folder, [&](std::string_view entry) { return temporary_owner(entry, name); },
        [](const fs::path& stale) { ::unlink(stale.c_str()); });
}

// A new file beside `file`, created exclusively so that two instances saving
// at once never share one.
int create_temporary(const fs::path& file, fs::path& temporary) {
    // Shared by all threads of the process, so two saves running at once get different names under
    // the same pid.
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = file;
        temporary +=
            std::string(temporary_marker) + std::to_string(::getpid()) + "." + std::to_string(counter++);
        // Owner only: these files hold password hashes and a pupil's work.
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        // Only a name already taken, perhaps by an earlier process that had the same pid, is worth
        // another number. Any other error goes back at once with errno intact for the caller.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// The result is false in every case, so a caller can report and return in one statement. The
// caller passes the cause in, already captured.
bool fail(std::string* error, const std::string& what, const std::error_code& cause) {
    if (error) *error = what + " : " + system_error_text(cause);
    return false;
}

const char* const too_large_text = "fichier trop volumineux (plus de 64 Mo)";
const char* const not_regular_text = "ce n'est pas un fichier ordinaire";

}  // namespace

bool write_all(int fd, std::string_view data) {
    // write may take only part of the data: the loop drops what was taken and offers the rest.
    // Empty data succeeds without a call.
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A return of zero sets no errno, yet callers build their reason from it.
            if (n == 0) errno = EIO;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void sync_folder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

DataFileRead read_data_file(const fs::path& file, std::string& content) {
    using Status = DataFileRead::Status;
    content.clear();
    // O_NOFOLLOW guards only the last component of the path: links among the parent folders are
    // still followed.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return {};
        if (errno == ELOOP)
            return DataFileRead{Status::Unreadable, "c'est un lien symbolique, qui n'est pas suivi"};
        // Taken before lstat, which may change errno.
        const std::error_code cause = last_error();
        // A socket cannot even be opened: it is told as what it is, as a FIFO is.
        struct stat entry {};
        if (::lstat(file.c_str(), &entry) == 0 && !S_ISREG(entry.st_mode))
            return DataFileRead{Status::Unreadable, not_regular_text};
        return DataFileRead{Status::Unreadable, "lecture impossible : " + system_error_text(cause)};
    }
    struct stat info {};
    DataFileRead result{Status::Ok, {}};
    // Asks the open descriptor, not the path, so the checks concern the very file that will be
    // read even if the name is replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
        result = DataFileRead{Status::Unreadable, "lecture impossible : " + system_error_text(last_error())};
    } else if (!S_ISREG(info.st_mode)) {
        result = DataFileRead{Status::Unreadable, not_regular_text};
    } else if (static_cast<std::uintmax_t>(info.st_size) > json::max_text_bytes) {
        result = DataFileRead{Status::TooLarge, too_large_text};
    } else {
        // The size can change while the file is read: reading stops one byte
        // past the bound whatever it said.
        constexpr std::size_t most = json::max_text_bytes + 1;
        // The size was checked just above, so this reserves at most 64 MiB.
        content.reserve(static_cast<std::size_t>(info.st_size));
        char buffer[65536];
        while (content.size() < most) {
            // The request shrinks near the end so that content never exceeds the bound by more
            // than one byte. A file of exactly 67108864 bytes passes; one more byte is enough to
            // show that it is too large.
            const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, most - content.size()));
            if (n == 0) break;
            if (n < 0) {
                if (errno == EINTR) continue;
                result = DataFileRead{Status::Unreadable,
                                      "lecture impossible : " + system_error_text(last_error())};
                break;
            }
            content.append(buffer, static_cast<std::size_t>(n));
        }
        if (result.status == Status::Ok && content.size() > json::max_text_bytes)
            result = DataFileRead{Status::TooLarge, too_large_text};
    }
    ::close(fd);
    // A read that fails midway leaves no partial content with the caller.
    if (result.status != Status::Ok) content.clear();
    return result;
}

LoadedJson load_json_file(const fs::path& file) {
    LoadedJson result;
    std::string content;
    const DataFileRead read = read_data_file(file, content);
    switch (read.status) {
    // The result already starts as Missing, with no error text.
    case DataFileRead::Status::Missing: return result;
    case DataFileRead::Status::Unreadable: result.status = LoadedJson::Status::Unreadable; break;
    case DataFileRead::Status::TooLarge: result.status = LoadedJson::Status::Damaged; break;
    case DataFileRead::Status::Ok: break;
    }
    if (read.status != DataFileRead::Status::Ok) {
        result.error = read.error;
        return result;
    }
    return parse_data_file_text(content);
}

LoadedJson parse_data_file_text(std::string_view content) {
    LoadedJson result;
    // Damaged until the parse succeeds, so both refusals below need only their reason.
    result.status = LoadedJson::Status::Damaged;
    if (content.size() > json::max_text_bytes) {
        result.error = too_large_text;
        return result;
    }
    json::ParseError parse_error;
    if (auto value = json::parse(content, &parse_error)) {
        result.status = LoadedJson::Status::Ok;
        result.value = std::move(*value);
    } else {
        result.error =
            "JSON invalide (" + position_text(content, parse_error.offset) + ") : " + parse_error.message;
    }
    return result;
}

bool save_json_file(const fs::path& file, const json::Value& value, std::string* error) {
    const std::string text = json::write(value);
    // What passes the bound could never be read back: the old file is better kept.
    if (text.size() > json::max_text_bytes) {
        if (error) *error = "le fichier dépasserait 64 Mo, la taille que Plumora sait relire";
        return false;
    }
    return save_text_file(file, text, error);
}

bool save_text_file(const fs::path& file, std::string_view text, std::string* error) {
    return save_file_atomically(
        file,
        [text](int fd, std::string& reason) {
            if (write_all(fd, text)) return true;
            // The reason is built here because the caller's close and unlink may change errno.
            reason = "écriture interrompue : " + system_error_text(last_error());
            return false;
        },
        error);
}

bool save_file_atomically(const fs::path& file, const FileFiller& fill, std::string* error) {
    // A bare "notes.json" has an empty parent path, which cannot be opened as a folder; "." stands
    // for it.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");

    remove_stale_temporaries(file, folder);  // first: on a full disk they may be what is missing
    fs::path temporary;
    const int fd = create_temporary(file, temporary);
    if (fd < 0) return fail(error, "impossible de créer un fichier dans ce dossier", last_error());

    // A replaced file keeps its permissions; a new one stays the owner's alone.
    struct stat old_file;
    // The mask keeps the permission bits and drops the file type held in st_mode. This comes
    // before filling, so the content is never written under other permissions than the final ones.
    if (::stat(file.c_str(), &old_file) == 0) ::fchmod(fd, old_file.st_mode & 07777);

    std::string reason;
    if (!fill(fd, reason)) {
        ::close(fd);
        ::unlink(temporary.c_str());
        // The filler's reason is passed on as it is, with no prefix or system text added.
        if (error) *error = reason;
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    // Read before close can overwrite errno; it has meaning only when fsync failed.
    const std::error_code sync_cause = last_error();
    const bool closed = ::close(fd) == 0;
    if (!synced || !closed) {
        // When both calls failed, the cause told is that of fsync, the first.
        const std::error_code cause = synced ? last_error() : sync_cause;
        ::unlink(temporary.c_str());
        return fail(error, "écriture interrompue", cause);
    }
    // Both names are in the same folder, which lets rename swap the file in one step. Until it
    // succeeds, the old file is untouched.
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const std::error_code cause = last_error();
        ::unlink(temporary.c_str());
        return fail(error, "impossible de remplacer l'ancien fichier", cause);
    }
    // Comes after the rename, whose new entry it flushes. The save counts as done whatever happens
    // here.
    sync_folder(folder);
    return true;
}

bool move_aside(const fs::path& file) {
    for (int copy = 1; copy <= 1000; ++copy) {
        fs::path target = file;
        target += copy == 1 ? ".damaged" : ".damaged." + std::to_string(copy);
        std::error_code error;
        // Links are not followed, so a dangling link also counts as a taken name.
        const auto type = fs::symlink_status(target, error).type();
        // The status could not be determined, which is not the same as a free name: give up rather
        // than risk overwriting something.
        if (type == fs::file_type::none) return false;
        if (type != fs::file_type::not_found) continue;
        // Looking up an absent name may have left its code here.
        error.clear();
        fs::rename(file, target, error);
        return !error;
    }
    return false;
}

}  // namespace plumora
