// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/backup_restore.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "store/backup_reading.h"
#include "store/folder_lock.h"
#include "store/json_file.h"
#include "store/process_ended.h"
#include "store/shared_file.h"
#include "store/system_error_text.h"

namespace plumora {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view holder_prefix = ".plumora-restauration-";
constexpr const char* extraction_name = "extraction";

// The process that made a holder, from its name.
std::optional<pid_t> holder_owner(std::string_view entry) {
    // The name must already have passed is_restore_holder_name, since a view shorter than the
    // prefix cannot be cut this way.
    entry.remove_prefix(holder_prefix.size());
    pid_t pid = 0;
    // Parsing stops at the first non-digit, so "4242-17" yields 4242.
    const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), pid);
    if (error != std::errc() || pid <= 0) return std::nullopt;
    return pid;
}

std::optional<fs::path> create_holder(const fs::path& parent, std::string& error) {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path holder = parent / (std::string(holder_prefix) + std::to_string(::getpid()) + "-" +
                                          std::to_string(random() % 1000000000));
        if (::mkdir(holder.c_str(), 0700) == 0) return holder;
        if (errno != EEXIST) break;
    }
    error = "aucun dossier de travail n'a pu être créé dans « " + parent.string() + " » (" +
            errno_text(errno) + ")";
    return std::nullopt;
}

bool is_there(const fs::path& path) {
    // lstat looks at the link itself, so a dangling link still occupies its name.
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// Steps 3 and 4: the current folder, if any, handed to `discard` and the
// complete copy renamed into its place, under the folder's lock: a change that
// another window has under way ends in the folder that goes, and one that
// comes after finds the folder replaced. Nothing, or the French reason.
std::optional<std::string> put_in_place(const fs::path& complete, const fs::path& folder,
                                        const DiscardFolder& discard) {
    if (is_there(folder)) {
        FolderLock lock(folder);
        switch (lock.acquire(default_lock_wait)) {
        case FolderLock::Outcome::Held: break;
        case FolderLock::Outcome::Busy:
            return "« " + folder.string() +
                   " » est occupé par une autre copie de Plumora ; réessayez "
                   "dans un instant";
        case FolderLock::Outcome::Failed:
            return "« " + folder.string() + " » n'a pas pu être verrouillé (" +
                   system_error_text(lock.error()) + ")";
        }
        std::string why;
        if (!discard(folder, why)) return why;
    }
    if (::rename(complete.c_str(), folder.c_str()) != 0)
        return "la sauvegarde restaurée n'a pas pu prendre sa place (" + errno_text(errno) + ")";
    sync_folder(folder.parent_path());
    return std::nullopt;
}

}  // namespace

bool is_restore_holder_name(std::string_view entry) {
    return entry.starts_with(holder_prefix) && entry.size() > holder_prefix.size();
}

RestoreOutcome restore_backup(const fs::path& archive, const BackupManifest& checked, const fs::path& folder,
                              const DiscardFolder& discard, const CopyProgress& progress) {
    const fs::path parent = folder.parent_path();
    std::string error;
    const std::optional<fs::path> holder = create_holder(parent, error);
    if (!holder) return {RestoreOutcome::Status::Failed, error};
    const auto give_up = [&](RestoreOutcome::Status status, std::string why) {
        static_cast<void>(remove_for_good(*holder));
        return RestoreOutcome{status, std::move(why)};
    };

    const fs::path extraction = *holder / extraction_name;
    const ArchiveReading reading = extract_backup_archive(archive, extraction, checked, progress);
    switch (reading.status) {
    case ArchiveReading::Status::Checked: break;
    case ArchiveReading::Status::Refused: return give_up(RestoreOutcome::Status::Refused, reading.error);
    case ArchiveReading::Status::Cancelled: return give_up(RestoreOutcome::Status::Cancelled, {});
    case ArchiveReading::Status::Failed: return give_up(RestoreOutcome::Status::Failed, reading.error);
    }
    const fs::path complete = *holder / folder.filename();
    if (::rename(extraction.c_str(), complete.c_str()) != 0)
        return give_up(RestoreOutcome::Status::Failed,
                       "la copie restaurée n'a pas pu être achevée (" + errno_text(errno) + ")");
    sync_folder(*holder);
    if (restore_copy_completed) restore_copy_completed();

    if (const std::optional<std::string> why = put_in_place(complete, folder, discard)) {
        // Nothing has moved unless the folder went: then the copy is all there is.
        if (!is_there(folder))
            return {RestoreOutcome::Status::Failed,
                    *why + " ; elle se trouve dans « " + complete.string() + " »"};
        return give_up(RestoreOutcome::Status::Failed, *why);
    }
    ::rmdir(holder->c_str());
    return {RestoreOutcome::Status::Restored, {}};
}

FinishedRestores finish_interrupted_restores(const fs::path& parent, const DiscardFolder& discard) {
    FinishedRestores finished;
    const auto owner = [](std::string_view entry) {
        return is_restore_holder_name(entry) ? holder_owner(entry) : std::nullopt;
    };
    sweep_leftovers_of_ended_processes(parent, owner, [&](const fs::path& holder) {
        bool copy_waits = false;
        std::error_code inner;
        for (fs::directory_iterator copy(holder, inner), done; !inner && copy != done;
             copy.increment(inner)) {
            const fs::path name = copy->path().filename();
            if (name == extraction_name) continue;  // never complete: the archive is still there
            const fs::path folder = parent / name;
            if (std::optional<std::string> why = put_in_place(copy->path(), folder, discard)) {
                finished.waiting.push_back({copy->path(), folder, std::move(*why)});
                copy_waits = true;
            } else {
                finished.placed.push_back(folder);
            }
        }
        if (!copy_waits && !inner) static_cast<void>(remove_for_good(holder));
    });
    return finished;
}

std::string waiting_restore_text(const WaitingRestore& waiting) {
    return "Une restauration interrompue attend dans « " + waiting.copy.string() +
           " » : elle n'a pas pu remplacer « " + waiting.folder.string() + " » (" + waiting.reason +
           "). Pour l'utiliser, déplacez « " + waiting.folder.string() +
           " » ailleurs puis relancez Plumora ; pour y renoncer, supprimez « " +
           waiting.copy.parent_path().string() + " ».";
}

}  // namespace plumora
