#include <QGridLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <memory>

#include "app/plumora.h"
#include "store/paths.h"
#include "store/subject_files.h"
#include "ui/look.h"
#include "ui/record_text.h"
#include "ui/platform.h"
#include "workspace/subject_entries.h"

using namespace plumora;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t tile_limit = 24;

// A row acts on the tile it shows, not on a position: another settings window
// may have deleted a tile before it (the later ones move up) or changed this
// one meanwhile. The row keeps the tile as it last saw it and looks for it.
struct RowTile {
    json::Object tile;
    std::size_t position;
};

// Where the row's tile is now: at its old place when still there, else the
// first equal tile (equal tiles are interchangeable); nothing when it changed.
std::optional<std::size_t> find_row_tile(const json::Array& tiles, const RowTile& row) {
    const json::Value expected(row.tile);
    if (row.position < tiles.size() && tiles[row.position] == expected) return row.position;
    for (std::size_t index = 0; index < tiles.size(); ++index)
        if (tiles[index] == expected) return index;
    return std::nullopt;
}

json::Object* tile_at(json::Array& tiles, std::size_t position) {
    return position < tiles.size() ? tiles[position].as_object() : nullptr;
}

// "🎨" drawn once. As a button's text, the colour emoji's bitmap is decoded
// again for every button that measures or paints it, which made the window
// slow to open with many rows.
const QIcon& palette_icon() {
    static const QIcon icon = [] {
        QPixmap pixmap(32, 32);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setFont(look::font(look::Face::Regular, 26));
        painter.drawText(pixmap.rect(), Qt::AlignCenter, "🎨");
        return QIcon(pixmap);
    }();
    return icon;
}

QString stored_name(const json::Object& tile) { return text_member(tile, "name"); }

QString name_refusal(const std::string& name) {
    if (!is_path_safe(name))
        return "Un nom de matière ne peut être ni vide, ni « . » ou « .. », ni contenir « / » ou "
               "« \\ ».";
    if (!fits_in_one_entry(name))
        return QString("Ce nom est trop long : %1 octets au plus.").arg(longest_entry_name);
    return {};
}

}  // namespace

void Plumora::show_settings() {
    log_activity("Paramètres");
    QWidget* window =
        open_secondary_window(pupil_windows, "settings.window", "Paramètres", QSize(500, 600));
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(10, 10, 10, 10);
    auto* area = new QScrollArea(window);
    area->setObjectName("settings.tiles");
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
    grid->setColumnStretch(3, 1);

    QLineEdit* first_field = nullptr;
    for (std::size_t index = 0; index < subjects_data.size(); ++index) {
        const json::Object* tile = subjects_data[index].as_object();
        if (!tile) continue;
        const auto row_tile = std::make_shared<RowTile>(RowTile{*tile, index});
        const QString name = stored_name(*tile);
        const int line = grid->rowCount();
        auto* field = new QLineEdit(sheet);
        look::name(field, QString("settings.name.%1").arg(index), "Nom de la tuile " + name);
        field->setText(name);
        field->setFixedWidth(150);
        auto* ok = new QPushButton("OK", sheet);
        look::name(ok, QString("settings.ok.%1").arg(index), "Renommer la tuile " + name);
        ok->setFixedWidth(45);
        auto* color = new QPushButton(sheet);
        color->setIcon(palette_icon());
        color->setIconSize(QSize(16, 16));
        look::name(color, QString("settings.color.%1").arg(index), "Couleur de la tuile " + name);
        color->setFixedWidth(45);
        grid->addWidget(field, line, 0);
        grid->addWidget(ok, line, 1);
        grid->addWidget(color, line, 2);

        // The position of the row's tile now, or nothing (with a box) when
        // it is gone or was changed from another window.
        const auto current_position = [this, row_tile, window]() -> std::optional<std::size_t> {
            const std::optional<std::size_t> found = find_row_tile(subjects_data, *row_tile);
            if (!found)
                platform_.information(window, "Info",
                                      "Cette tuile a été modifiée ou supprimée depuis une autre "
                                      "fenêtre des paramètres. Fermez cette fenêtre et rouvrez-la "
                                      "pour voir les tuiles telles qu'elles sont.");
            return found;
        };
        const auto remember = [this, row_tile](std::size_t position) {
            row_tile->tile = *subjects_data[position].as_object();
            row_tile->position = position;
        };
        connect(ok, &QPushButton::clicked, this, [this, window, field, current_position, remember] {
            const std::optional<std::size_t> position = current_position();
            if (position && rename_sub(*position, field->text(), window)) remember(*position);
        });
        connect(color, &QPushButton::clicked, this, [this, window, current_position, remember] {
            const std::optional<std::size_t> position = current_position();
            if (position && pick_color(*position, window)) remember(*position);
        });
        if (name != "Plumie") {
            auto* remove = new QPushButton("X", sheet);
            remove->setProperty("remove", true);
            look::name(remove, QString("settings.delete.%1").arg(index), "Supprimer la tuile " + name);
            remove->setFixedWidth(45);
            grid->addWidget(remove, line, 4);
            connect(remove, &QPushButton::clicked, this, [this, window, current_position] {
                if (const std::optional<std::size_t> position = current_position()) del_sub(*position, window);
            });
        }
        if (!first_field) first_field = field;
    }

    auto* add = look::button(sheet, t("add"), look::green);
    look::name(add, "settings.add", t("add"));
    add->setMinimumHeight(28);
    connect(add, &QPushButton::clicked, this, [this, window] { add_subject(window); });
    const int below = grid->rowCount();
    grid->addWidget(add, below, 0, 1, 5);
    grid->setRowStretch(below + 1, 1);
    outer->addWidget(area);

    window->show();
    if (first_field) first_field->setFocus();
}

