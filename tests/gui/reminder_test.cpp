// SPDX-License-Identifier: GPL-3.0-or-later
#include <QComboBox>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantMap>

#include "app/plumora.h"
#include "desktop/desktop_notification.h"
#include "pupil_fixture.h"
#include "scripted_platform.h"
#include "test_home.h"
#include "widgets.h"

namespace {

const QString notifications = "org.freedesktop.Notifications";
const QString notifications_path = "/org/freedesktop/Notifications";

// A session bus of the test's own: nothing on it but what the test puts there,
// and no service started on demand.
class PrivateBus {
public:
    PrivateBus() {
        const QString config = dir_.filePath("bus.conf");
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly)) return;
        // The default policy has to allow sending, receiving and owning names: a bus with no such
        // rules refuses them, and the test service could not take its name. The socket is created
        // inside the temporary folder, so it goes away with it.
        file.write(QString("<busconfig>\n"
                           "  <type>session</type>\n"
                           "  <listen>unix:dir=%1</listen>\n"
                           "  <auth>EXTERNAL</auth>\n"
                           "  <policy context=\"default\">\n"
                           "    <allow send_destination=\"*\"/>\n"
                           "    <allow receive_sender=\"*\"/>\n"
                           "    <allow own=\"*\"/>\n"
                           "  </policy>\n"
                           "</busconfig>\n")
                       .arg(dir_.path())
                       .toUtf8());
        // Closing flushes the buffered text; the daemon must find the whole configuration when it
        // starts.
        file.close();
        // --nofork keeps the daemon as this QProcess's own child, so terminate() reaches it.
        // --print-address=1 writes the address to standard output, where the loop below reads it.
        daemon_.start("dbus-daemon", {"--config-file=" + config, "--nofork", "--print-address=1"});
        if (!daemon_.waitForStarted()) return;
        // Blocks until the first line arrives, and gives up when waiting times out or the daemon
        // exits. Any failure in this constructor leaves address_ empty, which initTestCase
        // reports.
        while (address_.isEmpty() && daemon_.waitForReadyRead())
            address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    // Waits for the daemon to end before the members go, so that its socket folder is not removed
    // under it.
    ~PrivateBus() {
        daemon_.terminate();
        daemon_.waitForFinished();
    }
    QString address() const { return address_; }

private:
    // Declared before daemon_ and so destroyed after it.
    QTemporaryDir dir_;
    QProcess daemon_;
    QString address_;
};

// The desktop's notification service as the test plays it: it records what it is sent.
class NotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Received {
        QString app_name, summary, body;
    };
    // Tests change this before anything is sent, to play a desktop that reads bodies as markup.
    QStringList capabilities{"body"};
    QList<Received> received;

public slots:
    QStringList GetCapabilities() { return capabilities; }
    // The slot's name and parameter types form the D-Bus method, with signature susssasa{sv}i.
    // Changing a type, even of an unnamed parameter, would stop calls from matching it.
    uint Notify(const QString& app_name, uint, const QString&, const QString& summary, const QString& body,
                const QStringList&, const QVariantMap&, int) {
        received.append({app_name, summary, body});
        // The size is taken after the append, so the first id is 1 and 0, which is not a valid
        // notification id, is never returned.
        return uint(received.size());
    }
};

// One connection to the bus under its own name, closed with it.
class Connection {
public:
    // Qt keeps connections by name for the whole process: a name already in use would give back
    // the existing connection instead of opening a second one.
    Connection(const QString& address, const QString& name)
        : name_(name), bus_(QDBusConnection::connectToBus(address, name)) {}
    ~Connection() { QDBusConnection::disconnectFromBus(name_); }
    QDBusConnection& bus() { return bus_; }

    // The object is registered before the service name, so whoever sees the name on the bus finds
    // the object there. False if either step fails, for instance when another connection still
    // owns the name.
    bool serve(NotificationService& service) {
        return bus_.registerObject(notifications_path, &service, QDBusConnection::ExportAllSlots) &&
               bus_.registerService(notifications);
    }

