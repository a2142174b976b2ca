// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/subject_files.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

#include "store/descriptor.h"
#include "store/paths.h"
#include "store/process_ended.h"
#include "store/system_error_text.h"

namespace plumora {

namespace fs = std::filesystem;

namespace {

std::string quoted(const fs::path& name) { return "« " + name.string() + " »"; }

CopyResult failed(std::string reason) { return {CopyResult::Status::Failed, std::move(reason)}; }

// The folder to copy into, opened without following a link in its place;
// created when nothing of its name is there.
Descriptor open_target_folder(const fs::path& folder, std::string& reason) {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        reason = "le dossier " + quoted(folder.filename()) + " ne peut pas être créé : " + errno_text(errno);
        return Descriptor();
    }
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd)
        reason = errno == ENOTDIR || errno == ELOOP ? quoted(folder.filename()) + " n'est pas un dossier"
                                                    : "le dossier " + quoted(folder.filename()) +
                                                          " ne peut pas être ouvert : " + errno_text(errno);
    return fd;
}

constexpr std::string_view temporary_prefix = ".plumora-copie-";

// The process that writes the temporary copy `entry`; nothing when its name
// does not say (copies named before it did).
std::optional<pid_t> temporary_writer(std::string_view entry) {
    entry.remove_prefix(temporary_prefix.size());
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), pid);
    if (error != std::errc() || pid <= 0 || end == entry.data() + entry.size() || *end != '-')
        return std::nullopt;
    return pid;
}

// A name of its own in the folder, naming this process so that a later look
// can tell a dead writer's copy; the leading dot keeps it out of most views.
Descriptor create_temporary(int folder, std::string& name) {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        char text[64];
        std::snprintf(text, sizeof text, "%s%ld-%016llx", temporary_prefix.data(),
                      static_cast<long>(::getpid()), static_cast<unsigned long long>(random()));
        Descriptor fd(::openat(folder, text, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (fd || errno != EEXIST) {
            name = text;
            return fd;
        }
    }
    errno = EEXIST;
    return Descriptor();
}

bool write_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

enum class Streamed { Done, Cancelled, ReadFailed, WriteFailed };

// The kernel copies between the files where it can (no round trip through
// memory, clones on file systems that share blocks); plain reads and writes
// otherwise.
Streamed stream(int from, int to, std::uint64_t total, const CopyProgress& progress) {
    constexpr std::size_t chunk = 8 << 20;
    std::uint64_t copied = 0;
    bool kernel_copy = true;
    std::unique_ptr<char[]> buffer;
    for (;;) {
        ssize_t moved;
        if (kernel_copy) {
            moved = ::copy_file_range(from, nullptr, to, nullptr, chunk, 0);
            if (moved < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
                kernel_copy = false;
                continue;
            }
            if (moved < 0 && errno == EINTR) continue;
            if (moved < 0) return Streamed::WriteFailed;
        } else {
            if (!buffer) buffer = std::make_unique<char[]>(chunk / 8);
            moved = ::read(from, buffer.get(), chunk / 8);
            if (moved < 0 && errno == EINTR) continue;
            if (moved < 0) return Streamed::ReadFailed;
            if (moved > 0 && !write_all(to, buffer.get(), static_cast<std::size_t>(moved)))
                return Streamed::WriteFailed;
        }
        if (moved == 0) return Streamed::Done;
        copied += static_cast<std::uint64_t>(moved);
        if (progress && !progress(copied, total)) return Streamed::Cancelled;
    }
}

bool same_file(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

std::vector<fs::path> list_folder(const fs::path& folder) {
    std::vector<fs::path> names;
    // A link in the folder's place could lead into another pupil's files.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return names;
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(::fdopendir(fd), ::closedir);
    if (!entries) {
        ::close(fd);
        return names;
    }
    while (const dirent* entry = ::readdir(entries.get())) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != ".." && !is_import_temporary(name)) names.emplace_back(name);
    }
    return names;
}

bool is_import_temporary(std::string_view entry) { return entry.starts_with(temporary_prefix); }

void remove_stale_import_temporaries(const fs::path& folder) {
    sweep_leftovers_of_ended_processes(
        folder,
        [](std::string_view entry) {
            return is_import_temporary(entry) ? temporary_writer(entry) : std::nullopt;
        },
        [](const fs::path& stale) { ::unlink(stale.c_str()); });
}

