// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/backup_archive.h"

#include <archive.h>
#include <archive_entry.h>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "store/archive_names.h"
#include "store/backup_restore.h"
#include "store/data_folder.h"
#include "store/folder_lock.h"
#include "store/json_file.h"
#include "store/shared_file.h"
#include "store/system_error_text.h"
#include "store/user_folder_removal.h"

namespace plumora {

namespace fs = std::filesystem;

namespace {

// One entry found by the scan. The flags choose how write_backup adds it, and the path is looked
// at again then, as the disk may have changed in between.
struct Member {
    std::string name;  // relative, '/'-separated, as stored in the archive
    fs::path path;     // on disk
    bool folder = false;
    bool data_file = false;  // read whole under its folder's lock
};

// The whole tree below `source`, folders before what they hold.
struct Scan {
    std::vector<Member> members;
    // Sizes of the regular files as scanned, used as the total for progress. The manifest's size
    // is counted separately while writing.
    std::uint64_t bytes = 0;
    std::string error;
};

// Files directly in the backed-up folder, and for the data folder those
// directly in a user folder, are the ones the running copies change under lock.
bool holds_data_files(const std::string& relative_folder, BackupScope scope) {
    // The empty relative path is the backed-up folder itself. In a data folder's backup a user
    // folder also qualifies, but a folder inside it does not, as its relative path holds a slash.
    if (relative_folder.empty()) return true;
    return scope == BackupScope::DataFolder && relative_folder.find('/') == std::string::npos &&
           relative_folder.starts_with(DataFolder::user_folder_prefix);
}

// Walks depth first and stops at the first error, which the calling levels pass up unchanged. A
// partial list must not be used once scan.error is set.
void scan_folder(const fs::path& folder, const std::string& relative, BackupScope scope, Scan& scan) {
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string entry = it->path().filename().string();
        // Applies at every depth, and a folder with such a name is skipped with all it holds.
        if (is_housekeeping_entry(entry)) continue;
        const std::string name = relative.empty() ? entry : relative + "/" + entry;
        // Only the root matters: add_manifest writes its entry there, and a file of that name
        // would give the archive two members called the same.
        if (relative.empty() && entry == backup_manifest_name) {
            scan.error = "« " + entry + " » porte le nom que la sauvegarde donne à sa description";
            return;
        }
        // lstat looks at the entry itself, so a link is seen as a link and falls through both
        // cases below.
        struct stat info {};
        if (::lstat(it->path().c_str(), &info) != 0) continue;  // gone meanwhile
        // Links and special files are no one's work here, and a restore would refuse them.
        if (S_ISDIR(info.st_mode)) {
            scan.members.push_back({name, it->path(), true, false});
            scan_folder(it->path(), name, scope, scan);
            if (!scan.error.empty()) return;
        } else if (S_ISREG(info.st_mode)) {
            scan.members.push_back({name, it->path(), false, holds_data_files(relative, scope)});
            scan.bytes += static_cast<std::uint64_t>(info.st_size);
        }
    }
    // A failed opening or step ends the loop as well, so the error has to be tested here or a
    // half-read folder would pass for a complete one.
    if (error)
        scan.error =
            "le dossier « " + folder.string() + " » n'a pas pu être lu (" + system_error_text(error) + ")";
}

struct ArchiveDeleter {
    void operator()(archive* a) const { archive_write_free(a); }
};
struct EntryDeleter {
    void operator()(archive_entry* e) const { archive_entry_free(e); }
};

// Streams members into one zip. The first error or a cancellation makes ok() false for good; the
// add methods do not test it on entry, so the caller does so before each member. The progress
// callback is held by reference and must outlive the writer.
class ArchiveWriter {
public:
    ArchiveWriter(int fd, std::uint64_t total, const CopyProgress& progress)
        : archive_(archive_write_new()), total_(total), progress_(progress) {
        archive_write_set_format_zip(archive_.get());
        archive_write_set_options(archive_.get(), "zip:hdrcharset=UTF-8");
        // Whole blocks are for tapes; a file ends where its last byte does.
        archive_write_set_bytes_in_last_block(archive_.get(), 1);
        // The descriptor stays the caller's: libarchive writes to it but does not close it.
        if (archive_write_open_fd(archive_.get(), fd) != ARCHIVE_OK) fail_from_archive();
    }

    bool ok() const { return error_.empty() && !cancelled_; }
    bool cancelled() const { return cancelled_; }
    const std::string& error() const { return error_; }

    void add_folder(const Member& member, const struct stat& info) {
        auto entry = new_entry(member.name, AE_IFDIR, info);
        if (archive_write_header(archive_.get(), entry.get()) != ARCHIVE_OK) fail_from_archive();
    }

