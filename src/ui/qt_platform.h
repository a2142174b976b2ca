// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include "ui/platform.h"

class QtPlatform final : public Platform {
public:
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
    QDateTime now() const override;
    QRect available_area(const QWidget& window) const override;

private:
    // Where the next file-open dialog starts: the folder of the last file
    // picked, at first the home folder (never the folder Plumora was started from).
    QString open_folder_;
};
