// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/interrupted_restores.h"

#include <QString>

#include "store/backup_restore.h"
#include "store/data_folder.h"
#include "store/first_start_folder.h"
#include "ui/platform.h"
#include "ui/trash_discard.h"

using namespace plumora;
namespace fs = std::filesystem;

namespace {

// The boxes of what was finished and of what still waits.
void tell(Platform& platform, QWidget* window, const FinishedRestores& finished) {
    // One call can show both boxes, the finished restores first; with both lists empty it shows
    // nothing.
    if (!finished.placed.empty()) {
        QString folders;
        for (const fs::path& folder : finished.placed)
            folders += "\n• " + QString::fromStdString(folder.string());
        platform.information(window, "Info",
                             "Une restauration interrompue a été terminée : la sauvegarde restaurée "
                             "a pris sa place dans" +
                                 folders);
    }
    if (!finished.waiting.empty()) {
        QString lines;
        // The blank line goes between two texts only: on the first pass the lines are still empty.
        for (const WaitingRestore& waiting : finished.waiting)
            lines += (lines.isEmpty() ? "" : "\n\n") + QString::fromStdString(waiting_restore_text(waiting));
        platform.error(window, "Erreur", lines);
    }
}

}  // namespace

bool finish_data_folder_restores(Platform& platform, QWidget* window, const DataFolder& data) {
    const fs::path parent = data.root().parent_path();
    std::error_code error;
    // Without a parent folder there is nowhere to look for a waiting copy, so the start goes on.
    if (!fs::is_directory(parent, error)) return true;
    const FinishedRestores finished = finish_interrupted_restores(parent, remove_first_start_folder);
    tell(platform, window, finished);
    // A waiting copy stops the start only when the data folder is missing too. The folder is
    // looked for after the restores are finished, since one of them may just have put it in place.
    if (finished.waiting.empty() || fs::exists(fs::symlink_status(data.root(), error))) return true;
    platform.error(window, "Erreur",
                   QString("Plumora s'arrête sans créer de dossier de données « %1 » : la copie "
                           "restaurée qui attend est peut-être tout ce qui reste des données.")
                       .arg(QString::fromStdString(data.root().string())));
    return false;
}

// Looks inside the data folder, not beside it as the function above does, and sends replaced work
// to the trash. Nothing is returned: a copy that still waits is told to the user but does not stop
// the start.
void finish_pupil_restores(Platform& platform, QWidget* window, const DataFolder& data) {
    tell(platform, window, finish_interrupted_restores(data.root(), discard_to_trash(platform)));
}
