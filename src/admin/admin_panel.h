// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>

#include "context/screen_traits.h"

class ActivityReview;
class Backups;
class GradeEntryWindow;
class ScreenContext;

// The administration panel: every account with its actions, the whole data
// folder's backup, and the administrator's sign-out. It lists the accounts as
// users.json holds them at each build.
class AdminPanel : public QObject {
public:
    static const ScreenTraits traits;

    AdminPanel(ScreenContext& context, Backups& backups, ActivityReview& activity,
               GradeEntryWindow& grade_entry)
        : context_(context), backups_(backups), activity_(activity), grade_entry_(grade_entry) {}

    void show_admin_panel();
    void admin_delete_user(const QString& username);
    void admin_ban_user(const QString& username);
    void admin_unban_user(const QString& username);
    void admin_view_files(const QString& username);

private:
    // The whole data folder as one archive, each data file read under its lock.
    void admin_full_backup();

    ScreenContext& context_;
    Backups& backups_;
    ActivityReview& activity_;
    GradeEntryWindow& grade_entry_;
};
