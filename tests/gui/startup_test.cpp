// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <csignal>
#include <fstream>
#include <sys/resource.h>

#include "app/plumora.h"
#include "context/data_files.h"
#include "scripted_platform.h"
#include "store/passwords.h"
#include "test_home.h"
#include "widgets.h"

using namespace plumora;

namespace {

// Checks what the window does while it is being constructed: resume a remembered pupil, fall back
// to the sign-in screen, or refuse to start when its files are damaged or cannot be written. A
// test prepares the files in its TestHome first, since building Plumora is usually the action
// under test. The outcome is then read from started(), current_user, the screen's widgets, the
// recorded boxes and the files. Later tests go on to use the finished window, to change screens or
// make a save fail.
QByteArray account(const QString& extra = {}) {
    // The optional extra goes right after tutorial_done, so it must bring its own leading comma.
    return QString(R"({"lea": {"password_hash": "%1", "birth_year": 2008, "tutorial_done": false%2}})")
        .arg(QString::fromStdString(*hash_password("pw")), extra)
        .toUtf8();
}

bool on_sign_in_screen(Plumora& w) { return w.findChild<QLineEdit*>("login.user") != nullptr; }
// The account of these tests has not finished its tutorial: a resumption
// must still land here, not on the tutorial.
bool on_dashboard(Plumora& w) { return w.findChild<QLabel*>("dashboard.title") != nullptr; }

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void a_remembered_pupil_resumes_on_the_dashboard_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<bool>("resumed");
        QTest::newRow("true") << QByteArray(R"({"remember_me": true, "saved_user": "lea"})") << true;
        // remember_me is judged by truthiness: 1 counts as on, and 0 in the next row as off.
        QTest::newRow("any truthy value") << QByteArray(R"({"remember_me": 1, "saved_user": "lea"})") << true;
        QTest::newRow("remember off") << QByteArray(R"({"remember_me": 0, "saved_user": "lea"})") << false;
        QTest::newRow("no saved user") << QByteArray(R"({"remember_me": true, "saved_user": null})") << false;
        // users.json holds only "lea", so "bob" cannot be resumed. This leads to the sign-in
        // screen without a box.
        QTest::newRow("account gone") << QByteArray(R"({"remember_me": true, "saved_user": "bob"})") << false;
    }
    void a_remembered_pupil_resumes_on_the_dashboard() {
        QFETCH(QByteArray, settings);
        QFETCH(bool, resumed);
        TestHome home;
        home.write("users.json", account());
        home.write("settings.json", settings);
        ScriptedPlatform platform;
        Plumora w(platform);
        QVERIFY(platform.boxes.isEmpty());
        QCOMPARE(bool(w.current_user), resumed);
        QCOMPARE(on_dashboard(w), resumed);
        QCOMPARE(on_sign_in_screen(w), !resumed);
        QCOMPARE(home.read("settings.json"), settings);  // resumption never rewrites it
    }

    void a_remembered_pupil_under_a_running_ban_sees_the_box_then_sign_in() {
        TestHome home;
        // Ends one microsecond after 14:30:00, and the ban must still be running. The sign-in
        // tests treat an end of exactly 14:30:00 as over, so fractions of a second count in the
        // comparison although the box shows only minutes.
        home.write("users.json", account(R"(, "banned_until": "2025-03-05T14:30:00.000001")"));
        home.write("settings.json", R"({"remember_me": true, "saved_user": "lea"})");
        ScriptedPlatform platform;
        Plumora w(platform);
        QCOMPARE(platform.boxes.size(), 1);
        QCOMPARE(platform.boxes[0].title, QString("Compte suspendu"));
        // The record has no ban_reason, so the box falls back to "Raison inconnue".
        QCOMPARE(platform.boxes[0].text,
                 QString("Ce compte est banni jusqu'au :\n05/03/2025 à 14:30\n\nRaison: Raison inconnue"));
        QVERIFY(on_sign_in_screen(w));
        // Only the tick is cleared and the name stays, unlike signing out, which sets saved_user
        // to null. The next start will therefore not raise the box again.
        QCOMPARE(home.read("settings.json"),
                 QByteArray("{\n  \"remember_me\": false,\n  \"saved_user\": \"lea\"\n}"));
    }

    void a_remembered_pupil_whose_ban_ended_resumes_and_loses_the_ban() {
        TestHome home;
        home.write("users.json", account(R"(, "banned_until": "2025-03-01T00:00:00", "ban_reason": "r")"));
        home.write("settings.json", R"({"remember_me": true, "saved_user": "lea"})");
        ScriptedPlatform platform;
        Plumora w(platform);
        QVERIFY(platform.boxes.isEmpty());
        QCOMPARE(w.current_user, std::optional<QString>("lea"));
        QVERIFY(on_dashboard(w));
        // The ended ban is removed from the file on resumption too, without a password being
        // typed.
        QVERIFY(!home.read("users.json").contains("banned_until"));
        QVERIFY(!home.read("users.json").contains("ban_reason"));
    }

    void a_remembered_locked_pupil_gets_the_locked_screen() {
        TestHome home;
        home.write("users.json", account(R"(, "app_banned": true)"));
        home.write("settings.json", R"({"remember_me": true, "saved_user": "lea"})");
        ScriptedPlatform platform;
        Plumora w(platform);
        QVERIFY(!w.current_user);
        QVERIFY(w.findChild<QPushButton*>("locked.back"));
        // The locked screen keeps the size of the sign-in window, and does not take the
        // dashboard's.
        QCOMPARE(w.size(), QSize(450, 600));
    }

    void an_unknown_language_means_french_and_the_file_stays() {
        TestHome home;
        home.write("settings.json", R"({"language": "Klingon"})");
        ScriptedPlatform platform;
        Plumora w(platform);
        QCOMPARE(w.current_lang, QString("Français"));
        QCOMPARE(widget<QPushButton>(w, "login.submit")->text(), QString("Connexion"));
        // French is used only in memory. The unknown name is kept and no missing members are
        // added.
        QCOMPARE(home.read("settings.json"), QByteArray(R"({"language": "Klingon"})"));
    }

    void a_damaged_start_file_stops_the_program_without_writing_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("settings not JSON") << "settings.json" << QByteArray("{\"language\": ");
        // Valid JSON of the wrong kind, so parsing alone is not enough to accept a file.
        QTest::newRow("settings not an object") << "settings.json" << QByteArray("[]");
        QTest::newRow("settings language not text") << "settings.json" << QByteArray(R"({"language": 3})");
        QTest::newRow("users not JSON") << "users.json" << QByteArray("nope");
        QTest::newRow("users record not an object") << "users.json" << QByteArray(R"({"lea": "pw"})");
        QTest::newRow("users hash not text")
            << "users.json" << QByteArray(R"({"lea": {"password_hash": 5}})");
        // 600 opening and 600 closing brackets balance, so the text is well formed despite its
        // depth.
        QTest::newRow("users nested too deep")
            << "users.json"
            << "{\"lea\": " + QByteArray(600, '[') + QByteArray(600, ']') + "}";
        // Valid JSON, but past the 64 MB the reader accepts.
        QByteArray huge(64 << 20, ' ');
        // Turns the block of spaces into an empty object: the first byte becomes the opening brace
        // and the closing one is appended. That makes 67108864 + 1 bytes, a single byte past the
        // limit.
        huge.front() = '{';
        huge.append('}');
        QTest::newRow("users too big") << "users.json" << huge;
    }
    void a_damaged_start_file_stops_the_program_without_writing() {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        TestHome home;
        home.write(file.toStdString(), content);
        ScriptedPlatform platform;
        Plumora w(platform);
        QVERIFY(!w.started());
        QCOMPARE(platform.boxes.size(), 1);
        QCOMPARE(platform.boxes[0].kind, Platform::BoxKind::Error);
        QVERIFY(platform.boxes[0].text.contains(file));
        QVERIFY(platform.boxes[0].text.contains(QString::fromStdString(home.data().string())));
        // The damaged file keeps its content, so whoever repairs it still has everything that was
        // there.
        QCOMPARE(home.read(file.toStdString()), content);
        // Both files are checked before either is written.
        QVERIFY(!home.exists(file == "settings.json" ? "users.json" : "settings.json"));
    }

    void a_first_start_that_cannot_write_its_files_says_plumora_stops() {
        TestHome home;
        ScriptedPlatform platform;
        // A file-size limit of a few bytes makes every write fail, as a full disk would.
        std::signal(SIGXFSZ, SIG_IGN);
        // Holds the former limits, which are put back straight after the construction.
        rlimit saved;
        ::getrlimit(RLIMIT_FSIZE, &saved);
        rlimit tiny = saved;
        // Only the soft limit is lowered, because a process may raise that again up to the hard
        // limit. The default settings are longer than 10 bytes and fail, whereas the "{}" of an
        // empty users.json would fit.
        tiny.rlim_cur = 10;
        ::setrlimit(RLIMIT_FSIZE, &tiny);
        // Nothing but the construction runs under the limit. It applies to the whole process and
        // could otherwise cut off the test's own output.
        Plumora w(platform);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        // Ignoring the signal was necessary because its default action ends the process; while it
        // is ignored, the write just returns an error.
        std::signal(SIGXFSZ, SIG_DFL);

        QVERIFY(!w.started());
        QCOMPARE(platform.boxes.size(), 1);
        const QString text = platform.boxes[0].text;
        QVERIFY(text.contains("« settings.json »"));
        QVERIFY(text.contains("Plumora s'arrête"));
        QVERIFY(!text.contains("modification"));
        QCOMPARE(text.count(QString::fromStdString(home.data().string())), 1);
        // No partial or temporary file may remain, and users.json must not be created after
        // settings.json has failed.
        QVERIFY(std::filesystem::is_empty(home.data()));
    }

    // A hand-edited file of many accounts, one name given twice: the last
    // record counts, read in linear time.
    void many_accounts_and_a_name_given_twice() {
        TestHome home;
        QByteArray users = R"({"lea": {"password_hash": "ancienne"}, )";
        for (int i = 0; i < 100000; ++i) users += "\"eleve_" + QByteArray::number(i) + "\": {}, ";
        // Cuts the bare record out of account(): the text before it, from the outer brace to the
        // space after the colon, is 8 characters, and leaving out the final brace as well makes
        // the length size - 9.
        users += "\"lea\": " + account().mid(8, account().size() - 9) + "}";
        home.write("users.json", users);
        ScriptedPlatform platform;
        Plumora w(platform);
        QVERIFY(w.started());
        // 100000 generated names plus "lea", which counts once although it appears twice.
        QCOMPARE(w.users.size(), std::size_t(100001));
        // The repeated name keeps its first position but takes the last record. The sign-in below
        // proves the second part, since "ancienne" is not a hash that "pw" could match.
        QCOMPARE(w.users.begin()->first, std::string("lea"));
        widget<QLineEdit>(w, "login.user")->setText("lea");
        widget<QLineEdit>(w, "login.password")->setText("pw");
        QTest::mouseClick(widget<QPushButton>(w, "login.submit"), Qt::LeftButton);
        QVERIFY(platform.boxes.isEmpty());
        QVERIFY(!on_sign_in_screen(w));
    }

    void each_screen_replaces_the_whole_previous_one() {
        TestHome home;
        home.write("users.json", account());
        home.write("settings.json", R"({"remember_me": true, "saved_user": "lea"})");
        ScriptedPlatform platform;
        Plumora w(platform);
        const auto screen_parts = [&] {
            // Counts only direct children, the top-level parts of a screen. Widgets left over from
            // the previous screen would raise the number.
            return w.main_container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size();
        };
        const qsizetype dashboard = screen_parts();
        // Makes sure there is something to count, so that the equality after the second
        // show_dashboard() means something.
        QVERIFY(dashboard > 1);
        w.show_dashboard();
        // Counted right after the call, without the test running the event loop, so the old parts
        // must already be gone and not merely scheduled for deletion.
        QCOMPARE(screen_parts(), dashboard);
        w.show_admin_panel();
        const qsizetype admin = screen_parts();
        w.show_admin_panel();
        QCOMPARE(screen_parts(), admin);
        w.show_login();
        QCOMPARE(screen_parts(), 1);
    }

    void a_failed_save_is_reported() {
        TestHome home;
        ScriptedPlatform platform;
        Plumora w(platform);
        // Done after construction, so the start succeeds and only the later save meets the missing
        // folder.
        std::filesystem::remove_all(home.data());
        // A file where the data folder was: nothing can be written inside it.
        std::ofstream(home.data()) << "x";
        // The callback changes nothing but asks for a write, which forces the save. The failure
        // has to reach the caller through the result and the user through a box.
        QVERIFY(!w.files().change_settings(w.settings, [](json::Value&) { return ChangeVerdict::write(); }));
        QCOMPARE(platform.boxes.size(), 1);
        QCOMPARE(platform.boxes[0].kind, Platform::BoxKind::Error);
        QVERIFY(platform.boxes[0].text.contains("settings.json"));
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