    // A data file, read under its folder's lock and held whole.
    void add_data_file(const Member& member, std::uint64_t& counted_files, std::uint64_t& counted_bytes) {
        std::string content;
        struct stat info {};
        {
            // The inner block limits the lock to reading the file and its attributes. The bytes go
            // into the archive afterwards, so other copies do not wait for that.
            FolderLock lock(member.path.parent_path());
            switch (lock.acquire(default_lock_wait)) {
            case FolderLock::Outcome::Held: break;
            case FolderLock::Outcome::Busy:
                error_ = "« " + member.name + " » est occupé par une autre copie de Plumora";
                return;
            case FolderLock::Outcome::Failed:
                error_ = "« " + member.name + " » n'a pas pu être verrouillé (" +
                         system_error_text(lock.error()) + ")";
                return;
            }
            const DataFileRead read = read_data_file(member.path, content);
            if (read.status == DataFileRead::Status::Missing) return;  // removed since the scan
            if (read.status != DataFileRead::Status::Ok) {
                error_ = "« " + member.name + " » : " + read.error;
                return;
            }
            if (::lstat(member.path.c_str(), &info) != 0) info = {};
        }
        // The header must announce exactly the bytes that follow, so the size comes from what was
        // read and not from lstat.
        info.st_size = static_cast<off_t>(content.size());
        write_file(member.name, info, [&](auto&& put) { return put(content.data(), content.size()); });
        ++counted_files;
        counted_bytes += content.size();
    }

    // Any other file: the pupil's own, replaced whole (never changed in place)
    // by the program, so one open descriptor sees one version of it.
    void add_other_file(const Member& member, std::uint64_t& counted_files, std::uint64_t& counted_bytes) {
        // The path may have changed since the scan: O_NOFOLLOW refuses a link now in its place,
        // and O_NONBLOCK keeps the opening of a pipe from hanging.
        const int fd = ::open(member.path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            if (errno == ENOENT) return;
            error_ = "« " + member.name + " » n'a pas pu être ouvert (" + errno_text(errno) + ")";
            return;
        }
        struct stat info {};
        // Asks the open descriptor, not the path, so the answer is about the very file that will
        // be read.
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(fd);
            return;  // no longer a regular file: as the scan would have found it
        }
        const std::uint64_t size = static_cast<std::uint64_t>(info.st_size);
        write_file(member.name, info, [&](auto&& put) {
            std::vector<char> buffer(1 << 18);
            // Reads no more than the size announced in the header. A file of 600,000 bytes takes
            // at least three reads, of 262,144, 262,144 and 75,712 bytes; what is appended
            // meanwhile is left out, and an early end is an error. An empty file skips the loop.
            std::uint64_t left = size;
            while (left > 0) {
                const ssize_t n = ::read(fd, buffer.data(), std::min<std::uint64_t>(buffer.size(), left));
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) {
                    error_ = "« " + member.name + " » n'a pas pu être lu (" + errno_text(errno) + ")";
                    return false;
                }
                if (n == 0) {
                    error_ = "« " + member.name + " » a raccourci pendant la sauvegarde";
                    return false;
                }
                // put has already recorded the error or the cancellation, so stopping is enough.
                if (!put(buffer.data(), static_cast<std::size_t>(n))) return false;
                left -= static_cast<std::uint64_t>(n);
            }
            return true;
        });
        ::close(fd);
        // A file cut short by an error or a cancellation must not enter the manifest's counts.
        if (ok()) {
            ++counted_files;
            counted_bytes += size;
        }
    }

    // Comes after all other members, because the counts in its text are known only then. Its bytes
    // are not reported, as the scanned total does not include them.
    void add_manifest(const std::string& text) {
        struct stat info {};
        info.st_mode = 0600;
        info.st_mtime = ::time(nullptr);
        info.st_size = static_cast<off_t>(text.size());
        write_file(
            std::string(backup_manifest_name), info,
            [&](auto&& put) { return put(text.data(), text.size()); }, false);
    }

    void close() {
        if (!ok()) return;
        // Closing writes the zip's central directory, without which the archive cannot be read
        // normally. It is done explicitly because the deleter could not report a failure.
        if (archive_write_close(archive_.get()) != ARCHIVE_OK) fail_from_archive();
    }

