// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

class QDBusConnection;

// Hands a notification to the desktop's notification service on `bus`
// (org.freedesktop.Notifications) without waiting for it: the call returns at
// once, and where no service answers, or there is no bus, nothing is shown
// and nothing fails. The body's lines are plain text: where the service reads
// markup in bodies, they are escaped first.
void send_desktop_notification(const QDBusConnection& bus, const QString& summary, const QStringList& lines);
