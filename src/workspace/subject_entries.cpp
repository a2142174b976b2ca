// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/subject_entries.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "store/subject_files.h"
#include "store/system_error_text.h"
#include "ui/platform.h"

namespace fs = std::filesystem;

namespace {

QString text_path(const fs::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

// Whether the text form of `path` names the same entry: the desktop only takes text.
bool has_text_path(const fs::path& path) {
    return QFile::encodeName(text_path(path)).toStdString() == path.native();
}

// A free name beside `entry` that has a text form, made of its shown name.
fs::path sibling_with_text_name(const fs::path& entry) {
    const QString shown = shown_name(entry.filename());
    for (int number = 1;; ++number) {
        const QString name = number == 1 ? shown : QString("%1 (%2)").arg(shown).arg(number);
        const fs::path candidate = entry.parent_path() / QFile::encodeName(name).toStdString();
        std::error_code error;
        if (!fs::exists(fs::symlink_status(candidate, error))) return candidate;
    }
}

QString lines(const std::vector<std::string>& failures) {
    QStringList texts;
    for (const std::string& failure : failures) texts << QString::fromStdString(failure);
    return texts.join("\n");
}

}  // namespace

QString shown_name(const fs::path& name) {
    QString shown = QString::fromStdString(name.native());
    // A line break or another control character in a name is shown by its
    // picture, so that every name keeps to its one line.
    for (QChar& c : shown)
        if (c.unicode() < 0x20) c = QChar(0x2400 + c.unicode());
        else if (c.unicode() == 0x7f)
            c = QChar(0x2421);
    return shown;
}

bool ask_remove_for_good(Platform& platform, const fs::path& entry, QWidget* parent) {
    return platform.ask_yes_no(
        parent, "Supprimer définitivement",
        QString("« %1 » ne peut pas aller à la corbeille : le disque où il se trouve n'en a pas.\n\n"
                "Le supprimer définitivement ? Il ne pourra pas être récupéré.")
            .arg(shown_name(entry.filename())),
        Platform::DefaultAnswer::No);
}

Discarded discard_entry(Platform& platform, const fs::path& entry, QWidget* parent,
                        const std::function<bool()>& for_good) {
    const auto stays = [](QString reason) {
        return Discarded{Discarded::Outcome::Stayed, std::move(reason)};
    };
    // The trash is reached by text path: an entry without one first takes the
    // name it is shown under, and gets its own back if the trash refuses it.
    fs::path reachable = entry;
    if (!has_text_path(entry)) {
        reachable = sibling_with_text_name(entry);
        std::error_code error;
        fs::rename(entry, reachable, error);
        if (error) return stays(QString::fromStdString(plumora::system_error_text(error)));
    }
    QString reason = "il n'a pas pu être mis à la corbeille (fichier en cours d'utilisation ou accès refusé)";
    switch (platform.move_to_trash(text_path(reachable))) {
    case Platform::TrashResult::Trashed: return {Discarded::Outcome::Trashed, {}};
    case Platform::TrashResult::NoTrash: {
        // What the pupil deletes can be got back; anything else is the pupil's call.
        if (!(for_good ? for_good() : ask_remove_for_good(platform, entry, parent))) {
            reason = "il n'a pas de corbeille et vous avez choisi de le garder";
            break;
        }
        const std::vector<std::string> failures = plumora::remove_for_good(reachable);
        if (failures.empty()) return {Discarded::Outcome::RemovedForGood, {}};
        return stays("certains éléments n'ont pas pu être supprimés :\n" + lines(failures));
    }
    case Platform::TrashResult::Failed: break;
    }
    std::error_code ignored;
    if (reachable != entry) fs::rename(reachable, entry, ignored);
    std::error_code error;
    if (!fs::exists(fs::symlink_status(entry, error))) return stays("il n'est plus à sa place");
    return stays(reason);
}

QString discarded_notice(const Discarded& discarded, const QString& shown) {
    switch (discarded.outcome) {
    case Discarded::Outcome::Trashed: return "Fichier mis à la corbeille : " + shown;
    case Discarded::Outcome::RemovedForGood: return "Fichier supprimé définitivement : " + shown;
    case Discarded::Outcome::Stayed: break;
    }
    return {};
}

bool open_entry(Platform& platform, const fs::path& entry) {
    if (has_text_path(entry)) return platform.open_with_desktop(text_path(entry));
    // Reached through a link of a name that has a text form; the link is left
    // for the application, in the temporary folder that the system clears.
    QTemporaryDir folder(QDir::temp().filePath("plumora-ouvrir-XXXXXX"));
    if (!folder.isValid()) return false;
    folder.setAutoRemove(false);
    const fs::path link = QFile::encodeName(folder.path()).toStdString() /
                          fs::path(QFile::encodeName(shown_name(entry.filename())).toStdString());
    std::error_code error;
    fs::create_symlink(fs::absolute(entry), link, error);
    return !error && platform.open_with_desktop(text_path(link));
}