bool Plumora::rename_sub(std::size_t position, const QString& new_name, QWidget* window) {
    json::Object* tile = tile_at(subjects_data, position);
    if (!tile) return false;
    const std::string old_name = stored_name(*tile).toStdString(), name = new_name.toStdString();
    if (const QString refusal = name_refusal(name); !refusal.isEmpty()) {
        platform_.error(window, "Erreur", refusal);
        return false;
    }
    const fs::path user_folder = get_user_path(*current_user);
    bool folder_moved = false;
    // The bot tile has no folder; one bearing its name is not its own.
    if (old_name != "Plumie") {
        const RenameResult moved = rename_folder(user_folder, old_name, name);
        if (moved.status == RenameResult::Status::Refused) {
            platform_.error(window, "Erreur",
                            QString("La matière « %1 » n'a pas pu être renommée en « %2 » : %3.")
                                .arg(QString::fromStdString(old_name), new_name,
                                     QString::fromStdString(moved.error)));
            return false;
        }
        folder_moved = moved.status == RenameResult::Status::Renamed;
    }
    tile->set("name", name);
    if (!save_user_config(window)) {
        tile->set("name", old_name);
        // Back under the tile's name: a folder that no tile names is lost from view.
        if (folder_moved) static_cast<void>(rename_folder(user_folder, name, old_name));
        return false;
    }
    show_dashboard();
    return true;
}

bool Plumora::pick_color(std::size_t position, QWidget* window) {
    const std::optional<QString> chosen = platform_.choose_color(window, QString());
    json::Object* tile = tile_at(subjects_data, position);
    if (!chosen || !tile) return false;
    const json::Object before = *tile;
    tile->set("color", chosen->toStdString());
    if (!save_user_config(window)) {
        *tile = before;
        return false;
    }
    show_dashboard();
    return true;
}

void Plumora::del_sub(std::size_t position, QWidget* window) {
    const json::Object* tile = tile_at(subjects_data, position);
    if (!tile) return;
    const QString name = stored_name(*tile);
    if (!platform_.ask_yes_no(window, "Supprimer", QString("Voulez-vous supprimer %1 ?").arg(name))) return;

    // The list is saved first: when that fails, nothing at all has changed.
    const json::Value removed = subjects_data[position];
    subjects_data.erase(subjects_data.begin() + static_cast<std::ptrdiff_t>(position));
    if (!save_user_config(window)) {
        subjects_data.insert(subjects_data.begin() + static_cast<std::ptrdiff_t>(position), removed);
        return;
    }
    const std::string folder_name = name.toStdString();
    if (is_path_safe(folder_name)) {
        const fs::path folder = get_user_path(*current_user) / utf8_path(folder_name);
        std::error_code missing;
        if (fs::exists(fs::symlink_status(folder, missing)))
            if (const std::optional<QString> failure = discard_entry(platform_, folder))
                platform_.error(window, "Erreur",
                                QString("La tuile « %1 » est supprimée, mais son dossier reste en "
                                        "place : %2.")
                                    .arg(name, *failure));
    }
    window->close();
    show_dashboard();
}

void Plumora::add_subject(QWidget* window) {
    if (subjects_data.size() >= tile_limit) {
        platform_.warning(window, "Limite atteinte", "Vous ne pouvez pas ajouter plus de 24 tuiles.");
        return;
    }
    json::Object tile;
    tile.set("name", "Nouveau");
    tile.set("color", "#333333");
    tile.set("r", subjects_data.size() <= 10 ? 6 : 7);
    tile.set("c", 0);
    tile.set("w", 1);
    tile.set("h", 1);
    subjects_data.push_back(std::move(tile));
    if (!save_user_config(window)) {
        subjects_data.pop_back();
        return;
    }
    setup_user_folders();
    show_dashboard();
}
