// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_platform.h"

#include <QColorDialog>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>

#include "desktop/desktop_notification.h"
#include "desktop/desktop_open.h"
#include "desktop/desktop_trash.h"
#include "ui/above_all.h"
#include "ui/focus_return.h"

namespace {

// Box texts often hold a stored name: they are shown as plain text. A box
// raised at start, before its window is first shown, would be centred on
// where that window has not been placed yet, the screen's corner: without a
// parent, the toolkit centres the box on the screen.
class Box {
public:
    // The box loses a parent whose window is not visible, but `back_` still receives the original
    // one, so returning the focus does not depend on where the box was centred.
    Box(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
        : back_(parent),
          box_(icon, title, text, QMessageBox::NoButton,
               parent && parent->window()->isVisible() ? parent : nullptr) {
        box_.setObjectName("platform.box");
        box_.setTextFormat(Qt::PlainText);
        look::stand_above_program_windows(box_);
    }
    // Buttons are added through this before run() is called.
    QMessageBox& box() { return box_; }
    // Shown until answered; the keyboard then goes back where it was.
    int run() {
        // For standard buttons this is the value of the one pressed. For buttons added with a text
        // of their own it says nothing useful, so ask_choice asks the box which was clicked
        // instead.
        const int answer = box_.exec();
        back_.give_back();
        return answer;
    }

private:
    // Members are built in the order they are declared, so this one exists before the box does.
    const look::FocusReturn back_;
    QMessageBox box_;
};

// Escape or closing the box also yields an answer: OK when that is the only button, No when the
// buttons are Yes and No.
QMessageBox::StandardButton run_box(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                    const QString& text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton default_button) {
    Box shown(parent, icon, title, text);
    // The buttons must exist before the default is chosen, because the box looks the default up
    // among them.
    shown.box().setStandardButtons(buttons);
    shown.box().setDefaultButton(default_button);
    return static_cast<QMessageBox::StandardButton>(shown.run());
}

}  // namespace

void QtPlatform::message_box(QWidget* parent, BoxKind kind, const QString& title, const QString& text) {
    const QMessageBox::Icon icon = kind == BoxKind::Information ? QMessageBox::Information
                                   : kind == BoxKind::Warning   ? QMessageBox::Warning
                                                                : QMessageBox::Critical;
    run_box(parent, icon, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

// True only for Yes. Escape gives No even when Yes is the default that Return presses.
bool QtPlatform::ask_yes_no(QWidget* parent, const QString& title, const QString& text,
                            DefaultAnswer default_answer) {
    return run_box(parent, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                   default_answer == DefaultAnswer::Yes ? QMessageBox::Yes : QMessageBox::No) ==
           QMessageBox::Yes;
}

// Of three choices, the first two get the accept role and the third the reject role. The result is
// an index into `choices`, here 0 to 2.
int QtPlatform::ask_choice(QWidget* parent, const QString& title, const QString& text,
                           const QStringList& choices, int default_choice) {
    Box shown(parent, QMessageBox::Question, title, text);
    QList<QPushButton*> buttons;
    for (qsizetype i = 0; i < choices.size(); ++i)
        buttons << shown.box().addButton(
            choices[i], i + 1 == choices.size() ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
    // With no choices the box is never shown and the result is -1. This also protects the calls to
    // last() below, which need a non-empty list.
    if (buttons.isEmpty()) return -1;
    // An index outside the list, such as -1 or 5 of three, makes the last choice the default.
    shown.box().setDefaultButton(buttons.value(default_choice, buttons.last()));
    shown.box().setEscapeButton(buttons.last());
    shown.run();
    // When no button of the list was clicked, indexOf gives -1 and the last choice is returned: 2
    // of three.
    const qsizetype picked = buttons.indexOf(qobject_cast<QPushButton*>(shown.box().clickedButton()));
    return static_cast<int>(picked < 0 ? buttons.size() - 1 : picked);
}

namespace {

// The toolkit's own file dialog, as its static functions open it, standing
// above the program's windows; nothing when cancelled.
std::optional<QString> run_file_dialog(QWidget* parent, const QString& title, const QString& start,
                                       const QString& filter, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, title, start, filter);
    dialog.setAcceptMode(mode);
    // Opening accepts one file that exists; saving also accepts a name not yet in use, and the
    // dialog itself asks before an existing file is chosen.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setObjectName("platform.file_dialog");
    look::stand_above_program_windows(dialog);
    // Made before exec() shows the dialog and takes the focus away.
    const look::FocusReturn back(parent);
    const bool chosen = dialog.exec() == QDialog::Accepted;
    // Done before the result is examined, so the focus returns after a cancel as well.
    back.give_back();
    if (!chosen) return std::nullopt;
    // value(0) gives an empty text for an empty list, which becomes "nothing" below: a caller that
    // gets a path never gets an empty one.
    const QString path = dialog.selectedFiles().value(0);
    if (path.isEmpty()) return std::nullopt;
    return path;
}

}  // namespace

std::optional<QString> QtPlatform::open_file(QWidget* parent, const QString& title, const QString& filter) {
    // Set on first use and kept in this object, so the choice lasts as long as the platform object
    // does.
    if (open_folder_.isEmpty()) open_folder_ = QDir::homePath();
    const std::optional<QString> path =
        run_file_dialog(parent, title, open_folder_, filter, QFileDialog::AcceptOpen);
    // After picking "/a/b/c.ics" the next dialog starts in "/a/b". A cancelled dialog leaves the
    // folder as it was.
    if (path) open_folder_ = QFileInfo(*path).absolutePath();
    return path;
}

// Starts in the home folder each time; saving neither reads nor changes the folder remembered by
// open_file.
std::optional<QString> QtPlatform::save_file(QWidget* parent, const QString& title, const QString& suggested,
                                             const QString& filter) {
    // Not Documents: the program's data folder lies there, and an export
    // must not land among its files.
    return run_file_dialog(parent, title, QDir::home().filePath(suggested), filter, QFileDialog::AcceptSave);
}

std::optional<QString> QtPlatform::choose_color(QWidget* parent, const QString& initial) {
    QColorDialog dialog(QColor(initial), parent);
    look::stand_above_program_windows(dialog);
    const look::FocusReturn back(parent);
    const bool chosen_one = dialog.exec() == QDialog::Accepted;
    back.give_back();
    if (!chosen_one) return std::nullopt;
    // The selected colour is valid only once the dialog has been accepted, so it is read after
    // that test.
    const QColor chosen = dialog.selectedColor();
    if (!chosen.isValid()) return std::nullopt;
    // HexRgb writes six digits and leaves out any transparency.
    return chosen.name(QColor::HexRgb);
}

bool QtPlatform::open_with_desktop(const QString& path) {
    // Converts the name to the bytes the file system uses, which is what the helper takes.
    return open_with_desktop_application(QFile::encodeName(path).toStdString());
}

void QtPlatform::show_notification(const QString& summary, const QStringList& lines) {
    send_desktop_notification(QDBusConnection::sessionBus(), summary, lines);
}

QDateTime QtPlatform::now() const { return QDateTime::currentDateTime(); }

QRect QtPlatform::available_area(const QWidget& window) const {
    const QScreen* screen = window.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    // Without any screen the result is a null rectangle of width and height 0, which callers must
    // allow for.
    return screen ? screen->availableGeometry() : QRect();
}

// NoTrash must stay distinct from Failed, since only NoTrash lets the caller remove the file for
// good.
Platform::TrashResult QtPlatform::move_to_trash(const QString& path) {
    // Not QFile::moveToTrash: Qt 6.4's misplaces files in a home without
    // ~/.local/share and loops for good on a long name.
    switch (plumora::move_to_desktop_trash(QFile::encodeName(path).toStdString()).status) {
    case plumora::TrashOutcome::Status::Trashed: return TrashResult::Trashed;
    case plumora::TrashOutcome::Status::NoTrash: return TrashResult::NoTrash;
    case plumora::TrashOutcome::Status::Failed: break;
    }
    // Failed leaves the switch to end here, as would a status without a case, so an unknown
    // outcome is never reported as trashed.
    return TrashResult::Failed;
}
