// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <sys/stat.h>

#include "app/plumora.h"
#include "pupil_fixture.h"
#include "scripted_platform.h"
#include "test_home.h"
#include "widgets.h"

namespace {

const QByteArray one_tile = R"([{"name": "Maths", "color": "#008a00", "r": 1, "c": 0, "w": 1, "h": 1}])";

}  // namespace

// A named pipe where a data file should be: every screen that reads it says so
// in a box and goes on; none waits for a writer that never comes.
class OddDataFilesTest : public QObject {
    Q_OBJECT

private slots:
    void a_pipe_in_place_of_a_data_file_is_refused_with_a_box_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("button");  // clicked on the dashboard; none: sign-in reads it
        QTest::addColumn<bool>("dashboard");  // whether the pupil reaches the dashboard
        QTest::addColumn<QString>("box");     // a part of the box's text; none: no box
        QTest::newRow("config.json") << "user_lea/config.json"
                                     << "" << false << "« config.json »";
        QTest::newRow("notes.json") << "user_lea/notes.json"
                                    << "" << false << "« notes.json »";
        QTest::newRow("agenda.json") << "user_lea/agenda.json"
                                     << "dashboard.agenda" << true << "« agenda.json » du dossier";
        QTest::newRow("messages.json") << "messages.json"
                                       << "dashboard.chat" << true << "« messages.json » du dossier";
        // The log only serves the administrator's review: the pupil is not stopped over it.
        QTest::newRow("activity.json") << "user_lea/activity.json"
                                       << "dashboard.agenda" << true << "";
    }

    void a_pipe_in_place_of_a_data_file_is_refused_with_a_box() {
        QFETCH(QString, file);
        QFETCH(QString, button);
        QFETCH(bool, dashboard);
        QFETCH(QString, box);
        TestHome home;
        home.write("users.json", one_pupil("lea", "pw", true));
        home.write("user_lea/config.json", one_tile);
        std::filesystem::remove(home.data() / file.toStdString());
        QCOMPARE(::mkfifo((home.data() / file.toStdString()).c_str(), 0600), 0);
        ScriptedPlatform platform;
        Plumora w(platform);
        sign_in(w, "lea", "pw");
        QCOMPARE(w.findChild<QLabel*>("dashboard.title") != nullptr, dashboard);
        if (!button.isEmpty())
            QTest::mouseClick(widget<QPushButton>(w, button.toUtf8().constData()), Qt::LeftButton);
        if (box.isEmpty()) {
            QVERIFY(platform.boxes.isEmpty());
        } else {
            QCOMPARE(platform.boxes.size(), 1);
            QCOMPARE(platform.boxes[0].kind, Platform::BoxKind::Error);
            QVERIFY2(platform.boxes[0].text.contains(box), qPrintable(platform.boxes[0].text));
            QVERIFY2(platform.boxes[0].text.contains("fichier ordinaire"),
                     qPrintable(platform.boxes[0].text));
        }
        struct stat info {};
        QCOMPARE(::lstat((home.data() / file.toStdString()).c_str(), &info), 0);
        QVERIFY(S_ISFIFO(info.st_mode));
    }

    void a_pipe_in_place_of_the_settings_stops_the_start_with_a_box() {
        TestHome home;
        home.write("users.json", "{}");
        QCOMPARE(::mkfifo((home.data() / "settings.json").c_str(), 0600), 0);
        ScriptedPlatform platform;
        Plumora w(platform);
        QVERIFY(!w.started());
        QCOMPARE(platform.boxes.size(), 1);
        QVERIFY(platform.boxes[0].text.contains("« settings.json »"));
    }
};

QTEST_MAIN(OddDataFilesTest)
#include "odd_data_files_test.moc"
