// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripted_platform.h"

#include <QDir>
#include <QFileInfo>

// Stands in for the desktop during tests: each box or question is recorded in `boxes`, then shown
// to `on_box`, and only afterwards is a reply taken from its queue, so the callback can still
// enqueue the answer. An empty queue gives the declining or cancelling reply. The callback
// receives a reference into `boxes` and so must not add or remove entries there.
void ScriptedPlatform::message_box(QWidget* parent, BoxKind kind, const QString& title, const QString& text) {
    boxes.append({kind, title, text, parent, std::nullopt, {}, -1});
    if (on_box) on_box(boxes.last());
}

bool ScriptedPlatform::ask_yes_no(QWidget* parent, const QString& title, const QString& text,
                                  DefaultAnswer default_answer) {
    boxes.append({BoxKind::Information, title, text, parent, default_answer, {}, -1});
    if (on_box) on_box(boxes.last());
    return answers.isEmpty() ? false : answers.dequeue();
}

int ScriptedPlatform::ask_choice(QWidget* parent, const QString& title, const QString& text,
                                 const QStringList& offered, int default_choice) {
    boxes.append({BoxKind::Information, title, text, parent, std::nullopt, offered, default_choice});
    if (on_box) on_box(boxes.last());
    // With three choices offered and nothing queued, the reply is index 2; a queued index is
    // returned unchecked.
    return choices.isEmpty() ? static_cast<int>(offered.size()) - 1 : choices.dequeue();
}

std::optional<QString> ScriptedPlatform::open_file(QWidget*, const QString&, const QString& filter) {
    open_filters.append(filter);
    // A queued nullopt also cancels, which lets a test cancel once before a later call gets a
    // file.
    return files.isEmpty() ? std::nullopt : files.dequeue();
}

std::optional<QString> ScriptedPlatform::choose_color(QWidget*, const QString&) {
    return colors.isEmpty() ? std::nullopt : colors.dequeue();
}

std::optional<QString> ScriptedPlatform::save_file(QWidget*, const QString&, const QString&, const QString&) {
    return saves.isEmpty() ? std::nullopt : saves.dequeue();
}

bool ScriptedPlatform::open_with_desktop(const QString& path) {
    opened.append(path);
    return desktop_opens;
}

Platform::TrashResult ScriptedPlatform::move_to_trash(const QString& path) {
    trashed.append(path);
    if (trash != TrashResult::Trashed) return trash;
    QDir().mkpath(trash_folder);
    const QString target = QDir(trash_folder).filePath(QFileInfo(path).fileName());
    // The rename does not overwrite, so trashing a second entry of the same name gives Failed.
    return QDir().rename(path, target) ? TrashResult::Trashed : TrashResult::Failed;
}

void ScriptedPlatform::show_notification(const QString& summary, const QStringList& lines) {
    notifications.append({summary, lines});
    if (on_notification) on_notification(notifications.last());
}