namespace {

// Where a copy failed: the source (the next file of a batch may do better)
// or the target folder (the next ones would fail alike).
enum class Fault { None, Source, Target };

struct FileCopy {
    CopyResult result;
    Fault fault = Fault::None;
    std::string temporary;  // for a staged copy: the file holding it, not yet renamed
    std::uint64_t size = 0;
};

FileCopy source_fault(std::string reason) { return {failed(std::move(reason)), Fault::Source, {}, 0}; }
FileCopy target_fault(std::string reason) { return {failed(std::move(reason)), Fault::Target, {}, 0}; }

enum class Flush { Now, ByCaller };

// Writes the content of `source` into a temporary file of the open folder
// `target_folder` (named `folder`), flushed to disk now or left for the
// caller to flush; the temporary is then still to be renamed. Nothing is left
// behind when it fails.
FileCopy stage_copy(const fs::path& source, int target_folder, const fs::path& folder,
                    const CopyProgress& progress, Flush flush) {
    const fs::path name = source.filename();
    // Opening without waiting: a named pipe or a device must not hang the copy.
    Descriptor from(::open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!from) return source_fault(quoted(name) + " ne peut pas être lu : " + errno_text(errno));
    struct stat source_info {};
    if (::fstat(from.get(), &source_info) != 0) return source_fault(errno_text(errno));
    if (!S_ISREG(source_info.st_mode)) return source_fault(quoted(name) + " n'est pas un fichier ordinaire");
    ::fcntl(from.get(), F_SETFL, ::fcntl(from.get(), F_GETFL) & ~O_NONBLOCK);

    struct stat target_info {};
    if (::fstatat(target_folder, name.c_str(), &target_info, AT_SYMLINK_NOFOLLOW) == 0) {
        if (same_file(source_info, target_info))
            return {{CopyResult::Status::SameFile, {}}, Fault::Source, {}, 0};
        if (S_ISDIR(target_info.st_mode))
            return source_fault("un dossier nommé " + quoted(name) + " est déjà là");
    }

    std::string temporary;
    Descriptor to = create_temporary(target_folder, temporary);
    if (!to)
        return target_fault("aucun fichier ne peut être écrit dans " + quoted(folder.filename()) + " : " +
                            errno_text(errno));
    const auto abandon = [&](FileCopy why) {
        ::unlinkat(target_folder, temporary.c_str(), 0);
        return why;
    };
    const auto size = static_cast<std::uint64_t>(source_info.st_size);
    switch (stream(from.get(), to.get(), size, progress)) {
    case Streamed::Done: break;
    case Streamed::Cancelled: return abandon({{CopyResult::Status::Cancelled, {}}, Fault::None, {}, 0});
    case Streamed::ReadFailed:
        return abandon(source_fault(quoted(name) + " ne peut pas être lu : " + errno_text(errno)));
    case Streamed::WriteFailed: return abandon(target_fault("la copie a échoué : " + errno_text(errno)));
    }
    if (::fchmod(to.get(), source_info.st_mode & 07777) != 0 ||
        (flush == Flush::Now && ::fsync(to.get()) != 0) || to.close() != 0)
        return abandon(target_fault("l'écriture a échoué : " + errno_text(errno)));
    return {{CopyResult::Status::Copied, {}}, Fault::None, temporary, size};
}

// Gives the staged copy of `source` its name in the folder.
FileCopy commit_copy(int target_folder, const std::string& temporary, const fs::path& source) {
    if (::renameat(target_folder, temporary.c_str(), target_folder, source.filename().c_str()) == 0)
        return {{CopyResult::Status::Copied, {}}, Fault::None, {}, 0};
    const int error = errno;
    ::unlinkat(target_folder, temporary.c_str(), 0);
    return target_fault(quoted(source.filename()) + " ne peut pas être remplacé : " + errno_text(error));
}

}  // namespace

CopyResult copy_into_folder(const fs::path& source, const fs::path& folder, const CopyProgress& progress) {
    std::string reason;
    const Descriptor target_folder = open_target_folder(folder, reason);
    if (!target_folder) return failed(reason);
    FileCopy copy = stage_copy(source, target_folder.get(), folder, progress, Flush::Now);
    if (copy.temporary.empty()) return copy.result;
    copy = commit_copy(target_folder.get(), copy.temporary, source);
    // The new entry is only durable once the folder is on disk too.
    if (copy.result.status == CopyResult::Status::Copied) ::fsync(target_folder.get());
    return copy.result;
}

namespace {

// A batch is flushed in groups: one sync of the file system's pending writes
// for many small files costs about what one file's flush costs.
constexpr std::size_t files_per_flush = 100;
constexpr std::uint64_t bytes_per_flush = 64ull << 20;

}  // namespace

