// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/tile_settings_screen.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <memory>

#include "context/screen_context.h"
#include "store/paths.h"
#include "store/record_change.h"
#include "store/subject_files.h"
#include "store/workspace_files.h"
#include "ui/centred_dialog.h"
#include "ui/look.h"
#include "ui/platform.h"
#include "workspace/backups.h"
#include "workspace/left_out_tiles.h"
#include "workspace/rules/subjects.h"
#include "workspace/subject_entries.h"

using namespace plumora;
namespace fs = std::filesystem;

namespace {

// In a list of 3, position 2 gives the last tile and position 3 gives null. The pointer leads into
// the vector, so it must not be kept across a change to the list.
const Tile* tile_at(const std::vector<Tile>& tiles, std::size_t position) {
    return position < tiles.size() ? &tiles[position] : nullptr;
}

// "🎨" drawn once. As a button's text, the colour emoji's bitmap is decoded
// again for every button that measures or paints it, which made the window
// slow to open with many rows.
const QIcon& palette_icon() {
    // A static inside the function is made at the first call, when the application object exists;
    // QPixmap cannot be used before that, as a static at file level might be.
    static const QIcon icon = [] {
        QPixmap pixmap(32, 32);
        // A new pixmap's contents are undefined, so it must be cleared before the drawing.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setFont(look::font(look::Face::Regular, 26));
        painter.drawText(pixmap.rect(), Qt::AlignCenter, "🎨");
        return QIcon(pixmap);
    }();
    return icon;
}

QString stored_name(const Tile& tile) { return QString::fromStdString(tile.name); }

// Gives the French reason for refusing a name, or an empty string when it is accepted. rename_sub
// calls it before touching the disk or the list.
QString name_refusal(const std::string& name) {
    if (!is_path_safe(name))
        return "Un nom de matière ne peut être ni vide, ni « . » ou « .. », ni contenir « / » ou "
               "« \\ ».";
    // The limit is in bytes, not characters: "é" takes two bytes in UTF-8, so an accented name can
    // be too long with fewer letters than the number shown.
    if (!fits_in_one_entry(name))
        return QString("Ce nom est trop long : %1 octets au plus.").arg(longest_entry_name);
    // Its folder would take the place of that file, or be that file.
    if (is_user_folder_file_name(name))
        return QString(
                   "« %1 » est le nom d'un fichier de votre dossier : une matière ne peut pas "
                   "porter ce nom.")
            .arg(QString::fromStdString(name));
    return {};
}

// The subject folder of the tile named `name`; nothing for a tile without one.
std::optional<fs::path> tile_folder(const fs::path& user_folder, const std::string& name) {
    // del_sub hands this path over to be discarded, so a name without a folder of its own must
    // give nothing rather than some path.
    if (!has_subject_folder(name)) return std::nullopt;
    return user_folder / utf8_path(name);
}

constexpr TextRow text_rows[] = {
    {"s", "⚙️ Paramètres", "⚙️ Settings", "⚙️ Ajustes", "⚙️ Einstellungen"},
    {"add", "+ Ajouter", "+ Add", "+ Añadir", "+ Hinzufügen"},
};

}  // namespace

const TextRows TileSettings::texts = text_rows;
const SidebarEntry TileSettings::sidebar_entry{"s", "dashboard.settings", "#000050", "#000033"};

