// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>

class QWidget;
class ScreenContext;

// The administrator's grade for a pupil, appended to the pupil's notes.json.
class GradeEntryWindow : public QObject {
public:
    explicit GradeEntryWindow(ScreenContext& context) : context_(context) {}

    void admin_add_note(const QString& username);
    // Saves what that entry window's fields hold as a grade of `username`.
    void save_admin_note(QWidget* entry_window, const QString& username);

private:
    ScreenContext& context_;
};
