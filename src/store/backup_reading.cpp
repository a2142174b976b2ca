// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/backup_reading.h"

#include <archive.h>
#include <archive_entry.h>
#include <cerrno>
#include <fcntl.h>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

#include "store/archive_names.h"
#include "store/archived_data_files.h"
#include "store/count_text.h"
#include "store/json_file.h"
#include "store/paths.h"
#include "store/system_error_text.h"
#include "store/utf8.h"

namespace plumora {

namespace fs = std::filesystem;

namespace {

// A member that expands more than this is an archive bomb.
constexpr std::uint64_t bomb_ratio = 1000;

// Words both sides of the mismatch between what was counted and what the manifest announces, so
// that the two read alike.
std::string files_and_bytes(std::uint64_t files, std::uint64_t bytes) {
    return count_text(files, "fichier", "fichiers") + " de " + count_text(bytes, "octet", "octets");
}

// A member's name in a reason, cut (on a character boundary) when it is long
// enough to drown the box.
std::string in_quotes(std::string_view name) {
    constexpr std::size_t shown = 120;
    if (name.size() <= shown) return "« " + std::string(name) + " »";
    std::size_t end = 0;
    while (end < shown) {
        const std::size_t length = utf8::sequence_length(name, end);
        // A length of 0 must stop the loop, which would otherwise not advance. A two-byte
        // character that starts at byte 119 would end at 121, past 120, so the cut falls at 119.
        if (length == 0 || end + length > shown) break;
        end += length;
    }
    return "« " + std::string(name.substr(0, end)) + "… »";
}

// Nothing when `name` (a trailing '/' already taken off a folder) may be
// created below the restored folder; else the French reason.
std::optional<std::string> name_refusal(std::string_view name) {
    if (name.empty()) return "elle contient un élément sans nom";
    if (name.front() == '/') return "l'élément " + in_quotes(name) + " a un chemin absolu";
    // A backslash is an ordinary character in a Linux file name, so the walk below, which splits
    // on '/' alone, would take "a\..\b" for one plain part.
    if (name.find('\\') != std::string_view::npos)
        return "l'élément " + in_quotes(name) + " a un chemin de Windows (« \\ »)";
    std::string_view rest = name;
    // Looks at each part between slashes: "a/../b" stops at its second part, "a//b" at an empty
    // one. A file's name that ends in '/' also leaves an empty last part and is refused.
    while (true) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        if (part == "..") return "l'élément " + in_quotes(name) + " sortirait du dossier restauré (« .. »)";
        if (part.empty() || part == ".") return "l'élément " + in_quotes(name) + " a un chemin irrégulier";
        if (!fits_in_one_entry(part)) return "l'élément " + in_quotes(name) + " a un nom trop long";
        if (slash == std::string_view::npos) return std::nullopt;
        rest.remove_prefix(slash + 1);
    }
}

std::optional<std::string> type_refusal(archive_entry* entry, std::string_view name) {
    // A hard link has no file type of its own in libarchive, only a target, so the switch below
    // could take it for a regular file.
    if (archive_entry_hardlink(entry) || archive_entry_symlink(entry))
        return "l'élément " + in_quotes(name) + " est un lien";
    // Said now rather than at the extraction, which could not read it.
    if (archive_entry_is_encrypted(entry)) return "l'élément " + in_quotes(name) + " est chiffré";
    switch (archive_entry_filetype(entry)) {
    case AE_IFREG:
    case AE_IFDIR: return std::nullopt;
    case AE_IFLNK: return "l'élément " + in_quotes(name) + " est un lien";
    case AE_IFIFO: return "l'élément " + in_quotes(name) + " est un tube nommé (FIFO)";
    case AE_IFCHR:
    case AE_IFBLK: return "l'élément " + in_quotes(name) + " est un fichier de périphérique";
    default: return "l'élément " + in_quotes(name) + " n'est ni un dossier ni un fichier";
    }
}

// Where the members go; the check writes nowhere.
class MemberSink {
public:
    // The reader calls folder() for a folder; for a file it calls begin_file(), data() for each
    // block if the content is read, then end_file(). finish() comes once, after every check has
    // passed. A false return stops the read as Failed, with the string as its reason. These
    // defaults accept everything and do nothing.
    virtual ~MemberSink() = default;
    // Whether the members' content is wanted; else only what the check needs is read.
    virtual bool takes_content() const { return false; }
    virtual bool folder(const std::string&, time_t, std::string&) { return true; }
    virtual bool begin_file(const std::string&, std::string&) { return true; }
    virtual bool data(const void*, std::size_t, std::string&) { return true; }
    virtual bool end_file(mode_t, time_t, std::string&) { return true; }
    virtual bool finish(std::string&) { return true; }
};

struct ReadDeleter {
    void operator()(archive* a) const { archive_read_free(a); }
};

// Walks the archive once, member by member, and hands each accepted one to the sink. The checks
// are the same whether the sink writes or not, so the check and the extraction cannot drift apart.
// The counters and the names seen are not reset, so a reader serves for one read() only. It keeps
// a reference to `progress`, which must outlive it.
class ArchiveReader {
public:
    ArchiveReader(std::uint64_t bound, std::string bound_reason, const CopyProgress& progress)
        : bound_(bound), bound_reason_(std::move(bound_reason)), progress_(progress) {}

