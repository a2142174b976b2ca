// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>

class QWidget;
class ScreenContext;

// A pupil's last 30 days of visits, and the private message the dashboard
// shows the pupil until it is confirmed.
class ActivityReview : public QObject {
public:
    explicit ActivityReview(ScreenContext& context) : context_(context) {}

    void admin_view_activity(const QString& username);
    // Sends what that review window's text box holds to `username`.
    void send_popup(QWidget* review, const QString& username);

private:
    ScreenContext& context_;
};
