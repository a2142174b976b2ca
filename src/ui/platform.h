// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDateTime>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// Everything a test cannot click or must control: standard dialogs, the
// desktop shell and the clock. The application passes QtPlatform; tests pass
// a scripted one that answers and records.
class Platform {
public:
    enum class BoxKind { Information, Warning, Error };

    virtual ~Platform() = default;

    // Modal; returns when the user has closed the box.
    virtual void message_box(QWidget* parent, BoxKind kind, const QString& title, const QString& text) = 0;
    // Which answer Return gives before the user picks one. A question whose
    // "yes" destroys something defaults to No.
    enum class DefaultAnswer { Yes, No };
    virtual bool ask_yes_no(QWidget* parent, const QString& title, const QString& text,
                            DefaultAnswer default_answer) = 0;
    // A question whose answers are `choices`, the texts of its buttons from
    // left to right: the index of the one picked. Return gives
    // `default_choice`; Escape or closing the box gives the last, which is
    // therefore the answer that changes nothing ("Annuler").
    virtual int ask_choice(QWidget* parent, const QString& title, const QString& text,
                           const QStringList& choices, int default_choice) = 0;
    // A file to read, or nothing when cancelled; `filter` as for save_file, or
    // empty for every file.
    virtual std::optional<QString> open_file(QWidget* parent, const QString& title,
                                             const QString& filter) = 0;
    // A path to write to, or nothing when cancelled; `suggested` is the
    // proposed file name, `filter` a dialog filter such as "iCalendar (*.ics)".
    virtual std::optional<QString> save_file(QWidget* parent, const QString& title, const QString& suggested,
                                             const QString& filter) = 0;
    // A colour text #rrggbb, or nothing when cancelled.
    virtual std::optional<QString> choose_color(QWidget* parent, const QString& initial) = 0;
    virtual bool open_with_desktop(const QString& path) = 0;
    enum class TrashResult { Trashed, NoTrash, Failed };
    // Moves a file or folder to the desktop's trash. NoTrash: the system has
    // none (the caller may then remove it for good); Failed: nothing moved.
    virtual TrashResult move_to_trash(const QString& path) = 0;
    // A desktop notification of `summary` and its body's lines, handed over
    // without waiting; where the desktop has no notification service, nothing
    // is shown and nothing fails.
    virtual void show_notification(const QString& summary, const QStringList& lines) = 0;
    // Local time.
    virtual QDateTime now() const = 0;
    // The part of the screen showing `window` that windows may take (the
    // desktop's panels left out), in the toolkit's pixels: already divided by
    // the scale factor.
    virtual QRect available_area(const QWidget& window) const = 0;

    void information(QWidget* parent, const QString& title, const QString& text) {
        message_box(parent, BoxKind::Information, title, text);
    }
    void warning(QWidget* parent, const QString& title, const QString& text) {
        message_box(parent, BoxKind::Warning, title, text);
    }
    void error(QWidget* parent, const QString& title, const QString& text) {
        message_box(parent, BoxKind::Error, title, text);
    }
};
