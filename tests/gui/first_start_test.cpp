// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <sys/stat.h>

// Starts the real program on an empty home folder and checks what the first
// start leaves on disk.
class FirstStartTest : public QObject {
    Q_OBJECT

private slots:
    void first_start_creates_the_data_folder_and_its_two_files() {
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess program;
        program.setProcessEnvironment(env);
        // The most open umask a session can hand down: the modes must not depend on it.
        const mode_t saved_mask = ::umask(0);
        program.start(PLUMORA_EXE, {});
        ::umask(saved_mask);
        QVERIFY(program.waitForStarted());

        const QString data = home.path() + "/Documents/Plumora/";
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(data + "users.json"), 20000);
        QTest::qWait(300);  // the program keeps running: it must not write anything more
        QCOMPARE(program.state(), QProcess::Running);
        program.kill();
        program.waitForFinished();

        QFile settings(data + "settings.json"), users(data + "users.json");
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(users.open(QIODevice::ReadOnly));
        QCOMPARE(settings.readAll(), QByteArray("{\n  \"language\": \"Fran\xC3\xA7"
                                                "ais\",\n  \"remember_me\": false,\n"
                                                "  \"saved_user\": null\n}"));
        QCOMPARE(users.readAll(), QByteArray("{}"));
        QCOMPARE(QDir(data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList({"settings.json", "users.json"}));
        // The files hold password hashes: no other user of the computer may read them.
        const auto mode = [&](const char* entry) {
            return std::filesystem::status((data + entry).toStdString()).permissions();
        };
        QCOMPARE(mode(""), std::filesystem::perms(0700));
        QCOMPARE(mode(".."), std::filesystem::perms(0700));
        QCOMPARE(mode("settings.json"), std::filesystem::perms(0600));
        QCOMPARE(mode("users.json"), std::filesystem::perms(0600));
    }
};

QTEST_MAIN(FirstStartTest)
#include "first_start_test.moc"
