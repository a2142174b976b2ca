// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/trash_discard.h"

#include <QString>

#include "ui/platform.h"

plumora::DiscardFolder discard_to_trash(Platform& platform) {
    // GIO allows the trash to be asked from the worker a restore runs on.
    return [&platform](const std::filesystem::path& current, std::string& why) {
        switch (platform.move_to_trash(QString::fromStdString(current.string()))) {
        case Platform::TrashResult::Trashed: return true;
        case Platform::TrashResult::NoTrash:
            why = "le bureau n'a pas de corbeille où mettre le travail actuel, qui reste en place";
            return false;
        case Platform::TrashResult::Failed: break;
        }
        why = "le travail actuel n'a pas pu être mis à la corbeille ; il reste en place";
        return false;
    };
}
