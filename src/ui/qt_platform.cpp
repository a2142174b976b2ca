#include "ui/qt_platform.h"

#include <QColorDialog>
#include <QDBusConnection>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

#include "desktop/desktop_notification.h"
#include "desktop/desktop_trash.h"
#include "ui/focus_return.h"

namespace {

// Box texts often hold a stored name: they are shown as plain text.
QMessageBox::StandardButton run_box(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                    const QString& text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton default_button) {
    // A box raised at start, before its window is first shown, would be
    // centred on where that window has not been placed yet, the screen's
    // corner: without it, the toolkit centres the box on the screen.
    const bool over_window = parent && parent->window()->isVisible();
    const look::FocusReturn back(parent);
    QMessageBox box(icon, title, text, buttons, over_window ? parent : nullptr);
    box.setObjectName("platform.box");
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(default_button);
    const auto answer = static_cast<QMessageBox::StandardButton>(box.exec());
    back.give_back();
    return answer;
}

}  // namespace

void QtPlatform::message_box(QWidget* parent, BoxKind kind, const QString& title,
                             const QString& text) {
    const QMessageBox::Icon icon = kind == BoxKind::Information ? QMessageBox::Information
                                   : kind == BoxKind::Warning   ? QMessageBox::Warning
                                                                : QMessageBox::Critical;
    run_box(parent, icon, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtPlatform::ask_yes_no(QWidget* parent, const QString& title, const QString& text,
                            DefaultAnswer default_answer) {
    return run_box(parent, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                   default_answer == DefaultAnswer::Yes ? QMessageBox::Yes : QMessageBox::No) ==
           QMessageBox::Yes;
}
std::optional<QString> QtPlatform::open_file(QWidget* parent, const QString& title) {
    if (open_folder_.isEmpty()) open_folder_ = QDir::homePath();
    const look::FocusReturn back(parent);
    const QString path = QFileDialog::getOpenFileName(parent, title, open_folder_);
    back.give_back();
    if (path.isEmpty()) return std::nullopt;
    open_folder_ = QFileInfo(path).absolutePath();
    return path;
}

std::optional<QString> QtPlatform::save_file(QWidget* parent, const QString& title,
                                             const QString& suggested, const QString& filter) {
    // Not Documents: the program's data folder lies there, and an export
    // must not land among its files.
    const QString start = QDir::home().filePath(suggested);
    const look::FocusReturn back(parent);
    const QString path = QFileDialog::getSaveFileName(parent, title, start, filter);
    back.give_back();
    if (path.isEmpty()) return std::nullopt;
    return path;
}

std::optional<QString> QtPlatform::choose_color(QWidget* parent, const QString& initial) {
    const look::FocusReturn back(parent);
    const QColor chosen = QColorDialog::getColor(QColor(initial), parent);
    back.give_back();
    if (!chosen.isValid()) return std::nullopt;
    return chosen.name(QColor::HexRgb);
}

bool QtPlatform::open_with_desktop(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void QtPlatform::show_notification(const QString& summary, const QStringList& lines) {
    send_desktop_notification(QDBusConnection::sessionBus(), summary, lines);
}

QDateTime QtPlatform::now() const { return QDateTime::currentDateTime(); }

Platform::TrashResult QtPlatform::move_to_trash(const QString& path) {
    // Not QFile::moveToTrash: Qt 6.4's misplaces files in a home without
    // ~/.local/share and loops for good on a long name.
    switch (plumora::move_to_desktop_trash(QFile::encodeName(path).toStdString()).status) {
    case plumora::TrashOutcome::Status::Trashed: return TrashResult::Trashed;
    case plumora::TrashOutcome::Status::NoTrash: return TrashResult::NoTrash;
    case plumora::TrashOutcome::Status::Failed: break;
    }
    return TrashResult::Failed;
}
