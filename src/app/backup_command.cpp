// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/backup_command.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <unistd.h>

#include "store/backup_archive.h"
#include "store/backup_reading.h"
#include "store/backup_restore.h"
#include "store/count_text.h"
#include "store/first_start_folder.h"
#include "store/paths.h"
#include "store/system_error_text.h"
#include "store/timestamp.h"

using namespace plumora;
namespace fs = std::filesystem;

namespace {

// Carries out the terminal's backup and restore, each as a run of checks that leads to one store
// call and a closing line on standard output. A failed check returns through refuse, whose 1
// becomes the exit status. The backup checks the name, the data folder and the destination before
// it writes; the restore first finishes interrupted ones, then checks the target folder and the
// archive before it places anything new.
int refuse(const std::string& why) {
    std::fprintf(stderr, "plumora : %s\n", why.c_str());
    return 1;
}

// The terminal has no Platform: the local time comes from the C library.
std::string local_time_now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    return timestamp_text({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                           local.tm_sec, 0});
}

// The nearest folder that exists on the way to `path`: where a new folder
// would take its room.
fs::path nearest_existing(fs::path path) {
    std::error_code error;
    // The root is its own parent, so has_relative_path ends the climb there. With only /home/a on
    // disk, /home/a/new/data gives /home/a. A relative path can climb until it is empty, which
    // then stands for the current folder.
    while (!path.empty() && !fs::is_directory(path, error) && path.has_relative_path())
        path = path.parent_path();
    return path.empty() ? fs::path(".") : path;
}

// The window's save dialog gives every backup the .zip its content is; a name
// typed in a terminal must say so as well (in any letter case).
bool has_zip_name(const fs::path& archive) {
    const std::string name = archive.filename().string();
    constexpr std::string_view suffix = ".zip";
    // The length is tested first: for a name shorter than the suffix, the start of the comparison
    // would lie before the name itself.
    return name.size() >= suffix.size() &&
           std::equal(suffix.begin(), suffix.end(), name.end() - suffix.size(), [](char wanted, char given) {
               // Only the given letter is lowered, the suffix being in small letters already. The
               // cast matters for accented names, whose bytes can be negative as char, which
               // tolower does not accept.
               return wanted == std::tolower(static_cast<unsigned char>(given));
           });
}

// Why no file can be made in `folder`, named, or nothing when one can.
std::optional<std::string> unwritable_folder(const fs::path& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return "le dossier « " + folder.string() + " » " +
               (fs::exists(folder, error) ? "n'est pas un dossier" : "n'existe pas");
    // Making a file in a folder takes both rights: to write in it and to pass through it.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return "le dossier « " + folder.string() + " » n'accepte pas de nouveau fichier (" +
               errno_text(errno) + ")";
    return std::nullopt;
}

}  // namespace

int run_backup_command(const fs::path& data, const fs::path& archive, std::string_view program_version) {
    if (!has_zip_name(archive))
        return refuse("le nom « " + archive.string() +
                      " » ne finit pas par .zip : une sauvegarde est une "
                      "archive ZIP");
    std::error_code error;
    if (!fs::is_directory(data, error))
        return refuse("le dossier de données « " + data.string() + " » n'existe pas : rien à sauvegarder");
    // An archive written there would land among the very files it is meant to save.
    if (is_inside_folder(data, archive))
        return refuse("« " + archive.string() +
                      " » est dans le dossier de données : la sauvegarde "
                      "doit être écrite ailleurs");
    // A bare name such as "a.zip" has an empty parent path, so the current folder is checked in
    // its place.
    if (auto why = unwritable_folder(archive.has_parent_path() ? archive.parent_path() : fs::path(".")))
        return refuse(*why + " : la sauvegarde ne peut pas y être écrite");
    // The counts printed at the end come from the manifest that write_backup hands back, not from
    // the one built here.
    const BackupOutcome outcome = write_backup(
        archive, data, {BackupScope::DataFolder, {}, local_time_now(), std::string(program_version), 0, 0});
    if (outcome.status != BackupOutcome::Status::Written)
        return refuse("la sauvegarde n'a pas pu être écrite : " + outcome.error);
    std::printf("Sauvegarde écrite dans « %s » : %s, %s.\n", archive.c_str(),
                count_text(outcome.manifest.file_count, "fichier", "fichiers").c_str(),
                count_text(outcome.manifest.total_size, "octet", "octets").c_str());
    return 0;
}

int run_restore_command(const fs::path& data, const fs::path& archive) {
    const fs::path parent = data.parent_path();
    std::error_code error;
    // What an interrupted restore left is finished first: its complete copy
    // may be all that is left of the data.
    if (fs::is_directory(parent, error)) {
        const FinishedRestores finished = finish_interrupted_restores(parent, remove_first_start_folder);
        for (const fs::path& folder : finished.placed)
            std::printf("La restauration interrompue de « %s » a été terminée.\n", folder.c_str());
        // One copy still waiting ends the command with 1, even when other restores have just been
        // finished: the archive asked for is not touched.
        if (!finished.waiting.empty()) {
            for (const WaitingRestore& waiting : finished.waiting)
                std::fprintf(stderr, "plumora : %s\n", waiting_restore_text(waiting).c_str());
            return 1;
        }
    }
    // The link itself is looked at, not its target, so a link that leads nowhere still counts as
    // something in the way.
    const fs::file_status status = fs::symlink_status(data, error);
    if (fs::exists(status) && !holds_only_first_start_files(data))
        return refuse("le dossier de données « " + data.string() +
                      " » n'est pas vide : une "
                      "restauration ne remplace jamais des données, videz-le ou déplacez-le d'abord");
    // The parent may not exist yet, so the free room is measured at the nearest folder that does.
    // The check comes before any folder is created: a refused archive leaves no new folder behind.
    const ArchiveReading check = check_backup_archive(archive, free_space_of(nearest_existing(parent)));
    if (check.status != ArchiveReading::Status::Checked)
        return refuse("« " + archive.string() + " » ne peut pas être restaurée : " + check.error);
    // A readable archive is not enough: its manifest must also suit a restore of the whole data
    // folder.
    if (auto why = backup_owner_refusal(check.manifest, BackupScope::DataFolder))
        return refuse("« " + archive.string() + " » ne peut pas être restaurée : " + *why);
    // The error is tested rather than the result, which is also false when the folder was already
    // there.
    fs::create_directories(parent, error);
    if (error)
        return refuse("le dossier « " + parent.string() + " » n'a pas pu être créé (" +
                      system_error_text(error) + ")");
    // Only a folder that holds no one's work is ever in the way: it goes.
    const RestoreOutcome outcome = restore_backup(archive, check.manifest, data, remove_first_start_folder);
    if (outcome.status != RestoreOutcome::Status::Restored)
        return refuse("la restauration a échoué : " + outcome.error);
    std::printf("Dossier de données restauré dans « %s » : sauvegarde du %s, %s.\n", data.c_str(),
                manifest_date_text(check.manifest).c_str(),
                count_text(check.manifest.file_count, "fichier", "fichiers").c_str());
    return 0;
}