private:
    std::unique_ptr<archive_entry, EntryDeleter> new_entry(const std::string& name, unsigned type,
                                                           const struct stat& info) {
        std::unique_ptr<archive_entry, EntryDeleter> entry(archive_entry_new());
        archive_entry_set_pathname_utf8(entry.get(), name.c_str());
        archive_entry_set_filetype(entry.get(), type);
        // Only the nine permission bits are kept: 04755 becomes 0755.
        archive_entry_set_perm(entry.get(), info.st_mode & 0777);
        archive_entry_set_mtime(entry.get(), info.st_mtime, 0);
        archive_entry_set_size(entry.get(), type == AE_IFREG ? info.st_size : 0);
        return entry;
    }

    // Writes a regular file's header, then lets `content` hand over its bytes.
    template <typename Content>
    void write_file(const std::string& name, const struct stat& info, Content&& content,
                    bool reported = true) {
        auto entry = new_entry(name, AE_IFREG, info);
        if (archive_write_header(archive_.get(), entry.get()) != ARCHIVE_OK) {
            fail_from_archive();
            return;
        }
        // Returns false once writing has failed or the progress callback has asked to stop;
        // `content` must then return false too.
        const auto put = [&](const char* data, std::size_t size) {
            if (archive_write_data(archive_.get(), data, size) < 0) {
                fail_from_archive();
                return false;
            }
            if (reported) done_ += size;
            // A cancellation leaves error_ empty, which lets write_backup tell it from a failure.
            // The callback also runs for the manifest, with the byte count unchanged.
            if (progress_ && !progress_(done_, total_)) {
                cancelled_ = true;
                return false;
            }
            return true;
        };
        // The entry stays unfinished here, but ok() is already false, so no further member
        // follows.
        if (!content(put)) return;
        if (archive_write_finish_entry(archive_.get()) != ARCHIVE_OK) fail_from_archive();
    }

    void fail_from_archive() {
        // The first failure is kept, since later ones are often only its consequences.
        if (!error_.empty()) return;
        const int code = archive_errno(archive_.get());
        error_ = "l'archive n'a pas pu être écrite";
        // Only a positive code can be a system error; otherwise the general sentence stands alone.
        if (code > 0) error_ += " (" + system_error_text({code, std::generic_category()}) + ")";
    }

    std::unique_ptr<archive, ArchiveDeleter> archive_;
    std::uint64_t total_, done_ = 0;
    const CopyProgress& progress_;
    bool cancelled_ = false;
    std::string error_;
};

}  // namespace

// Goes by the name alone, whether the entry is a file or a folder.
bool is_housekeeping_entry(std::string_view entry) {
    return entry == folder_lock_file || is_import_temporary(entry) || is_leftover_name(entry) ||
           is_restore_holder_name(entry);
}

BackupOutcome write_backup(const fs::path& archive, const fs::path& source, BackupManifest manifest,
                           const CopyProgress& progress) {
    Scan scan;
    struct stat root {};
    // A pupil's folder is never followed through a link in its place; the data
    // folder itself may have been moved elsewhere and linked back.
    const int looked =
        manifest.scope == BackupScope::Pupil ? ::lstat(source.c_str(), &root) : ::stat(source.c_str(), &root);
    if (looked != 0 || !S_ISDIR(root.st_mode))
        return {BackupOutcome::Status::Failed, "le dossier « " + source.string() + " » n'existe pas", {}};
    // The scan is complete before the archive is begun: progress needs the total, and a folder
    // that cannot be read fails without starting the save.
    scan_folder(source, {}, manifest.scope, scan);
    if (!scan.error.empty()) return {BackupOutcome::Status::Failed, scan.error, {}};

    bool cancelled = false;
    std::string error;
    const bool saved = save_file_atomically(
        archive,
        [&](int fd, std::string& reason) {
            // Declared before the writer so that it is destroyed after it: the UTF-8 locale then
            // covers all of libarchive's work, its release included.
            const Utf8ArchiveNames utf8_names;
            ArchiveWriter writer(fd, scan.bytes, progress);
            // Whatever counts the caller passed are dropped; the add methods fill these in as
            // members are really written.
            manifest.file_count = 0;
            manifest.total_size = 0;
            for (const Member& member : scan.members) {
                if (!writer.ok()) break;
                struct stat info {};
                if (member.folder) {
                    // A folder removed or replaced since the scan is left out without failing the
                    // backup.
                    if (::lstat(member.path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
                        writer.add_folder(member, info);
                } else if (member.data_file) {
                    writer.add_data_file(member, manifest.file_count, manifest.total_size);
                } else {
                    writer.add_other_file(member, manifest.file_count, manifest.total_size);
                }
            }
            if (writer.ok()) writer.add_manifest(manifest_text(manifest));
            writer.close();
            // Copied out now because the writer ends with this callback, and its false result
            // alone does not say whether it was cancelled.
            cancelled = writer.cancelled();
            reason = writer.error();
            return writer.ok();
        },
        &error);
    // Tested before `saved`, which is false in this case too, so that stopping is not reported as
    // a failure.
    if (cancelled) return {BackupOutcome::Status::Cancelled, {}, {}};
    if (!saved) return {BackupOutcome::Status::Failed, error, {}};
    return {BackupOutcome::Status::Written, {}, manifest};
}

}  // namespace plumora
