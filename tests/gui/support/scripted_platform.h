// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <optional>

#include "ui/platform.h"

// A Platform for tests: records every box, answers questions and dialogs from
// queues, and reads a clock the test sets.
class ScriptedPlatform final : public Platform {
public:
    struct Box {
        BoxKind kind;
        QString title;
        QString text;
        QPointer<QWidget> parent = nullptr;           // the window it was shown over
        std::optional<DefaultAnswer> default_answer;  // questions only
        QStringList choices;                          // a question of several answers
        int default_choice = -1;
    };

    QList<Box> boxes;
    QQueue<bool> answers;                   // for ask_yes_no; empty means "no"
    QQueue<int> choices;                    // for ask_choice; empty means the last (cancel)
    QQueue<std::optional<QString>> files;   // for open_file; empty means cancelled
    QStringList open_filters;               // the filter each open_file was given
    QQueue<std::optional<QString>> colors;  // for choose_color; empty means cancelled
    QQueue<std::optional<QString>> saves;   // for save_file; empty means cancelled
    QStringList opened;                     // paths given to open_with_desktop
    bool desktop_opens = true;              // what open_with_desktop answers
    // What move_to_trash does: Trashed moves the entry into `trash_folder`
    // (the entry keeps its name), NoTrash and Failed leave it in place.
    TrashResult trash = TrashResult::Trashed;
    QTemporaryDir trash_dir;
    QString trash_folder = trash_dir.path();
    QStringList trashed;  // paths given to move_to_trash
    struct Notification {
        QString summary;
        QStringList lines;
    };
    QList<Notification> notifications;  // every show_notification, in order
    // Runs for each notification after it is recorded (a test hands it to a bus).
    std::function<void(const Notification&)> on_notification;
    QDateTime clock = QDateTime(QDate(2025, 3, 5), QTime(14, 30, 0));
    // Runs while a box or a question is "open", i.e. before it returns.
    std::function<void(const Box&)> on_box;

    void message_box(QWidget* parent, BoxKind kind, const QString& title, const QString& text) override;
    bool ask_yes_no(QWidget* parent, const QString& title, const QString& text,
                    DefaultAnswer default_answer) override;
    int ask_choice(QWidget* parent, const QString& title, const QString& text, const QStringList& choices,
                   int default_choice) override;
    std::optional<QString> open_file(QWidget* parent, const QString& title, const QString& filter) override;
    std::optional<QString> choose_color(QWidget* parent, const QString& initial) override;
    std::optional<QString> save_file(QWidget* parent, const QString& title, const QString& suggested,
                                     const QString& filter) override;
    bool open_with_desktop(const QString& path) override;
    TrashResult move_to_trash(const QString& path) override;
    void show_notification(const QString& summary, const QStringList& lines) override;
    QDateTime now() const override { return clock; }
    // The screen's area for windows, as a test sets it; a large desktop by default.
    QRect screen_area = QRect(0, 0, 1920, 1080);
    QRect available_area(const QWidget&) const override { return screen_area; }
};