    ArchiveReading read(const fs::path& path, MemberSink& sink) {
        // O_NONBLOCK keeps the open from waiting for a writer when the path is a FIFO. The type is
        // then asked of the open descriptor, so the file examined is the very one that is read.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return failed("l'archive n'a pas pu être ouverte (" + errno_text(errno) + ")");
        struct stat info {};
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(fd);
            return refused("ce n'est pas un fichier ordinaire");
        }
        size_ = static_cast<std::uint64_t>(info.st_size);
        const Utf8ArchiveNames utf8_names;
        std::unique_ptr<archive, ReadDeleter> reader(archive_read_new());
        archive_ = reader.get();
        // ZIP is the only format enabled, so a tar archive, for instance, fails to open. The
        // seekable reader works from the central directory at the end of the file, which a
        // truncated archive lacks.
        archive_read_support_format_zip_seekable(archive_);
        ArchiveReading result;
        if (archive_read_open_fd(archive_, fd, 1 << 16) != ARCHIVE_OK)
            result = refused("ce n'est pas une archive ZIP, ou elle est endommagée ou incomplète");
        else
            result = read_members(sink);
        // libarchive does not close a descriptor it was given, so it is closed here, once the
        // reader that uses it is gone.
        reader.reset();
        ::close(fd);
        return result;
    }

private:
    ArchiveReading read_members(MemberSink& sink) {
        std::string error;
        while (true) {
            archive_entry* entry = nullptr;
            const int status = archive_read_next_header(archive_, &entry);
            if (status == ARCHIVE_EOF) break;
            // Warnings rank above this limit and let the read go on; only failed and fatal
            // statuses stop it.
            if (status < ARCHIVE_WARN) return damaged();
            const char* raw_name = archive_entry_pathname_utf8(entry);
            if (!raw_name) return refused("elle contient un nom illisible");
            std::string name = raw_name;
            const bool is_folder = archive_entry_filetype(entry) == AE_IFDIR;
            // The slash that ends a folder's name in a ZIP is taken off so that "a/" and "a" count
            // as one place. The last character is kept: "/" is then refused as an absolute path.
            if (is_folder) {
                while (name.size() > 1 && name.back() == '/') name.pop_back();
            }
            // The order matters: place_refusal() splits the name on its slashes and records it, so
            // it must only see names with regular parts.
            if (auto why = name_refusal(name)) return refused(*why);
            if (auto why = type_refusal(entry, name)) return refused(*why);
            if (auto why = place_refusal(name, is_folder)) return refused(*why);
            const time_t mtime = archive_entry_mtime(entry);
            if (is_folder) {
                if (!sink.folder(name, mtime, error)) return failed(error);
                continue;
            }
            // The manifest goes neither to the sink nor into the counts, in line with file_count
            // and total_size, which leave it out.
            if (name == backup_manifest_name) {
                if (manifest_text_) return refused("elle contient deux descriptions");
                if (auto outcome = read_manifest(entry)) return *outcome;
                continue;
            }
            // Only files are held to this: a folder has already gone on to the next member above.
            if (manifest_text_) return refused("des fichiers suivent sa description");
            // No member can take more room in the archive than the whole archive does:
            // one announced a thousand times bigger is a bomb, known before a byte of it is read.
            if (archive_entry_size_is_set(entry) && static_cast<std::uint64_t>(archive_entry_size(entry)) >
                                                        bomb_ratio * std::max<std::uint64_t>(size_, 1))
                return bomb(name);
            const std::optional<ArchivedDataFile> data_file = archived_data_file(name);
            if (!sink.begin_file(name, error)) return failed(error);
            // The content is read when the sink wants it, when the program must be able to open
            // the file, or when the header gives no size to count. Otherwise the size is enough,
            // and the check of a large backup does not have to decompress everything.
            if (auto outcome = data_file || sink.takes_content() || !archive_entry_size_is_set(entry)
                                   ? read_file(entry, name, data_file, sink)
                                   : count_file(entry))
                return *outcome;
            // The mask keeps the nine permission bits and drops set-uid, set-gid and sticky.
            if (!sink.end_file(archive_entry_perm(entry) & 0777, mtime, error)) return failed(error);
            if (!report()) return ArchiveReading{ArchiveReading::Status::Cancelled, {}, {}};
        }
        if (!manifest_text_)
            return refused("ce n'est pas une sauvegarde de Plumora (elle n'a pas de description " +
                           std::string(backup_manifest_name) + ")");
        std::string reason;
        const std::optional<BackupManifest> manifest = parse_manifest(*manifest_text_, reason);
        if (!manifest) return refused(reason);
        // Both must match exactly: with 12 files announced and 11 found, the archive is refused
        // even if the byte totals agree.
        if (manifest->file_count != files_ || manifest->total_size != bytes_)
            return refused("son contenu ne correspond pas à sa description (" +
                           files_and_bytes(files_, bytes_) + " au lieu de " +
                           files_and_bytes(manifest->file_count, manifest->total_size) + ")");
        if (auto why = data_files_refusal(manifest->scope)) return refused(*why);
        // Reached only once the counts and the data files are accepted. By then a writing sink has
        // created its files, but only now does it set folder times and flush.
        if (!sink.finish(error)) return failed(error);
        return {ArchiveReading::Status::Checked, {}, *manifest};
    }