// The rows are a snapshot of the tile list. Each row's buttons carry a reference to its tile,
// which change_tile looks up again in the stored list, so a row that has gone stale is noticed
// instead of changing another tile.
void TileSettings::show_settings() {
    if (context_.sign_out_if_account_gone()) return;
    context_.log_activity("Paramètres");
    QWidget* window =
        context_.open_secondary_window(WindowOwner::Pupil, "settings.window", "Paramètres", QSize(500, 600));
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(10, 10, 10, 10);
    auto* area = new QScrollArea(window);
    area->setObjectName("settings.tiles");
    area->setFocusPolicy(Qt::NoFocus);  // the rows' fields and buttons are the stops
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* sheet = look::frame(area, look::theme_frame);
    // In its place before any row is made: moving a sheet of rows into the
    // area afterwards makes every row work out its style again, which cost
    // more than building the rows.
    area->setWidget(sheet);
    // The rows take the application's look; one sheet colours every "X" rather than one each.
    window->setStyleSheet(QString("QPushButton[remove=\"true\"] { background: %1; }"
                                  " QPushButton[remove=\"true\"]:hover { background: #7a0019; }")
                              .arg(look::red));
    // One grid for all rows: a frame and a layout of each row's own would double the widgets.
    auto* grid = new QGridLayout(sheet);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(10);
    // Column 3 holds no widget and takes the spare width, which pushes the "X" of column 4 to the
    // right edge.
    grid->setColumnStretch(3, 1);

    QLineEdit* first_field = nullptr;
    const std::vector<Tile>& subjects_data = context_.subjects_data();
    // Only the tiles that can be shown get a row; the label after the loop speaks for those left
    // out.
    for (std::size_t index = 0; index < shown_tile_count(subjects_data); ++index) {
        const Tile* tile = &subjects_data[index];
        // Shared by the row's three actions: after a rename, change_tile updates this one
        // reference, so the colour and delete buttons go on finding the tile. With separate copies
        // they would look for it as it was before.
        const auto row_tile = std::make_shared<TileRef>(TileRef{*tile, index});
        const QString name = stored_name(*tile);
        // Taken once, before the first widget is added: adding raises rowCount(), so asking again
        // for each widget would spread one tile over several lines.
        const int line = grid->rowCount();
        auto* field = new QLineEdit(sheet);
        field->setObjectName(QString("settings.name.%1").arg(index));
        field->setText(name);
        field->setFixedWidth(150);
        auto* ok = new QPushButton("OK", sheet);
        ok->setObjectName(QString("settings.ok.%1").arg(index));
        ok->setFixedWidth(45);
        auto* color = new QPushButton(sheet);
        color->setIcon(palette_icon());
        color->setIconSize(QSize(16, 16));
        color->setObjectName(QString("settings.color.%1").arg(index));
        // An icon is measured lower than a line of text: the same height as "OK" keeps the row even.
        color->setFixedSize(45, ok->sizeHint().height());
        QPushButton* remove = nullptr;
        // The bot's tile gets no delete button, so `remove` stays null and is tested wherever it
        // is used.
        if (name != QString::fromUtf8(bot_tile_name)) {
            remove = new QPushButton("X", sheet);
            // Matches the selector remove="true" in the window's style sheet, which gives the
            // button its red.
            remove->setProperty("remove", true);
            remove->setObjectName(QString("settings.delete.%1").arg(index));
            remove->setFixedWidth(45);
        }
        // A screen reader names the row's controls after the tile they act on, as it is now.
        const auto name_row = [field, ok, color, remove](const QString& tile_name) {
            field->setAccessibleName("Nom de la tuile " + tile_name);
            ok->setAccessibleName("Renommer la tuile " + tile_name);
            color->setAccessibleName("Couleur de la tuile " + tile_name);
            if (remove) remove->setAccessibleName("Supprimer la tuile " + tile_name);
        };
        name_row(name);
        grid->addWidget(field, line, 0);
        grid->addWidget(ok, line, 1);
        grid->addWidget(color, line, 2);

        // On success row_tile already holds the new name, so the accessible names can be read from
        // it. The row's widgets are used after rename_sub has gone to the dashboard, so this
        // window must outlast that step.
        connect(ok, &QPushButton::clicked, this, [this, window, field, row_tile, name_row] {
            if (rename_sub(*row_tile, field->text(), window)) name_row(stored_name(row_tile->tile));
        });
        // Return in the field renames, as its button does.
        connect(field, &QLineEdit::returnPressed, ok, &QPushButton::click);
        connect(color, &QPushButton::clicked, this,
                [this, window, row_tile] { pick_color(*row_tile, window); });
        if (remove) {
            grid->addWidget(remove, line, 4);
            connect(remove, &QPushButton::clicked, this,
                    [this, window, row_tile] { del_sub(*row_tile, window); });
        }
        if (!first_field) first_field = field;
    }

    // Spans the five columns, 0 to 4, as the buttons below do.
    if (QLabel* more = left_out_tiles_label(sheet, subjects_data, "cette fenêtre", "settings.left_out", 13))
        grid->addWidget(more, grid->rowCount(), 0, 1, 5);

    auto* add = look::button(sheet, context_.t("add"), look::green);
    look::name(add, "settings.add", context_.t("add"));
    add->setMinimumHeight(28);
    connect(add, &QPushButton::clicked, this, [this, window] { add_subject(window); });
    const int below = grid->rowCount();
    grid->addWidget(add, below, 0, 1, 5);
    auto* backup =
        look::button(sheet, "💾 Sauvegarder mon travail", look::theme_button, look::theme_button_hover);
    look::name(backup, "settings.backup", "Sauvegarder mon travail");
    backup->setMinimumHeight(28);
    connect(backup, &QPushButton::clicked, this, [this, window] { backups_.backup_work(window); });
    grid->addWidget(backup, below + 1, 0, 1, 5);
    auto* restore =
        look::button(sheet, "📂 Restaurer une sauvegarde", look::theme_button, look::theme_button_hover);
    look::name(restore, "settings.restore", "Restaurer une sauvegarde");
    restore->setMinimumHeight(28);
    connect(restore, &QPushButton::clicked, this, [this, window] { backups_.restore_work(window); });
    grid->addWidget(restore, below + 2, 0, 1, 5);
    grid->setRowStretch(below + 3, 1);
    outer->addWidget(area);

    look::show_over_parent(window);
    if (first_field) first_field->setFocus();
}

