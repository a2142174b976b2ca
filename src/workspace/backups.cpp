// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/backups.h"

#include <QFileInfo>
#include <QPointer>

#include "context/data_files.h"
#include "context/screen_context.h"
#include "plumora_version.h"
#include "store/backup_archive.h"
#include "store/backup_reading.h"
#include "store/backup_restore.h"
#include "store/count_text.h"
#include "store/paths.h"
#include "store/timestamp.h"
#include "ui/platform.h"
#include "ui/trash_discard.h"
#include "workspace/copy_progress.h"
#include "workspace/tool_screen.h"

using namespace plumora;
namespace fs = std::filesystem;

namespace {

// Milliseconds are dropped: 14:05:09.750 gives second 9, and the last field is 0.
std::string timestamp_of(const QDateTime& time) {
    const QDate day = time.date();
    const QTime clock = time.time();
    return timestamp_text(
        {day.year(), day.month(), day.day(), clock.hour(), clock.minute(), clock.second(), 0});
}

QString text_of(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// Asks for a file, writes the archive behind a progress dialog and reports the outcome. It does
// not check that the account still exists; backup_work does so before calling it.
void Backups::save_backup(QWidget* window, const fs::path& source, BackupScope scope,
                          const QString& suggested_name) {
    Platform& platform = context_.platform();
    const std::optional<QString> chosen =
        platform.save_file(window, "Sauvegarder", suggested_name, "Archive ZIP (*.zip)");
    if (!chosen || chosen->isEmpty()) return;
    // Settled before anything is written. When `source` is the data folder itself, an archive
    // placed inside it would lie among the very files being packed.
    if (tool_screen::refuse_inside_data_folder(platform, window, context_.files().folder.root(), *chosen,
                                               "une sauvegarde"))
        return;
    const fs::path target = utf8_path(chosen->toStdString());
    const std::optional<QString>& current_user = context_.current_user();
    // The owner is named only for a pupil's archive and left empty otherwise; restore_work later
    // has scope and owner compared with the signed-in pupil. The success box takes its file count
    // from the manifest in the outcome, not from this one.
    BackupManifest manifest{
        scope,
        current_user && scope == BackupScope::Pupil ? current_user->toStdString() : std::string(),
        timestamp_of(platform.now()),
        version,
        0,
        0};
    BackupOutcome outcome;
    run_with_progress(window, {"Sauvegarde en cours…", "%p %"}, [&](const CopyProgress& progress) {
        outcome = write_backup(target, source, manifest, progress);
    });
    // A cancelled backup ends without a box, a written one ends with its file count, and only a
    // failure goes on to the error below the switch.
    switch (outcome.status) {
    case BackupOutcome::Status::Cancelled: return;
    case BackupOutcome::Status::Written:
        platform.information(
            window, "Succès",
            QString("Sauvegarde enregistrée : « %1 » (%2).")
                .arg(QFileInfo(*chosen).fileName(),
                     text_of(count_text(outcome.manifest.file_count, "fichier", "fichiers"))));
        return;
    case BackupOutcome::Status::Failed: break;
    }
    platform.error(window, "Erreur",
                   QString("La sauvegarde n'a pas pu être enregistrée : %1. Aucun fichier n'a été "
                           "laissé.")
                       .arg(text_of(outcome.error)));
}

// The suggested name carries the pupil and the day, as in plumora-eleve1-2025-03-04.zip; with the
// year first, one pupil's backups sort by date.
void Backups::backup_work(QWidget* window) {
    const std::optional<QString>& current_user = context_.current_user();
    if (!current_user || context_.sign_out_if_account_gone(window)) return;
    save_backup(
        window, context_.get_user_path(*current_user), BackupScope::Pupil,
        QString("plumora-%1-%2.zip").arg(*current_user, context_.platform().now().toString("yyyy-MM-dd")));
}

// Goes from the cheapest stage to the one that cannot be taken lightly: pick a file, check the
// archive, compare its owner, ask, and only then replace the folder. Leaving at any point before
// restore_backup leaves the pupil's work as it was.
void Backups::restore_work(QWidget* window) {
    const std::optional<QString>& current_user = context_.current_user();
    if (!current_user || context_.sign_out_if_account_gone(window)) return;
    Platform& platform = context_.platform();
    // A copy, so that the name used to reopen the workspace at the end does not depend on what
    // happens to the session in between.
    const QString user = *current_user;
    // The backups first, as the save dialog offers them; a renamed one can still be picked.
    const std::optional<QString> chosen =
        platform.open_file(window, "Restaurer une sauvegarde", "Archive ZIP (*.zip);;Tous les fichiers (*)");
    if (!chosen || chosen->isEmpty()) return;
    const fs::path archive = utf8_path(chosen->toStdString());
    const fs::path folder = context_.get_user_path(user);
    // The text promises that the current work was not touched, so this is only for outcomes where
    // that holds: a failed check, a wrong owner, or a refused restore. A failed restore has its
    // own box, without the promise.
    const auto refuse = [&](const std::string& why) {
        platform.error(window, "Restauration impossible",
                       QString("« %1 » ne peut pas être restaurée : %2.\n\nVotre travail actuel n'a "
                               "pas été touché.")
                           .arg(QFileInfo(*chosen).fileName(), text_of(why)));
    };

    ArchiveReading check;
    run_with_progress(window, {"Vérification de la sauvegarde…", "%p %"}, [&](const CopyProgress& progress) {
        // The free space is that of the disk holding the data folder, because the archive is
        // extracted there, next to the work it replaces.
        check = check_backup_archive(archive, free_space_of(context_.files().folder.root()), progress);
    });
    if (check.status == ArchiveReading::Status::Cancelled) return;
    if (check.status != ArchiveReading::Status::Checked) return refuse(check.error);
    if (auto why = backup_owner_refusal(check.manifest, BackupScope::Pupil, user.toStdString()))
        return refuse(*why);
    // No is the default answer, so a hasty Enter does not replace the pupil's work.
    if (!platform.ask_yes_no(window, "Restaurer une sauvegarde",
                             text_of(restore_question_text(check.manifest)), Platform::DefaultAnswer::No))
        return;

    // The current work goes to the trash only once the whole archive lies extracted beside it.
    const DiscardFolder to_trash = discard_to_trash(platform);
    RestoreOutcome outcome;
    run_with_progress(window, {"Restauration en cours…", "%p %"}, [&](const CopyProgress& progress) {
        outcome = restore_backup(archive, check.manifest, folder, to_trash, progress);
    });
    switch (outcome.status) {
    case RestoreOutcome::Status::Cancelled: return;
    case RestoreOutcome::Status::Refused: return refuse(outcome.error);
    case RestoreOutcome::Status::Failed:
        platform.error(window, "Erreur",
                       QString("La restauration a échoué : %1.").arg(text_of(outcome.error)));
        return;
    case RestoreOutcome::Status::Restored: break;
    }

    // Every open window showed the work that has just been replaced.
    const QString date = text_of(manifest_date_text(check.manifest));
    QPointer<QWidget> settings = window;
    if (settings) settings->close();
    // When the restored work cannot be opened, the session ends here and no success is announced.
    if (!context_.open_workspace(user)) {
        context_.end_pupil_session();
        return;
    }
    context_.go(Destination::Dashboard);
    // Shown over the main window, since the window the restore was started from has been closed.
    platform.information(&context_.window(), "Succès",
                         QString("Votre travail a été restauré à partir de la sauvegarde du %1. "
                                 "Celui qu'il remplace est dans la corbeille.")
                             .arg(date));
}