    // Nothing when the name is new and every folder above it is one.
    std::optional<std::string> place_refusal(const std::string& name, bool is_folder) {
        // For "a/b/c.txt" this records "a", then "a/b", as folders above. emplace() leaves a known
        // name as it is, so if "a" came earlier as a file, its kind is still File and the member
        // is refused.
        for (std::size_t slash = name.find('/'); slash != std::string::npos;
             slash = name.find('/', slash + 1)) {
            const auto above = kinds_.emplace(name.substr(0, slash), Kind::FolderAbove).first;
            if (above->second == Kind::File)
                return "l'élément " + in_quotes(name) + " est placé sous un fichier";
        }
        const auto [place, added] = kinds_.emplace(name, is_folder ? Kind::Folder : Kind::File);
        // A folder may be named after what it holds, never twice nor as a file.
        if (!added && !(is_folder && place->second == Kind::FolderAbove))
            return "l'élément " + in_quotes(name) + " y figure deux fois";
        // Turns a folder known only from its contents into one with a member of its own, so that a
        // second "a/" is then refused as a duplicate.
        place->second = is_folder ? Kind::Folder : Kind::File;
        return std::nullopt;
    }

    // Once the scope is known: the first data file of that scope, in the
    // archive's order, that the program would refuse to open, or that is a
    // folder where the program looks for its file.
    std::optional<std::string> data_files_refusal(BackupScope scope) const {
        // Refusals were noted for both scopes, since the manifest that tells the scope comes after
        // the files. Those of the other scope are ignored.
        for (const auto& [in_scope, why] : data_file_refusals_)
            if (in_scope == scope) return why;
        // Folders known only from the members below them count too: a file placed under a data
        // file's name makes that name a folder.
        for (const auto& [name, kind] : kinds_) {
            if (kind == Kind::File) continue;
            const std::optional<ArchivedDataFile> data_file = archived_data_file(name);
            if (data_file && data_file->scope == scope)
                return in_quotes(name) + " est un dossier, là où Plumora lit un fichier de données";
        }
        return std::nullopt;
    }

