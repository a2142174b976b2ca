// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/tool_screen.h"

#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>
#include <string>

#include "store/json_file.h"
#include "store/paths.h"
#include "ui/focus_return.h"
#include "ui/look.h"
#include "ui/platform.h"
#include "ui/window_fit.h"
#include "workspace/left_out_tiles.h"
#include "workspace/rules/subjects.h"

namespace tool_screen {

// Builds the widgets two screens have in common and takes an export from the file dialog to the
// disk. AddWindow owns no logic of its own: its constructor makes a dialog with one column, and
// the add methods then append to that column, so the order of calls is the order on screen. The
// export path stops at the first obstacle, whether a cancelled dialog, a target inside the data
// folder or a failed write, and reports success only after the write.
QPushButton* sidebar_button(QVBoxLayout* sidebar, const QString& text, const QString& color,
                            const QString& hover, const char* object_name, int gap) {
    auto* button = look::button(sidebar->parentWidget(), text, color, hover);
    look::name(button, object_name, text);
    button->setMinimumHeight(28);
    sidebar->addSpacing(gap);
    sidebar->addWidget(button);
    sidebar->addSpacing(gap);
    return button;
}

// The column is built on window_, which works because window_ is declared before column_ in the
// class; members are initialised in that order.
AddWindow::AddWindow(QWidget* owner, const char* object_name, const QString& title, QSize size,
                     const QRect& available)
    : window_(new QDialog(owner, Qt::Dialog | Qt::WindowStaysOnTopHint)), column_(new QVBoxLayout(window_)) {
    look::name(window_, object_name, title);
    window_->setWindowTitle(title);
    look::fit_secondary_window(*window_, size, true, available);
    // Once closed, the dialog is deleted with its children, so pointers got from window(),
    // column() or add_subject_menu must not be used after that.
    window_->setAttribute(Qt::WA_DeleteOnClose);
    look::return_focus_when_closed(window_);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(4);
}

void AddWindow::add_centred(QWidget* widget) const { column_->addWidget(widget, 0, Qt::AlignHCenter); }

void AddWindow::add_label(const QString& text) const {
    add_centred(look::label(window_, text, look::font(look::Face::Regular, 13)));
}

void AddWindow::add_field(QWidget* field, const char* object_name, const QString& accessible) const {
    look::name(field, object_name, accessible);
    field->setFixedWidth(250);
    add_centred(field);
}

// The returned menu already sits in the column; a caller only reads or connects it. Labels, menu
// and the optional grey line are added from top to bottom.
QComboBox* AddWindow::add_subject_menu(const std::vector<plumora::Tile>& tiles, const char* object_name,
                                       const char* left_out_name) const {
    add_label("Matière:");
    auto* menu = new QComboBox(window_);
    for (const std::string& name : plumora::subject_choices(tiles))
        menu->addItem(QString::fromStdString(name));
    add_field(menu, object_name, "Matière");
    // A null label means there is nothing to say, and the menu then gets no description.
    if (QLabel* more = left_out_tiles_label(window_, tiles, "ce menu", left_out_name, 11)) {
        more->setFixedWidth(250);
        menu->setAccessibleDescription(more->text());
        add_centred(more);
    }
    return menu;
}

QLabel* heading(QWidget* parent, const QString& text) {
    auto* title = look::label(parent, text, look::font(look::Face::Light, 50));
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return title;
}

bool bring_forward(const QList<QPointer<QWidget>>& windows, const QString& object_name) {
    for (const QPointer<QWidget>& open : windows)
        if (open && open->objectName() == object_name) {
            open->raise();
            open->activateWindow();
            return true;
        }
    return false;
}

bool refuse_inside_data_folder(Platform& platform, QWidget* parent, const std::filesystem::path& data_folder,
                               const QString& chosen, const QString& what) {
    if (!plumora::is_inside_folder(data_folder, plumora::utf8_path(chosen.toStdString()))) return false;
    // The three texts go into one arg call, which fills the markers in a single pass: a chosen
    // path that itself contains "%3" stays as it is, where chained calls would replace it.
    platform.error(parent, "Erreur",
                   QString("« %1 » est dans le dossier de données de Plumora (« %2 ») : %3 y "
                           "remplacerait les fichiers des comptes. Rien n'a été enregistré.\n\n"
                           "Choisissez un autre dossier, par exemple votre dossier personnel ou "
                           "« Documents ».")
                       .arg(chosen, QString::fromStdString(data_folder.string()), what));
    return true;
}

void save_export(Platform& platform, QWidget* parent, const std::filesystem::path& data_folder,
                 const QString& title, const QString& suggested_name, const QString& filter,
                 std::string_view content, const QString& left_out) {
    const std::optional<QString> chosen = platform.save_file(parent, title, suggested_name, filter);
    if (!chosen || chosen->isEmpty()) return;
    const std::filesystem::path target = plumora::utf8_path(chosen->toStdString());
    // Must come before the write, since save_text_file would otherwise already have replaced a
    // file of the data folder.
    if (refuse_inside_data_folder(platform, parent, data_folder, *chosen, "un export")) return;
    std::string reason;
    if (!plumora::save_text_file(target, content, &reason)) {
        platform.error(parent, "Erreur",
                       QString("Le fichier « %1 » n'a pas pu être enregistré : %2")
                           .arg(*chosen, QString::fromStdString(reason)));
        return;
    }
    // Success names only the file, "notes.csv" for "/home/lea/notes.csv", while the failure box
    // above gives the whole path.
    QString text = QString("Fichier enregistré : « %1 ».").arg(QFileInfo(*chosen).fileName());
    if (!left_out.isEmpty()) text += "\n\n" + left_out;
    platform.information(parent, "Succès", text);
}

}  // namespace tool_screen