BatchResult copy_batch_into_folder(const std::vector<fs::path>& sources, const fs::path& folder,
                                   const CopyProgress& progress) {
    BatchResult batch;
    std::string reason;
    const Descriptor target_folder = open_target_folder(folder, reason);
    if (!target_folder) {
        batch.stopped_by = reason;
        return batch;
    }
    struct Staged {
        std::string temporary;
        const fs::path* source;
    };
    std::vector<Staged> staged;
    std::uint64_t staged_bytes = 0;
    // Every staged copy reaches the disk, then takes its name: a copy has its
    // name only once its content is durable. False when the batch must stop.
    const auto commit_staged = [&]() -> bool {
        if (staged.empty()) return true;
        bool ok = ::syncfs(target_folder.get()) == 0;
        if (!ok) batch.stopped_by = "l'écriture a échoué : " + errno_text(errno);
        for (const Staged& copy : staged) {
            if (!ok) {
                ::unlinkat(target_folder.get(), copy.temporary.c_str(), 0);
                continue;
            }
            const FileCopy named = commit_copy(target_folder.get(), copy.temporary, *copy.source);
            if (named.fault == Fault::Target) {
                batch.stopped_by = named.result.error;
                ok = false;
            } else {
                ++batch.copied;
            }
        }
        staged.clear();
        staged_bytes = 0;
        return ok;
    };

    for (std::size_t index = 0; index < sources.size(); ++index) {
        const FileCopy copy = stage_copy(sources[index], target_folder.get(), folder, {}, Flush::ByCaller);
        if (!copy.temporary.empty()) {
            staged.push_back({copy.temporary, &sources[index]});
            staged_bytes += copy.size;
        } else if (copy.fault == Fault::Source) {
            batch.skipped.push_back(
                {sources[index].filename(),
                 copy.result.status == CopyResult::Status::SameFile
                     ? quoted(sources[index].filename()) + " est déjà ce fichier du dossier"
                     : copy.result.error});
        } else {
            batch.stopped_by = copy.result.error;
            break;
        }
        if ((staged.size() >= files_per_flush || staged_bytes >= bytes_per_flush) && !commit_staged()) break;
        // Asked between two files: the one in progress is always finished.
        if (progress && !progress(index + 1, sources.size()) && index + 1 < sources.size()) {
            batch.cancelled = true;
            break;
        }
    }
    commit_staged();
    // Once for the whole batch: every entry renamed into it is durable from here.
    if (batch.copied > 0) ::fsync(target_folder.get());
    return batch;
}

namespace {

// Removes `name` of the folder `parent`, descending into folders without ever
// passing through a symbolic link.
void remove_at(int parent, const fs::path& name, const fs::path& shown, std::vector<std::string>& failures) {
    if (::unlinkat(parent, name.c_str(), 0) == 0) return;
    const int unlink_error = errno;
    if (unlink_error != EISDIR && unlink_error != EPERM) {
        failures.push_back(quoted(shown) + " : " + errno_text(unlink_error));
        return;
    }
    const int fd = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // Not a folder after all: the refusal to unlink it is the reason.
        failures.push_back(quoted(shown) + " : " + errno_text(errno == ENOTDIR ? unlink_error : errno));
        return;
    }
    // The stream owns `fd` from here on.
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(::fdopendir(fd), ::closedir);
    if (!folder) {
        failures.push_back(quoted(shown) + " : " + errno_text(errno));
        ::close(fd);
        return;
    }
    std::vector<fs::path> children;
    while (const dirent* child = ::readdir(folder.get())) {
        const std::string_view child_name = child->d_name;
        if (child_name != "." && child_name != "..") children.emplace_back(child_name);
    }
    for (const fs::path& child : children) remove_at(fd, child, shown / child, failures);
    if (::unlinkat(parent, name.c_str(), AT_REMOVEDIR) != 0)
        failures.push_back(quoted(shown) + " : " + errno_text(errno));
}

}  // namespace

std::vector<std::string> remove_for_good(const fs::path& entry) {
    std::vector<std::string> failures;
    // "x/.." would reach above the folder it names.
    if (!is_path_safe(entry.filename().string())) {
        failures.push_back(quoted(entry) + " : ce chemin ne nomme pas un élément d'un dossier");
        return failures;
    }
    const fs::path parent = entry.parent_path().empty() ? fs::path(".") : entry.parent_path();
    const Descriptor fd(::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd) {
        failures.push_back(quoted(entry.filename()) + " : " + errno_text(errno));
        return failures;
    }
    remove_at(fd.get(), entry.filename(), entry.filename(), failures);
    return failures;
}

bool rename_without_replacing(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the no-replace rename.
    struct stat info {};
    if (::lstat(to.c_str(), &info) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

RenameResult rename_folder(const fs::path& parent, const std::string& old_name, const std::string& new_name) {
    const auto refused = [](std::string why) {
        return RenameResult{RenameResult::Status::Refused, std::move(why)};
    };
    if (!is_path_safe(new_name)) return refused("ce nom ne peut pas servir de nom de dossier");
    if (!fits_in_one_entry(new_name)) return refused("ce nom est trop long");
    if (old_name == new_name || !is_path_safe(old_name)) return {RenameResult::Status::Untouched, {}};
    const fs::path from = parent / utf8_path(old_name), to = parent / utf8_path(new_name);
    struct stat info {};
    if (::lstat(from.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return {RenameResult::Status::Untouched, {}};
    if (rename_without_replacing(from, to)) return {RenameResult::Status::Renamed, {}};
    if (errno == EEXIST) return refused("un élément nommé « " + new_name + " » existe déjà");
    return refused(errno_text(errno));
}

}  // namespace plumora
