// SPDX-License-Identifier: GPL-3.0-or-later
// The import of a school's calendar file: read off the interface thread,
// its subjects without a tile put to the pupil, and only then written.
#include <QFileInfo>
#include <QStringList>
#include <filesystem>
#include <string>
#include <vector>

#include "context/screen_context.h"
#include "store/count_text.h"
#include "store/paths.h"
#include "store/record_change.h"
#include "timetable/rules/calendar_import.h"
#include "timetable/rules/new_tiles.h"
#include "timetable/rules/timetable_change.h"
#include "timetable/timetable_screen.h"
#include "ui/platform.h"
#include "workspace/copy_progress.h"

using namespace plumora;
using namespace plumora::timetable;

namespace {

// Takes a calendar file chosen by the pupil through to the timetable. The lessons read are split
// by whether a tile bears their subject's name, and the pupil decides what becomes of those
// without one. Missing tiles are created before the lessons that need them are written. A refusal
// or a cancelled step returns before the timetable is changed, and a successful write redraws the
// week and reports the counts.
enum Answer { CreateTiles, IgnoreThem, Cancel };
// In the order of Answer, whose values import_calendar compares with the choice it gets back.
const QStringList answers = {"Créer les tuiles", "Ignorer ces cours", "Annuler"};
// A calendar may name dozens of subjects; the box lists this many of them.
constexpr std::size_t listed_subjects = 12;

// "Cours" is spelt alike in the singular and the plural, hence the same word twice.
QString lessons_text(std::size_t count) {
    return QString::fromStdString(count_text(count, "cours", "cours"));
}

// Built from the whole result of the read, as it quotes both counts: the lessons whose subject has
// no tile and those that can be imported either way.
QString unmatched_question(const CalendarImport& read) {
    QString text = "Ces matières du calendrier n'ont pas de tuile :\n";
    for (std::size_t i = 0; i < read.new_subjects.size() && i < listed_subjects; ++i)
        text += "\n• " + QString::fromStdString(read.new_subjects[i]);
    // With 15 new subjects, 12 are listed and this line says "… et 3 autres".
    if (read.new_subjects.size() > listed_subjects)
        text += QString("\n… et %1 autres").arg(read.new_subjects.size() - listed_subjects);
    text +=
        QString("\n\n« Créer les tuiles » les ajoute au tableau de bord et importe aussi leurs cours (%1). ")
            .arg(lessons_text(read.unmatched.size()));
    // When no lesson matched a tile, ignoring the others leaves nothing to import, and the text
    // says so before the pupil chooses.
    text +=
        read.lessons.empty()
            ? QString(
                  "Aucune autre matière du calendrier n'a de tuile : « Ignorer ces cours » n'importe rien.")
            : QString("« Ignorer ces cours » importe seulement les cours des autres matières (%1).")
                  .arg(lessons_text(read.lessons.size()));
    return text + "\n\nRien n'est enregistré avant votre choix.";
}

}  // namespace

