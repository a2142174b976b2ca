// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

#include "context/screen_traits.h"
#include "workspace/rules/reminders.h"

class ScreenContext;

// The dashboard: the pupil's tiles, the sidebar of tools, the administrator's
// unread message, and once a day a reminder of the tasks due soon.
class Dashboard : public QObject {
public:
    static const ScreenTraits traits;
    static const TextRows texts;

    // A sidebar button: the entry its screen declares, and what opens that screen.
    struct Tool {
        const SidebarEntry& entry;
        std::function<void()> open;
    };
    Dashboard(ScreenContext& context, std::vector<Tool> tools)
        : context_(context), tools_(std::move(tools)) {}

    void show_dashboard();
    void check_admin_popup();
    void close_popup();

private:
    // The first dashboard of the day with tasks not done due today or
    // tomorrow sends the current pupil one desktop notification of them;
    // `reminded_days_` keeps it to once per pupil and day in this copy.
    void remind_due_tasks();

    ScreenContext& context_;
    std::vector<Tool> tools_;
    QPointer<QDialog> admin_notice_;  // while it is open
    plumora::agenda::RemindedDays reminded_days_;
};