    // Returns once the bus has answered a call sent after everything this
    // connection sent before: the bus's answers to those have arrived too.
    void round_trip() {
        // The call goes to the bus daemon itself, so it is answered even when no notification
        // service exists.
        const QDBusPendingCall ping = bus_.asyncCall(QDBusMessage::createMethodCall(
            "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "GetId"));
        // A timeout here records a failure but returns only from round_trip; the calling test
        // carries on.
        QTRY_VERIFY(ping.isFinished());
        QCoreApplication::processEvents();
    }

private:
    QString name_;
    QDBusConnection bus_;
};

// The texts are inserted without JSON escaping, so they must hold no quote or backslash. The
// "done" key is written only when true: ("06/03/2025", "Arts", "Dessin") gives {"date":
// "06/03/2025", "subject": "Arts", "task": "Dessin"}.
QByteArray task_json(const char* date, const char* subject, const char* task, bool done = false) {
    return QString(R"({"date": "%1", "subject": "%2", "task": "%3"%4})")
        .arg(date, subject, task, done ? R"(, "done": true)" : "")
        .toUtf8();
}

// Léa's data folder with `agenda` as her agenda.json; the scripted clock says 05/03/2025.
void write_pupil(const TestHome& home, const QByteArray& agenda) {
    home.write("users.json", one_pupil("lea", "pw", true));
    home.write("user_lea/agenda.json", agenda);
}

// Must start on the dashboard, and ends by bringing it up again, which is the moment a reminder
// may be sent.
void to_agenda_and_back(Plumora& w) {
    QTest::mouseClick(widget<QPushButton>(w, "dashboard.agenda"), Qt::LeftButton);
    QTest::mouseClick(widget<QPushButton>(w, "agenda.back"), Qt::LeftButton);
}

}  // namespace

class ReminderTest : public QObject {
    Q_OBJECT

    PrivateBus bus_;
    int connections_ = 0;

    // Counts up across all the tests, giving reminder-test-1, reminder-test-2 and so on, so no two
    // connections share a name.
    QString connection_name() { return QString("reminder-test-%1").arg(++connections_); }

private slots:
    // When this fails, Qt Test runs none of the test functions.
    void initTestCase() { QVERIFY2(!bus_.address().isEmpty(), "dbus-daemon did not start"); }

    void the_first_dashboard_of_the_day_sends_one_notification() {
        Connection service_side(bus_.address(), connection_name()),
            app_side(bus_.address(), connection_name());
        NotificationService service;
        QVERIFY(service_side.serve(service));

        TestHome home;
        // Out of date order on purpose of the check: with today at 05/03, 07/03 is too far ahead,
        // 5/3 is today without its zeros but done, and 04/03 is past. That leaves Exercice 3 for
        // today and Dessin for tomorrow, today first.
        write_pupil(home, "[" + task_json("07/03/2025", "Maths", "Contrôle") + "," +
                              task_json("06/03/2025", "Arts", "Dessin") + "," +
                              task_json("5/3/2025", "Maths", "Lecture", true) + "," +
                              task_json("04/03/2025", "Maths", "Hier") + "," +
                              task_json("05/03/2025", "Maths", "Exercice 3") + "]");
        ScriptedPlatform platform;
        platform.on_notification = [&](const ScriptedPlatform::Notification& n) {
            send_desktop_notification(app_side.bus(), n.summary, n.lines);
        };
        Plumora w(platform);
        sign_in(w, "lea", "pw");
        QVERIFY(w.findChild<QPushButton*>("dashboard.agenda"));
        // The service lives in this same thread, so its slot can run only while the test processes
        // events.
        QTRY_COMPARE(service.received.size(), 1);
        QCOMPARE(service.received[0].app_name, QString("Plumora"));
        QCOMPARE(service.received[0].summary, QString("Plumora — à faire"));
        QCOMPARE(service.received[0].body,
                 QString("Aujourd'hui : Maths : Exercice 3\nDemain : Arts : Dessin"));

        // Later dashboards of the day, a sign-out and a sign-in again: no more.
        to_agenda_and_back(w);
        w.logout();
        sign_in(w, "lea", "pw");
        QVERIFY(w.findChild<QPushButton*>("dashboard.agenda"));
        // Counted on the platform, which is called directly, so there is no need to wait to see
        // that nothing more comes over the bus.
        QCOMPARE(platform.notifications.size(), 1);

        // The next day's first dashboard has the next day's tasks.
        platform.clock = platform.clock.addDays(1);
        to_agenda_and_back(w);
        QCOMPARE(platform.notifications.size(), 2);
        QTRY_COMPARE(service.received.size(), 2);
        // With the clock at 06/03, Dessin moves from tomorrow to today and Contrôle, due 07/03,
        // comes into range.
        QCOMPARE(service.received[1].body, QString("Aujourd'hui : Arts : Dessin\nDemain : Maths : Contrôle"));
        QVERIFY(platform.boxes.isEmpty());
    }