// The timetable is read once at the start, for its week A, and again inside the change at the end.
// The dialogs in between can stay open for long, so the first copy is not what gets written back.
void TimetableScreen::import_calendar() {
    Platform& platform = context_.platform();
    QWidget* window = &context_.window();
    const std::optional<QString> picked = platform.open_file(window, "Importer un emploi du temps (.ics)",
                                                             "iCalendar (*.ics);;Tous les fichiers (*)");
    // No file was chosen, which is not an error: nothing is shown.
    if (!picked || picked->isEmpty()) return;
    // The pupil's week A decides the weeks of lessons every other week.
    const std::optional<Timetable> current = change_timetable(keep_as_read);
    if (!current) return;
    // The names as stored, for the reader to match the calendar's subjects against.
    std::vector<std::string> tile_names;
    for (const Tile& tile : context_.subjects_data()) tile_names.push_back(tile.name);
    const std::filesystem::path file = utf8_path(picked->toStdString());
    const QString file_name = QFileInfo(*picked).fileName();

    // A file near the read bound takes seconds: the window keeps drawing, and
    // "Annuler" drops what was read.
    CalendarImport read;
    bool cancelled = false;
    // The work fills `read` and `cancelled` by reference, and both are used right after this call,
    // so it must have finished when the call returns. Progress is reported once, after the file is
    // read: that is where a cancel is noticed.
    run_with_progress(window,
                      {QString("Lecture du calendrier « %1 »…").arg(file_name),
                       {},
                       "Import en cours",
                       "Annulation de l'import…"},
                      [&](const CopyProgress& progress) {
                          read = import_calendar_file(file, tile_names, current->week_a);
                          cancelled = !progress(1, 1);
                      });
    if (cancelled) return;
    if (!read.refusal.empty()) {
        // Both values go into one `arg` call, so a "%2" in the file's name is not taken for a
        // place to fill.
        platform.error(
            window, "Erreur",
            QString("Le fichier « %1 » n'a pas été importé : %2.\n\nL'emploi du temps n'a pas changé.")
                .arg(file_name, QString::fromStdString(read.refusal)));
        return;
    }

    // Asked before `read` gives its lessons away: the question counts them.
    const int answer =
        read.unmatched.empty()
            ? CreateTiles
            : platform.ask_choice(window, "Importer (.ics)", unmatched_question(read), answers, CreateTiles);
    std::vector<Lesson> chosen = std::move(read.lessons);
    std::size_t ignored = 0;
    // With nothing unmatched no question was asked, and `answer` is not looked at.
    if (!read.unmatched.empty()) {
        if (answer == CreateTiles) {
            // Tiles come first: if they cannot be made, the import ends here and no lesson is
            // written without its tile.
            if (!create_subject_tiles(read.new_subjects)) return;
            chosen.insert(chosen.end(), std::make_move_iterator(read.unmatched.begin()),
                          std::make_move_iterator(read.unmatched.end()));
        } else if (answer == IgnoreThem) {
            ignored = read.unmatched.size();
        } else {
            // Cancel, or a choice that is neither of the two above, ends the import without a
            // message.
            return;
        }
    }
    if (chosen.empty()) {
        // Replacing the earlier import with nothing would only remove it.
        platform.information(window, "Info",
                             "Aucun cours n'a été importé : aucune matière du calendrier n'a de tuile.\n\n"
                             "L'emploi du temps n'a pas changé.");
        return;
    }

    // Counted now, because the change below moves `chosen` away.
    const std::size_t imported = chosen.size();
    // The free function needs its full name here: inside the class, `change_timetable` means the
    // member, which takes the change that the free one builds.
    const bool written = change_timetable(plumora::timetable::change_timetable([&](Timetable& timetable) {
                             timetable.lessons = replace_imported(timetable.lessons, std::move(chosen));
                             return ChangeVerdict::write();
                         })).has_value();
    if (!written) return;
    // Back to the week the pupil was looking at, now with the imported lessons.
    show_week(shown_monday_);
    QString done =
        QString(
            "%1 de « %2 » %3. Les cours saisis à la main sont restés ; ceux d'un import "
            "précédent ont été remplacés.")
            .arg(lessons_text(imported), file_name, takes_plural(imported) ? "importés" : "importé");
    if (ignored > 0) done += QString("\n\n%1 sans tuile ignorés.").arg(lessons_text(ignored));
    if (read.left_out > 0)
        done += QString(
                    "\n\n%1 du calendrier laissés de côté : ce ne sont pas des cours de la semaine "
                    "(journée entière, dimanche, sans titre…).")
                    .arg(QString::fromStdString(count_text(read.left_out, "événement", "événements")));
    platform.information(window, "Succès", done);
}

// Works on the tiles as they are when the change runs, not on the names import_calendar collected
// before its question.
bool TimetableScreen::create_subject_tiles(const std::vector<std::string>& subjects) {
    bool full = false;
    // The change can only answer keep or write, so `full` carries out the reason for one of the
    // two keeps.
    const bool added = context_.change_user_config(change_records<Tile>([&](std::vector<Tile>& tiles) {
        std::optional<std::vector<Tile>> more = with_subject_tiles(tiles, subjects);
        if (!more) {
            full = true;
            return ChangeVerdict::keep();
        }
        // The same number of tiles means that none had to be added, so there is nothing to write.
        if (more->size() == tiles.size()) return ChangeVerdict::keep();  // another window made them meanwhile
        tiles = std::move(*more);
        return ChangeVerdict::write();
    }));
    // Looked at before `added`, since the pupil needs the message about the limit whatever the
    // change returned.
    if (full) {
        context_.platform().warning(
            &context_.window(), "Limite atteinte",
            QString(
                "Vous ne pouvez pas avoir plus de 24 tuiles : les %1 de ce calendrier n'y tiennent pas.\n\n"
                "Rien n'a été importé. Supprimez des tuiles dans les paramètres, ou choisissez "
                "« Ignorer ces cours ».")
                .arg(QString::fromStdString(
                    count_text(subjects.size(), "nouvelle matière", "nouvelles matières"))));
        return false;
    }
    if (!added) return false;
    // Run once the new tiles are stored, not before.
    context_.setup_user_folders();
    return true;
}
