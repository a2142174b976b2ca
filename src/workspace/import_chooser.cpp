// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/import_chooser.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "context/screen_context.h"
#include "store/workspace_files.h"
#include "ui/centred_dialog.h"
#include "ui/elided_text.h"
#include "ui/look.h"
#include "ui/platform.h"
#include "workspace/left_out_tiles.h"
#include "workspace/rules/subjects.h"
#include "workspace/subject_screen.h"

using namespace plumora;

// Its text is the subject screen's import button's.
const SidebarEntry ImportChooser::sidebar_entry{"i", "dashboard.import", "#006400", "#004d00"};

// Imports a file picked by the pupil into one of their subjects. The file is chosen first, then a
// small window lists one button per shown tile, and clicking one checks that the subject still
// exists before SubjectScreen::import_into does the work. The file, the pupil's folder and the
// subject's stored name are copied into each button's handler, so they stay fixed while the window
// is open; only the check reads the current tiles.
void ImportChooser::import_file_action() {
    // This comes before the activity is logged and before current_user is dereferenced for the
    // folder.
    if (context_.sign_out_if_account_gone()) return;
    context_.log_activity("Importer un fichier");
    const std::optional<QString> source =
        context_.platform().open_file(&context_.window(), QString(), QString());
    if (!source) return;

    // What it offers is fixed now: a later change of the tiles or of the
    // pupil's folder does not move a choice made in this window.
    const std::filesystem::path user_folder = context_.get_user_path(*context_.current_user());
    QWidget* chooser = context_.open_secondary_window(WindowOwner::Pupil, "import.chooser",
                                                      "Importer vers...", QSize(250, 400));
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
    const std::vector<Tile>& subjects_data = context_.subjects_data();
    // The number in a button's name is the tile's place in the full list. If the bot tile is at 1,
    // the names go from import.subject.0 to import.subject.2.
    for (std::size_t index = 0; index < shown_tile_count(subjects_data); ++index) {
        const std::string* stored = &subjects_data[index].name;
        if (*stored == bot_tile_name) continue;
        const QString name = QString::fromStdString(*stored);
        const QString shown = context_.subject_display_name(name);
        auto* button = look::elided_button(sheet, shown);
        look::name(button, QString("import.subject.%1").arg(index), shown);
        button->setMinimumHeight(28);
        connect(button, &QPushButton::clicked, this, [this, chooser, user_folder, name, file = *source] {
            // The list may have changed since the window opened: a tile renamed
            // or deleted meanwhile has no folder to receive the file.
            if (!context_.change_user_config(keep_as_read, chooser)) return;
            // The check uses the stored name, since the display name on the button may differ from
            // it.
            if (!has_tile_named(context_.subjects_data(), name.toStdString())) {
                context_.platform().information(
                    chooser, "Info",
                    QString("La matière « %1 » a été renommée ou supprimée depuis "
                            "l'ouverture de cette fenêtre : le fichier n'a pas été "
                            "importé.")
                        .arg(name));
                return;
            }
            // On failure the window stays open, so another subject can be tried with the same
            // file.
            if (!subjects_.import_into(user_folder, name, file, chooser)) return;
            // The window closes first, which is why the success box is placed over the main window
            // instead.
            chooser->close();
            context_.platform().information(&context_.window(), "Importé ✅",
                                            QString("Fichier importé dans %1 !").arg(name));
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
    // The sheet goes into the scroll area only once its layout is filled, as Qt expects the layout
    // to exist by then.
    area->setWidget(sheet);
    outer->addWidget(area, 1);

    look::show_over_parent(chooser);
    // With no tile to offer there is no button, so first can still be null.
    if (first) first->setFocus();
}