    // Gives nothing when the read may go on, else the outcome that ends it; count_file() and
    // read_file() do the same.
    std::optional<ArchiveReading> read_manifest(archive_entry* entry) {
        if (archive_entry_size_is_set(entry) &&
            static_cast<std::uint64_t>(archive_entry_size(entry)) > backup_manifest_bound)
            return refused("sa description est trop grande");
        std::string text;
        char buffer[4096];
        while (true) {
            const la_ssize_t n = archive_read_data(archive_, buffer, sizeof buffer);
            if (n < 0) return damaged();
            if (n == 0) break;
            text.append(buffer, static_cast<std::size_t>(n));
            // The header may give no size, so the bound is held on the real bytes as well; the
            // text passes it by less than one buffer.
            if (text.size() > backup_manifest_bound) return refused("sa description est trop grande");
        }
        manifest_text_ = std::move(text);
        return std::nullopt;
    }

    // A file the check does not need to see: counted by the size its header
    // gives, which the extraction then holds it to.
    std::optional<ArchiveReading> count_file(archive_entry* entry) {
        const auto size = static_cast<std::uint64_t>(std::max<la_int64_t>(archive_entry_size(entry), 0));
        bytes_ += size;
        // The bound is on the running total, not on each file: with room for 1000 bytes, two files
        // of 600 are refused at the second.
        if (bytes_ > bound_) return refused(bound_reason_);
        if (archive_read_data_skip(archive_) < ARCHIVE_WARN) return damaged();
        ++files_;
        return std::nullopt;
    }

    // Decompresses one member block by block. Each block is counted and tested against the bound
    // and the ratio before the sink gets it, so that what is refused is not written.
    std::optional<ArchiveReading> read_file(archive_entry* entry, const std::string& name,
                                            const std::optional<ArchivedDataFile>& data_file,
                                            MemberSink& sink) {
        const la_int64_t start = archive_filter_bytes(archive_, 0);
        // Bytes taken from the archive since this member began, at least 1 so that the limit is
        // never zero. With 2,900 bytes taken, the member may reach 2,900,000 bytes; 3,000,000 is a
        // bomb.
        const auto consumed = [&] {
            return static_cast<std::uint64_t>(
                std::max<la_int64_t>(archive_filter_bytes(archive_, 0) - start, 1));
        };
        std::uint64_t written = 0;
        std::string content;  // a data file's, up to one byte past what the program reads
        std::string error;
        while (true) {
            const void* block = nullptr;
            std::size_t size = 0;
            la_int64_t offset = 0;
            const int status = archive_read_data_block(archive_, &block, &size, &offset);
            if (status == ARCHIVE_EOF) break;
            // Blocks must follow one another without a gap or an overlap: the sink receives no
            // offset and simply appends.
            if (status < ARCHIVE_WARN || offset < 0 || static_cast<std::uint64_t>(offset) != written)
                return damaged();
            written += size;
            bytes_ += size;
            if (bytes_ > bound_) return refused(bound_reason_);
            // Checked as it grows, so that a bomb is stopped before it fills the disk.
            if (written > bomb_ratio * consumed()) return bomb(name);
            // The one byte past the limit lets data_file_refusal() see that the file is too long
            // without the whole of it being held in memory.
            if (data_file && content.size() <= json::max_text_bytes)
                content.append(static_cast<const char*>(block),
                               std::min(size, json::max_text_bytes + 1 - content.size()));
            if (!sink.data(block, size, error)) return failed(error);
            if (!report()) return ArchiveReading{ArchiveReading::Status::Cancelled, {}, {}};
        }
        // A header size, when given, must be the true one: count_file() relies on it without
        // reading the content.
        if (archive_entry_size_is_set(entry) &&
            static_cast<std::uint64_t>(archive_entry_size(entry)) != written)
            return damaged();
        if (written > bomb_ratio * consumed()) return bomb(name);
        if (data_file) note_data_file(name, *data_file, content);
        ++files_;
        return std::nullopt;
    }

    // Only notes the refusal and lets the read go on, because whether this file matters depends on
    // a scope not known yet.
    void note_data_file(const std::string& name, const ArchivedDataFile& data_file,
                        std::string_view content) {
        if (auto why = data_file_refusal(data_file.file, content))
            data_file_refusals_.emplace_back(
                data_file.scope, in_quotes(name) + " ne pourrait pas être ouvert par Plumora : " + *why);
    }

    // False means the caller asked to stop. The position is held between 0 and the archive's size,
    // so that the progress shown never passes its end.
    bool report() {
        if (!progress_) return true;
        const auto at =
            static_cast<std::uint64_t>(std::max<la_int64_t>(archive_filter_bytes(archive_, 0), 0));
        return progress_(std::min(at, size_), size_);
    }

