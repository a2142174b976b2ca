// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A platform for benchmarks whose file-open dialog needs no hand.
#include <QString>
#include <optional>

#include "ui/platform.h"
#include "ui/qt_platform.h"

// The desktop's dialogs as usual, except that the file-open dialog picks `picked`.
class PickingPlatform final : public Platform {
public:
    // Set this before triggering an import; it is read afresh at each call, so one assignment
    // serves every iteration, as in BM_ImportOneSmallFile, and a later change takes effect at the
    // next pick.
    QString picked;

    void message_box(QWidget* parent, BoxKind kind, const QString& title, const QString& text) override {
        qt_.message_box(parent, kind, title, text);
    }
    bool ask_yes_no(QWidget* parent, const QString& title, const QString& text,
                    DefaultAnswer default_answer) override {
        return qt_.ask_yes_no(parent, title, text, default_answer);
    }
    int ask_choice(QWidget* parent, const QString& title, const QString& text, const QStringList& choices,
                   int default_choice) override {
        return qt_.ask_choice(parent, title, text, choices, default_choice);
    }
    // Returns at once without showing anything, and ignores parent, title and filter. The optional
    // always holds a value, so a cancelled dialog cannot be simulated: a `picked` left unset comes
    // back as an empty string, not as nullopt.
    std::optional<QString> open_file(QWidget*, const QString&, const QString&) override { return picked; }
    // Unlike opening, saving still goes to `qt_`, so `picked` has no effect here.
    std::optional<QString> save_file(QWidget* parent, const QString& title, const QString& suggested,
                                     const QString& filter) override {
        return qt_.save_file(parent, title, suggested, filter);
    }
    std::optional<QString> choose_color(QWidget* parent, const QString& initial) override {
        return qt_.choose_color(parent, initial);
    }
    bool open_with_desktop(const QString& path) override { return qt_.open_with_desktop(path); }
    TrashResult move_to_trash(const QString& path) override { return qt_.move_to_trash(path); }
    void show_notification(const QString& summary, const QStringList& lines) override {
        qt_.show_notification(summary, lines);
    }
    QDateTime now() const override { return qt_.now(); }
    QRect available_area(const QWidget& window) const override { return qt_.available_area(window); }

private:
    // Held by value, so it lives exactly as long as this object; the benchmarks declare the
    // platform before the window that takes it by reference, so it is destroyed after it.
    QtPlatform qt_;
};
