// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/desktop_notification.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {

// Sends a notification in two asynchronous steps over D-Bus. The service is first asked for its
// capabilities; the handler of that answer then writes the body to suit and sends Notify. The
// texts and the connection are captured by value, since the caller has long returned by then.
const QString service = "org.freedesktop.Notifications";
const QString object_path = "/org/freedesktop/Notifications";

QDBusMessage notification_call(const QString& method) {
    return QDBusMessage::createMethodCall(service, object_path, service, method);
}

}  // namespace

void send_desktop_notification(const QDBusConnection& bus, const QString& summary, const QStringList& lines) {
    if (!bus.isConnected()) return;
    // Whether the body may hold markup decides how a pupil's "<" or "&" must
    // be written so that it shows as typed.
    auto* asked = new QDBusPendingCallWatcher(bus.asyncCall(notification_call("GetCapabilities")));
    QObject::connect(
        asked, &QDBusPendingCallWatcher::finished, asked,
        [bus, summary, lines](QDBusPendingCallWatcher* answer) {
            // The watcher is still emitting its signal here, so it is deleted later, from the
            // event loop.
            answer->deleteLater();
            const QDBusPendingReply<QStringList> capabilities = *answer;
            if (capabilities.isError()) return;  // no service: nothing to show
            const QString body = lines.join('\n');
            QDBusMessage notify = notification_call("Notify");
            // Notify checks the argument types, hence the explicit uint and int: 0 replaces no
            // earlier notification, -1 leaves the duration to the service.
            notify << QString("Plumora") << uint(0) << QString("plumora") << summary
                   << (capabilities.value().contains("body-markup") ? body.toHtmlEscaped() : body)
                   << QStringList() << QVariantMap{{"desktop-entry", QString("plumora")}} << int(-1);
            QDBusConnection(bus).send(notify);
        });
}