    // Refused is said of the archive, for what it is or holds; failed() is for an archive that
    // could not be opened or a sink that could not do its work.
    static ArchiveReading refused(std::string why) {
        return {ArchiveReading::Status::Refused, std::move(why), {}};
    }
    static ArchiveReading failed(std::string why) {
        return {ArchiveReading::Status::Failed, std::move(why), {}};
    }
    static ArchiveReading damaged() { return refused("l'archive est endommagée ou incomplète"); }
    static ArchiveReading bomb(const std::string& name) {
        return refused("l'élément " + in_quotes(name) +
                       " grossit plus de 1 000 fois à la "
                       "décompression (une bombe d'archive)");
    }

    // The most decompressed bytes accepted: the disk's free room for the check, the announced
    // total for the extraction.
    std::uint64_t bound_;
    std::string bound_reason_;
    const CopyProgress& progress_;
    // Borrowed from the owner in read(), and valid only during that call.
    archive* archive_ = nullptr;
    // size_ is the archive's own length on disk; files_ and bytes_ count the decompressed content,
    // the manifest left out.
    std::uint64_t size_ = 0, files_ = 0, bytes_ = 0;
    // FolderAbove is a folder known only from a member below it; Folder has had its own member.
    enum class Kind { FolderAbove, Folder, File };
    // Every name met so far, without a trailing slash, and every folder above it.
    std::map<std::string, Kind> kinds_;
    // Empty until the manifest is read; that it is set also tells that no file may follow.
    std::optional<std::string> manifest_text_;
    // Why the program would refuse each data file it would refuse, in the
    // archive's order, with the scope of the archives it is one in.
    std::vector<std::pair<BackupScope, std::string>> data_file_refusals_;
};

// Restored entries are the pupil's alone, as those Plumora makes: folders
// 0700, files 0600, or 0700 when their owner could run them. The archive's
// own modes could lock the pupil out (000) or open the work to all (0777).
mode_t restored_file_mode(mode_t archived) { return archived & S_IXUSR ? 0700 : 0600; }

// Writes below a folder of its own, which holds nothing but what it made:
// no link can be there to lead a write elsewhere.
class FolderSink : public MemberSink {
public:
    explicit FolderSink(fs::path root) : root_(std::move(root)) {}
    // A read that stops between begin_file() and end_file() leaves the file open; it is closed
    // here.
    ~FolderSink() override {
        if (fd_ >= 0) ::close(fd_);
    }

    bool create_root(std::string& error) {
        // mkdir() fails on a name that exists, even an empty folder or a link, which is what makes
        // the folder the sink's own. Its parent must exist already.
        if (::mkdir(root_.c_str(), 0700) == 0) return true;
        error = "le dossier « " + root_.string() + " » n'a pas pu être créé (" + errno_text(errno) + ")";
        return false;
    }

    bool takes_content() const override { return true; }

    bool folder(const std::string& name, time_t mtime, std::string& error) override {
        if (!make_folders(name, error)) return false;
        // The time is only kept for finish(): files created in the folder later would change it.
        folders_.push_back({root_ / utf8_path(name), mtime});
        return true;
    }

    bool begin_file(const std::string& name, std::string& error) override {
        const std::size_t slash = name.rfind('/');
        // An archive may hold "a/b.txt" with no member for "a", or give "a" later.
        if (slash != std::string::npos && !make_folders(name.substr(0, slash), error)) return false;
        name_ = name;
        const fs::path path = root_ / utf8_path(name);
        // O_EXCL refuses a name that exists, so no file is overwritten. The file stays 0600 while
        // it is written; its final mode comes in end_file().
        fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        return fd_ >= 0 || fail(name, error);
    }

    bool data(const void* block, std::size_t size, std::string& error) override {
        return write_all(fd_, {static_cast<const char*>(block), size}) || fail(name_, error);
    }

    bool end_file(mode_t perm, time_t mtime, std::string& error) override {
        // Whole seconds, set as both access and modification time. This comes after the last
        // write, which would stamp the file anew.
        const struct timespec times[2] = {{mtime, 0}, {mtime, 0}};
        const bool done = ::fchmod(fd_, restored_file_mode(perm)) == 0 && ::futimens(fd_, times) == 0;
        // The result of the close counts, as some file systems report a failed write only then.
        // fd_ is then reset so that the destructor does not close the same number again.
        const bool closed = ::close(fd_) == 0;
        fd_ = -1;
        return (done && closed) || fail(name_, error);
    }