// Runs an edit on the tile as it is in the stored list, not at the position the row remembers.
// True means that the tile was found and the edit not refused; del_sub counts on a "keep" verdict
// giving true as well.
bool TileSettings::change_tile(TileRef& tile, const TileEdit& edit, QWidget* window) {
    bool gone = false;
    std::optional<std::size_t> position;
    const bool changed = context_.change_user_config(change_records<Tile>([&](std::vector<Tile>& tiles) {
                                                         // The search runs inside the change, on the list
                                                         // about to be edited, because another settings
                                                         // window may have moved or removed the tile since
                                                         // the row was made.
                                                         position = find_tile(tiles, tile);
                                                         if (!position) {
                                                             gone = true;
                                                             return ChangeVerdict::keep();
                                                         }
                                                         return edit(tiles, *position);
                                                     }),
                                                     window);
    // Tested before `changed`, because a missing tile also ends in a "keep" verdict, and
    // `position` is empty in that case.
    if (gone) {
        context_.platform().information(window, "Info",
                                        "Cette tuile a été modifiée ou supprimée depuis une autre "
                                        "fenêtre des paramètres. Fermez cette fenêtre et rouvrez-la "
                                        "pour voir les tuiles telles qu'elles sont.");
        return false;
    }
    if (!changed) return false;
    // Brings the caller's reference up to date with what was stored. After a deletion the same
    // position holds the next tile: erasing position 2 of 5 leaves the old tile 3 there, and
    // erasing the last leaves nothing. The reference must therefore not be used once its tile is
    // deleted.
    if (const Tile* now = tile_at(context_.subjects_data(), *position)) tile = {*now, *position};
    return true;
}