    // The first dashboard had nothing due: a task added later for tomorrow
    // still brings the day's reminder at the next dashboard, once.
    void a_task_added_after_an_empty_first_dashboard_is_still_reminded() {
        TestHome home;
        // Fifteen days ahead: the agenda is not empty, yet nothing falls today or tomorrow.
        write_pupil(home, "[" + task_json("20/03/2025", "Maths", "Plus tard") + "]");
        ScriptedPlatform platform;
        Plumora w(platform);
        sign_in(w, "lea", "pw");
        QVERIFY(w.findChild<QPushButton*>("dashboard.agenda"));
        QVERIFY(platform.notifications.isEmpty());

        QTest::mouseClick(widget<QPushButton>(w, "dashboard.agenda"), Qt::LeftButton);
        QTest::mouseClick(widget<QPushButton>(w, "agenda.add"), Qt::LeftButton);
        QWidget* add = widget<QWidget>(w, "agenda.add_window");
        widget<QLineEdit>(*add, "agenda.add.date")->setText("06/03/2025");
        widget<QLineEdit>(*add, "agenda.add.task")->setText("Exposé");
        // The form's preselected subject is kept and read back, so the expected line does not
        // depend on which one comes first.
        const QString subject = widget<QComboBox>(*add, "agenda.add.subject")->currentText();
        QTest::mouseClick(widget<QPushButton>(*add, "agenda.add.save"), Qt::LeftButton);
        QTest::mouseClick(widget<QPushButton>(w, "agenda.back"), Qt::LeftButton);
        QCOMPARE(platform.notifications.size(), 1);
        QCOMPARE(platform.notifications[0].lines, QStringList({"Demain : " + subject + " : Exposé"}));

        to_agenda_and_back(w);
        QCOMPARE(platform.notifications.size(), 1);
    }

    // A service announcing body-markup would take <b> for a tag, so <, > and & must reach it as
    // entities. One without it would show the entities literally, so it must get the text
    // unchanged.
    void a_pupil_s_text_reaches_the_notification_as_typed_data() {
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<QString>("body");
        QTest::newRow("plain bodies") << QStringList{"body"} << QString("Aujourd'hui : Maths : <b>5 & 6</b>");
        QTest::newRow("bodies read as markup")
            << QStringList{"body", "body-markup"}
            << QString("Aujourd'hui : Maths : &lt;b&gt;5 &amp; 6&lt;/b&gt;");
    }
    void a_pupil_s_text_reaches_the_notification_as_typed() {
        QFETCH(QStringList, capabilities);
        QFETCH(QString, body);
        Connection service_side(bus_.address(), connection_name()),
            app_side(bus_.address(), connection_name());
        NotificationService service;
        service.capabilities = capabilities;
        QVERIFY(service_side.serve(service));
        send_desktop_notification(app_side.bus(), "Plumora — à faire",
                                  {"Aujourd'hui : Maths : <b>5 & 6</b>"});
        QTRY_COMPARE(service.received.size(), 1);
        QCOMPARE(service.received[0].body, body);
    }

    void without_a_notification_service_nothing_is_shown_data() {
        QTest::addColumn<bool>("on_a_bus");
        QTest::newRow("no service on the bus") << true;
        QTest::newRow("no bus at all") << false;
    }
    void without_a_notification_service_nothing_is_shown() {
        QFETCH(bool, on_a_bus);
        Connection app_side(on_a_bus ? bus_.address() : "unix:path=/nonexistent/plumora-bus",
                            connection_name());
        // Confirms that each row set up the situation it names before anything is concluded from
        // it.
        QCOMPARE(app_side.bus().isConnected(), on_a_bus);
        TestHome home;
        write_pupil(home, "[" + task_json("05/03/2025", "Maths", "Exercice 3") + "]");
        ScriptedPlatform platform;
        platform.on_notification = [&](const ScriptedPlatform::Notification& n) {
            send_desktop_notification(app_side.bus(), n.summary, n.lines);
        };
        Plumora w(platform);
        sign_in(w, "lea", "pw");
        // The program asks for the notification in both rows; it is lost only in the sending.
        QCOMPARE(platform.notifications.size(), 1);
        QVERIFY(w.findChild<QPushButton*>("dashboard.agenda"));
        if (!on_a_bus) {
            QVERIFY(platform.boxes.isEmpty());
            return;
        }
        // The bus has answered that no one serves the call; a service that
        // comes later is sent nothing.
        app_side.round_trip();
        Connection service_side(bus_.address(), connection_name());
        NotificationService service;
        QVERIFY(service_side.serve(service));
        // Gives a message sent late the time to arrive, so that the empty list below means
        // something.
        app_side.round_trip();
        QVERIFY(service.received.isEmpty());
        QVERIFY(platform.boxes.isEmpty());
        to_agenda_and_back(w);
        QVERIFY(w.findChild<QPushButton*>("dashboard.agenda"));
    }
};

QTEST_MAIN(ReminderTest)
#include "reminder_test.moc"