    // Folder times last, deepest first: what a folder receives stamps it.
    // Then one flush of the whole file system makes every file durable at
    // once, which is far quicker than one flush per file.
    bool finish(std::string& error) override {
        for (auto it = folders_.rbegin(); it != folders_.rend(); ++it) {
            const struct timespec times[2] = {{it->mtime, 0}, {it->mtime, 0}};
            if (::utimensat(AT_FDCWD, it->path.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0)
                return fail(it->path.string(), error);
        }
        // syncfs() needs a descriptor on the file system to flush; any one there would do, and the
        // root is sure to exist.
        const int fd = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool synced = fd >= 0 && ::syncfs(fd) == 0;
        if (fd >= 0) ::close(fd);
        if (!synced) return fail(root_.string(), error);
        return true;
    }

private:
    struct Folder {
        fs::path path;
        time_t mtime;
    };

    // `folder` and every folder above it, each made once.
    bool make_folders(const std::string& folder, std::string& error) {
        if (made_.contains(folder)) return true;
        // For "a/b/c" the parts are "a", "a/b", then "a/b/c": when no slash is left, substr()
        // takes the whole name and the loop ends after it. Parents thus come before what they
        // hold.
        for (std::size_t slash = folder.find('/');; slash = folder.find('/', slash + 1)) {
            const std::string part = folder.substr(0, slash);
            if (made_.insert(part).second) {
                const fs::path path = root_ / utf8_path(part);
                if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return fail(part, error);
            }
            if (slash == std::string::npos) return true;
        }
    }

    // Takes its reason from errno as it stands at the call. It always returns false, so that
    // callers can end on "|| fail(...)".
    static bool fail(const std::string& name, std::string& error) {
        error = in_quotes(name) + " n'a pas pu être écrit (" + errno_text(errno) + ")";
        return false;
    }

    fs::path root_;
    // In the order the archive gives them, which finish() walks backwards.
    std::vector<Folder> folders_;
    // Paths relative to the root, which spare a mkdir() for each file of the same folder.
    std::set<std::string> made_;
    int fd_ = -1;
    // The file being written, kept for the reasons of data() and end_file(), which are not given
    // its name.
    std::string name_;
};

}  // namespace

// Counts the blocks open to ordinary users, not those reserved for root: 250,000 blocks of 4,096
// bytes give 1,024,000,000. A file system that cannot be asked gives 0, the same as a full disk.
std::uint64_t free_space_of(const fs::path& folder) {
    struct statvfs info {};
    if (::statvfs(folder.c_str(), &info) != 0) return 0;
    return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
}

// Reads with a sink that writes nothing, so sizes mostly come from the headers and only some files
// are decompressed. `room` is in bytes; the reason shows it in millions, rounded down, so
// 1,999,999 reads as 1 Mo.
ArchiveReading check_backup_archive(const fs::path& archive, std::uint64_t room,
                                    const CopyProgress& progress) {
    const std::string too_big =
        "elle occuperait plus que l'espace libre du disque (" + std::to_string(room / 1000000) + " Mo)";
    ArchiveReader reader(room, too_big, progress);
    MemberSink nowhere;
    return reader.read(archive, nowhere);
}

// Runs every check again while writing, since the archive is reopened by its path and may differ
// from the one checked. `folder` must not exist yet. When the read stops early, what was already
// written stays there.
ArchiveReading extract_backup_archive(const fs::path& archive, const fs::path& folder,
                                      const BackupManifest& checked, const CopyProgress& progress) {
    ArchiveReader reader(checked.total_size, "elle contient plus que ce que sa description annonce",
                         progress);
    FolderSink sink(folder);
    std::string error;
    if (!sink.create_root(error)) return {ArchiveReading::Status::Failed, error, {}};
    ArchiveReading result = reader.read(archive, sink);
    // Comparing the two JSON texts covers every field at once, the date and the version included,
    // where the counts alone could match by chance.
    if (result.status == ArchiveReading::Status::Checked &&
        manifest_text(result.manifest) != manifest_text(checked))
        return {ArchiveReading::Status::Refused, "l'archive a changé depuis sa vérification", {}};
    return result;
}

}  // namespace plumora