// The folder moves first and the name is stored after it, within one change of the list. If the
// list then cannot be saved, the folder is moved back, so that tile and folder keep the same name.
bool TileSettings::rename_sub(TileRef& tile, const QString& new_name, QWidget* window) {
    const std::string name = new_name.toStdString();
    if (const QString refusal = name_refusal(name); !refusal.isEmpty()) {
        context_.platform().error(window, "Erreur", refusal);
        return false;
    }
    const fs::path user_folder = context_.get_user_path(*context_.current_user());
    std::string old_name;
    bool folder_moved = false;
    const bool renamed = change_tile(
        tile,
        [&](std::vector<Tile>& tiles, std::size_t position) {
            Tile& found = tiles[position];
            // Read from the stored tile and kept outside the edit, since the way back below needs
            // it after the edit has ended.
            old_name = stored_name(found).toStdString();
            // Under the lock of the list: no other window moves folders meanwhile.
            // A folder another tile of the same name still uses stays with it.
            if (has_subject_folder(old_name) && !shares_folder(tiles, position)) {
                const RenameResult moved = rename_folder(user_folder, old_name, name);
                // Refusing leaves the tile's name as it was. folder_moved is still false, so
                // nothing is moved back either.
                if (moved.status == RenameResult::Status::Refused)
                    return ChangeVerdict::refuse(
                        QString("La matière « %1 » n'a pas pu être renommée en « %2 » : %3.")
                            .arg(QString::fromStdString(old_name), new_name,
                                 QString::fromStdString(moved.error))
                            .toStdString());
                // Any other status that is not a refusal still lets the name change, but leaves no
                // move to undo.
                folder_moved = moved.status == RenameResult::Status::Renamed;
            }
            found.name = name;
            return ChangeVerdict::write();
        },
        window);
    if (!renamed) {
        // Back under the tile's name: a folder that no tile names is lost from view.
        if (folder_moved) {
            // The same move with the names swapped. It is reached only when the folder was moved
            // and the change failed afterwards; a refused name, a vanished tile or a refused move
            // leaves nothing to undo.
            const RenameResult back = rename_folder(user_folder, name, old_name);
            if (back.status == RenameResult::Status::Refused)
                context_.platform().error(
                    window, "Erreur",
                    QString("Le dossier de la matière « %1 » n'a pas pu reprendre son "
                            "nom : %2.\n\nIl se trouve sous le nom « %3 » dans le "
                            "dossier « %4 » ; rien de son contenu n'est perdu.")
                        .arg(QString::fromStdString(old_name), QString::fromStdString(back.error), new_name,
                             QString::fromStdString(user_folder.string())));
        }
        return false;
    }
    context_.go(Destination::Dashboard);
    return true;
}

bool TileSettings::pick_color(TileRef& tile, QWidget* window) {
    // The choice is made before change_tile starts, so the list is not held while the pupil picks
    // a colour. Cancelling leaves everything as it was.
    const std::optional<QString> chosen = context_.platform().choose_color(window, QString());
    if (!chosen) return false;
    if (!change_tile(
            tile,
            [&](std::vector<Tile>& tiles, std::size_t position) {
                tiles[position].color = chosen->toStdString();
                return ChangeVerdict::write();
            },
            window))
        return false;
    context_.go(Destination::Dashboard);
    return true;
}

