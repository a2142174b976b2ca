#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/plumora.h"
#include "store/workspace_files.h"
#include "ui/centred_dialog.h"
#include "ui/elided_text.h"
#include "ui/look.h"
#include "ui/platform.h"
#include "workspace/left_out_tiles.h"
#include "workspace/rules/subjects.h"

using namespace plumora;

void Plumora::import_file_action() {
    if (sign_out_if_account_gone()) return;
    log_activity("Importer un fichier");
    const std::optional<QString> source = platform_.open_file(this, QString(), QString());
    if (!source) return;

    // What it offers is fixed now: a later change of the tiles or of the
    // pupil's folder does not move a choice made in this window.
    const std::filesystem::path user_folder = get_user_path(*current_user);
    QWidget* chooser =
        open_secondary_window(pupil_windows, "import.chooser", "Importer vers...", QSize(250, 400));
    auto* outer = new QVBoxLayout(chooser);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* prompt = look::label(chooser, "Choisir la matière :", look::font(look::Face::Regular, 14));
    prompt->setContentsMargins(0, 10, 0, 10);
    outer->addWidget(prompt, 0, Qt::AlignHCenter);
    // Many tiles scroll rather than stretching the window past its size.
    const auto [area, sheet] = look::scrolling_sheet(chooser, "import.subjects");
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    QPushButton* first = nullptr;
    for (std::size_t index = 0; index < shown_tile_count(subjects_data); ++index) {
        const std::string* stored = &subjects_data[index].name;
        if (*stored == bot_tile_name) continue;
        const QString name = QString::fromStdString(*stored);
        const QString shown = subject_display_name(name);
        auto* button = look::elided_button(sheet, shown);
        look::name(button, QString("import.subject.%1").arg(index), shown);
        button->setMinimumHeight(28);
        connect(button, &QPushButton::clicked, this, [this, chooser, user_folder, name, file = *source] {
            // The list may have changed since the window opened: a tile renamed
            // or deleted meanwhile has no folder to receive the file.
            if (!change_user_config(keep_as_read, chooser)) return;
            if (!has_tile_named(subjects_data, name.toStdString())) {
                platform_.information(chooser, "Info",
                                      QString("La matière « %1 » a été renommée ou supprimée depuis "
                                              "l'ouverture de cette fenêtre : le fichier n'a pas été "
                                              "importé.")
                                          .arg(name));
                return;
            }
            if (!import_into(user_folder, name, file, chooser)) return;
            chooser->close();
            platform_.information(this, "Importé ✅", QString("Fichier importé dans %1 !").arg(name));
        });
        column->addSpacing(2);
        column->addWidget(button);
        column->addSpacing(2);
        if (!first) first = button;
    }
    if (QLabel* more = left_out_tiles_label(sheet, subjects_data, "cette fenêtre", "import.left_out", 13)) {
        more->setContentsMargins(6, 6, 6, 0);
        column->addWidget(more);
    }
    column->addStretch();
    area->setWidget(sheet);
    outer->addWidget(area, 1);

    look::show_over_parent(chooser);
    if (first) first->setFocus();
}
