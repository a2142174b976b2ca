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

#include "ui/desktop_notification.h"

void QtPlatform::message_box(QWidget* parent, BoxKind kind, const QString& title,
                             const QString& text) {
    switch (kind) {
    case BoxKind::Information: QMessageBox::information(parent, title, text); break;
    case BoxKind::Warning: QMessageBox::warning(parent, title, text); break;
    case BoxKind::Error: QMessageBox::critical(parent, title, text); break;
    }
}

bool QtPlatform::ask_yes_no(QWidget* parent, const QString& title, const QString& text) {
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

std::optional<QString> QtPlatform::open_file(QWidget* parent, const QString& title) {
    if (open_folder_.isEmpty()) open_folder_ = QDir::homePath();
    const QString path = QFileDialog::getOpenFileName(parent, title, open_folder_);
    if (path.isEmpty()) return std::nullopt;
    open_folder_ = QFileInfo(path).absolutePath();
    return path;
}

std::optional<QString> QtPlatform::save_file(QWidget* parent, const QString& title,
                                             const QString& suggested, const QString& filter) {
    // Not Documents: the program's data folder lies there, and an export
    // must not land among its files.
    const QString start = QDir::home().filePath(suggested);
    const QString path = QFileDialog::getSaveFileName(parent, title, start, filter);
    if (path.isEmpty()) return std::nullopt;
    return path;
}

std::optional<QString> QtPlatform::choose_color(QWidget* parent, const QString& initial) {
    const QColor chosen = QColorDialog::getColor(QColor(initial), parent);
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
    if (QFile::moveToTrash(path)) return TrashResult::Trashed;
    // Qt finds no trash where the home folder has no freedesktop trash and
    // one cannot be made (a read-only home, another file system without one).
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                          "/Trash";
    if (!QFileInfo::exists(path)) return TrashResult::Failed;
    return QFileInfo(trash).isDir() || QDir().mkpath(trash) ? TrashResult::Failed
                                                             : TrashResult::NoTrash;
}