void TileSettings::del_sub(const TileRef& row_tile, QWidget* window) {
    // The question tells what the deletion will do to the list as it is now.
    TileRef tile = row_tile;
    // An edit that changes nothing, run for its side effects: it finds the tile again, refreshes
    // the local copy, and shows the box when the tile is gone.
    if (!change_tile(
            tile, [](std::vector<Tile>&, std::size_t) { return ChangeVerdict::keep(); }, window))
        return;
    const std::string name = stored_name(tile.tile).toStdString();
    const std::optional<fs::path> folder =
        tile_folder(context_.get_user_path(*context_.current_user()), name);
    // Decided here so that the question can say it. The edit below checks the sharing again,
    // because the list may change while the question is open.
    const bool folder_kept = folder && shares_folder(context_.subjects_data(), tile.position);
    QString question = QString("Voulez-vous supprimer %1 ?").arg(QString::fromStdString(name));
    if (folder_kept)
        question +=
            "\n\nSon dossier et ses fichiers restent en place : une autre tuile du même nom "
            "les utilise.";
    Platform& platform = context_.platform();
    // "No" is the default, so pressing Return by reflex deletes nothing.
    if (!platform.ask_yes_no(window, "Supprimer", question, Platform::DefaultAnswer::No)) return;

    // The folder goes to the trash first, then the tile leaves the list: an
    // interruption between the two leaves a tile showing an empty subject,
    // never files that no tile shows. Where its disk has no trash, the pupil
    // is asked with the list's lock released (other windows would wait on the
    // answer), then the deletion runs again with that answer.
    std::optional<bool> for_good;
    // for_good is empty until the pupil has answered, then holds the answer. must_ask reports from
    // inside the edit that the answer was needed and not there yet.
    bool must_ask = false;
    const auto delete_tile = [&] {
        return change_tile(
            tile,
            [&](std::vector<Tile>& tiles, std::size_t position) {
                std::error_code missing;
                // The folder is discarded only if no tile shared it when the question was asked
                // and none shares it now. A folder the pupil was told would stay does stay, even
                // if the other tile has gone since. A folder missing from the disk is passed over
                // and only the tile is removed.
                if (folder && !folder_kept && !shares_folder(tiles, position) &&
                    fs::exists(fs::symlink_status(*folder, missing)))
                    if (const Discarded discarded = discard_entry(platform, *folder, window,
                                                                  [&] {
                                                                      // This tests whether there is an answer, not what it
                                                                      // is. On the first run for_good is empty, so
                                                                      // must_ask becomes true and false is returned to
                                                                      // leave the folder alone. On the second run must_ask
                                                                      // stays false and the pupil's answer is returned, be
                                                                      // it yes or no.
                                                                      must_ask = !for_good;
                                                                      return for_good.value_or(false);
                                                                  });
                        discarded.stayed()) {
                        // Not a failure yet: "keep" leaves the tile in the list and lets
                        // change_tile return true, which leads to the question below.
                        if (must_ask) return ChangeVerdict::keep();
                        return ChangeVerdict::refuse(
                            QString("La tuile « %1 » n'a pas été supprimée : son dossier n'a pas pu être "
                                    "mis à la corbeille (%2).")
                                .arg(QString::fromStdString(name), discarded.reason)
                                .toStdString());
                    }
                // Reached only when the folder is gone, was never there or stays for another tile,
                // so an error while discarding it keeps the tile.
                tiles.erase(tiles.begin() + static_cast<std::ptrdiff_t>(position));
                return ChangeVerdict::write();
            },
            window);
    };
    bool deleted = delete_tile();
    // Both true means that nothing has been deleted so far: the first run stopped to ask. The
    // folder can be dereferenced, as must_ask is only set while discarding it.
    if (deleted && must_ask) {
        for_good = ask_remove_for_good(platform, *folder, window);
        // Cleared before the second run: if discarding failed there before asking for the answer,
        // an old true would turn the failure into a "keep", and the window would close as though
        // the tile had been deleted.
        must_ask = false;
        deleted = delete_tile();
    }
    if (!deleted) return;
    // The window's rows still show the deleted tile, so it is closed rather than left open with
    // them.
    window->close();
    context_.go(Destination::Dashboard);
}

void TileSettings::add_subject(QWidget* window) {
    bool full = false;
    const bool added = context_.change_user_config(
        change_records<Tile>([&](std::vector<Tile>& tiles) {
            // Checked inside the change, on the current list, so that two windows adding at once
            // cannot both pass on an old count. The warning below spells out 24 and has to follow
            // tile_limit.
            if (tiles.size() >= tile_limit) {
                full = true;
                return ChangeVerdict::keep();
            }
            // The size is read before the new tile goes in: with 10 tiles in the list the eleventh
            // gets 6, and with 11 the twelfth gets 7.
            tiles.push_back(Tile{"Nouveau", "#333333", tiles.size() <= 10 ? 6 : 7, 0, 1, 1, {}});
            return ChangeVerdict::write();
        }),
        window);
    // Tested before `added`, because a full list ends in a "keep" verdict, which is not a failed
    // change and must not go on to the steps below.
    if (full) {
        context_.platform().warning(window, "Limite atteinte",
                                    "Vous ne pouvez pas ajouter plus de 24 tuiles.");
        return;
    }
    if (!added) return;
    context_.setup_user_folders();
    context_.go(Destination::Dashboard);
}
