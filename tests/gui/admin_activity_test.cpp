// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "admin_fixture.h"
#include "app/plumora.h"
#include "pupil_fixture.h"
#include "scripted_platform.h"
#include "store/json.h"
#include "test_home.h"
#include "widgets.h"

using namespace plumora;
using Kind = Platform::BoxKind;

namespace {

// Drives the administrator's activity window for one pupil, from a log written to disk to the
// labels on screen, and then the message sent from that window to the pupil's dashboard. Each test
// fills a temporary home, starts the program on a scripted platform that records message boxes and
// supplies the clock and the answers, and finds widgets by object name. The helpers read the most
// recently listed activity window, so a test that opens several gets the last. Results are checked
// on screen and in the files, including that viewing a log leaves it unchanged.
QWidget* review(Plumora& w) {
    const QList<QWidget*> shown = open_windows(w, "activity.window");
    return shown.isEmpty() ? nullptr : shown.last();
}

// A label that is missing reads the same as an empty one, so tests that need a label to be absent
// look for the widget directly.
QString text_of(QWidget* window, const QString& name) {
    auto* label = window->findChild<QLabel*>(name);
    return label ? label->text() : QString();
}

// Rows are numbered from 0 without gaps, so the first number not found ends the list. A row is
// expected to hold the section's label first and its count second, joined here as "  Agenda|5x".
QStringList section_rows(QWidget* window) {
    QStringList rows;
    for (int i = 0;; ++i) {
        auto* row = window->findChild<QWidget*>(QString("activity.section.%1").arg(i));
        if (!row) return rows;
        const QList<QLabel*> labels = row->findChildren<QLabel*>();
        rows << labels[0]->text() + "|" + labels[1]->text();
    }
}

// Replaces what is in the editor and does not clear it afterwards, so a test can look at what the
// program left there.
void send(QWidget* window, const QString& text) {
    window->findChild<QTextEdit*>("activity.message")->setPlainText(text);
    QTest::mouseClick(window->findChild<QPushButton*>("activity.send"), Qt::LeftButton);
}

}  // namespace

class AdminActivityTest : public QObject {
    Q_OBJECT

private slots:
    void the_review_counts_sections_and_lists_the_last_twenty_newest_first() {
        TestHome home;
        home.write("users.json", R"({"lea": {"password_hash": "x"}})");
        QByteArray log = "[";
        for (int i = 1; i <= 25; ++i) {
            // Over 1 to 25 the multiples of 5 give 5 Agenda entries, the other odd numbers 10 Menu
            // Principal and the other even ones 10 PlumChat. The tie between the last two is
            // intended: Menu Principal, at i = 1, was visited first.
            const char* section = i % 5 == 0 ? "Agenda" : i % 2 ? "Menu Principal" : "PlumChat";
            log += QString(R"(%1{"section": "%2", "timestamp": "2024-12-%3T08:0%4:00"})")
                       .arg(i > 1 ? "," : "")
                       .arg(section)
                       .arg(i, 2, 10, QChar('0'))
                       .arg(i % 10)
                       .toUtf8();
        }
        // Two odd entries close the log: one has a section but no readable date, and it also
        // carries markup; the other has no section at all.
        log += R"(, {"section": "<b>Matière: Maths</b>", "timestamp": "hier"}, {"timestamp": "x"}])";
        home.write("user_lea/activity.json", log);
        ScriptedPlatform platform;
        Plumora w(platform);
        w.show_admin_panel();
        click_row(w, 0, "activity");

        QWidget* window = review(w);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QString("Activité de lea — 30 derniers jours"));
        QCOMPARE(window->size(), QSize(500, 600));
        QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!window->isModal());
        // The 25 regular entries and the one with an unreadable date make 26; the entry without a
        // section is not counted.
        QCOMPARE(text_of(window, "activity.total"), QString("Total : 26 actions en 30 jours"));
        // 10 of each of the first two, tied: the one visited first comes first.
        QCOMPARE(section_rows(window), QStringList({"  Menu Principal|10x", "  PlumChat|10x", "  Agenda|5x",
                                                    "  <b>Matière: Maths</b>|1x"}));
        QVERIFY(!window->findChild<QLabel*>("activity.unlisted"));
        QCOMPARE(text_of(window, "activity.recent.0"), QString("  🕐 ?  →  <b>Matière: Maths</b>"));
        // Section names come from a file, so they must be shown as typed; rich text would turn the
        // <b> into bold.
        QCOMPARE(window->findChild<QLabel*>("activity.recent.0")->textFormat(), Qt::PlainText);
        QCOMPARE(text_of(window, "activity.recent.1"), QString("  🕐 25/12/2024 08:05  →  Agenda"));
        // Row 0 is the undated entry and row 1 is i = 25, so row 19 is i = 25 - 18 = 7, visited on
        // the 7th at 08:07.
        QCOMPARE(text_of(window, "activity.recent.19"), QString("  🕐 07/12/2024 08:07  →  Menu Principal"));
        QVERIFY(!window->findChild<QLabel*>("activity.recent.20"));
        QVERIFY(!window->findChild<QLabel*>("activity.empty"));
        QCOMPARE(window->focusWidget(), window->findChild<QTextEdit*>("activity.message"));

        // Several may be open; the panel rebuilds beneath them.
        click_row(w, 0, "activity");
        w.show_admin_panel();
        // Both windows must outlive the rebuild of the panel they were opened from.
        QCOMPARE(open_windows(w, "activity.window").size(), 2);
        // Looking at a pupil's activity must not create the pupil's other files.
        QVERIFY(!home.exists("user_lea/config.json"));
        QVERIFY(platform.boxes.isEmpty());
    }

    void a_log_of_thousands_of_distinct_sections_lists_the_most_visited() {
        TestHome home;
        home.write("users.json", R"({"lea": {"password_hash": "x"}})");
        json::Array log;
        for (int i = 0; i < 3000; ++i) {
            json::Object entry;
            // Odd numbers give 1,500 visits to Agenda, even ones 1,500 sections visited once each:
            // 1,501 different names in all.
            entry.set("section", i % 2 ? std::string("Agenda") : "Section " + std::to_string(i));
            log.push_back(std::move(entry));
        }
        home.write("user_lea/activity.json", QByteArray::fromStdString(json::write(log)));
        ScriptedPlatform platform;
        Plumora w(platform);
        w.admin_view_activity("lea");
        QWidget* window = review(w);
        QCOMPARE(text_of(window, "activity.total"), QString("Total : 3000 actions en 30 jours"));
        const QStringList rows = section_rows(window);
        QCOMPARE(rows.size(), 100);
        QCOMPARE(rows[0], QString("  Agenda|1500x"));
        QCOMPARE(rows[1], QString("  Section 0|1x"));
        // After Agenda, row n shows Section 2 × (n - 1), as ties keep the order of first visit;
        // row 99 is therefore Section 196.
        QCOMPARE(rows[99], QString("  Section 196|1x"));
        // 1,501 sections less the 100 shown leave 1,401.
        QCOMPARE(text_of(window, "activity.unlisted"), QString("  … et 1401 autres sections"));
        QCOMPARE(text_of(window, "activity.recent.0"), QString("  🕐 ?  →  Agenda"));
        QCOMPARE(text_of(window, "activity.recent.1"), QString("  🕐 ?  →  Section 2998"));
    }

    void one_section_past_the_hundred_is_counted_in_the_singular() {
        TestHome home;
        home.write("users.json", R"({"lea": {"password_hash": "x"}})");
        json::Array log;
        // One more than the 100 rows shown, so exactly one section is left over and the wording
        // has to change.
        for (int i = 0; i < 101; ++i) {
            json::Object entry;
            entry.set("section", "Section " + std::to_string(i));
            log.push_back(std::move(entry));
        }
        home.write("user_lea/activity.json", QByteArray::fromStdString(json::write(log)));
        ScriptedPlatform platform;
        Plumora w(platform);
        w.admin_view_activity("lea");
        QCOMPARE(text_of(review(w), "activity.unlisted"), QString("  … et 1 autre section"));
    }

    void a_log_that_is_missing_damaged_or_not_a_list_shows_the_empty_line_untouched() {
        // In order: no file, text cut off in the middle, an object in place of a list, and a list
        // in which no entry has a section that is text.
        const QByteArray logs[] = {QByteArray(), "[{\"section\"", R"({"section": "Agenda"})",
                                   R"([1, "Agenda", {"section": 2}])"};
        for (const QByteArray& log : logs) {
            TestHome home;
            home.write("users.json", R"({"lea": {"password_hash": "x"}})");
            // The case without a log still needs the pupil's folder to exist, and another file in
            // it keeps the expected count at one for the four cases.
            if (log.isEmpty()) home.write("user_lea/config.json", "[]");
            else
                home.write("user_lea/activity.json", log);
            ScriptedPlatform platform;
            Plumora w(platform);
            w.admin_view_activity("lea");
            QWidget* window = review(w);
            QCOMPARE(text_of(window, "activity.empty"),
                     QString("Aucune activité enregistrée pour cet élève."));
            QVERIFY(!window->findChild<QLabel*>("activity.total"));
            QCOMPARE(home.read("user_lea/activity.json"), log);
            // Still one file: the unreadable log was neither set aside under another name nor
            // joined by a new one.
            QCOMPARE(folder_entries(home.data() / "user_lea").size(), 1);
        }
    }

    void a_message_is_sent_replaced_and_shown_once_on_the_pupils_dashboard() {
        TestHome home;
        // The account starts with an older message already read and with a member the program does
        // not use, to see that the first is replaced and the second kept.
        home.write("users.json", one_pupil("lea", "pw", true,
                                           R"(, "admin_popup": {"message": "ancien", "sent_at": )"
                                           R"("2025-01-01T00:00:00", "read": true}, "zz": 1)"));
        ScriptedPlatform platform;
        Plumora w(platform);
        w.show_admin_panel();
        click_row(w, 0, "activity");
        QWidget* window = review(w);

        send(window, " \n\t \n");
        QCOMPARE(platform.boxes.size(), 1);
        QCOMPARE(platform.boxes[0].kind, Kind::Warning);
        QCOMPARE(platform.boxes[0].title, QString("Vide"));
        QCOMPARE(platform.boxes[0].text, QString("Veuillez écrire un message."));
        // The refused blank message must not have wiped the stored one.
        QCOMPARE(
            account_on_disk(home, "lea").find("admin_popup")->as_object()->find_string("message")->c_str(),
            std::string("ancien"));

        platform.clock = QDateTime(QDate(2025, 3, 5), QTime(14, 30, 7, 250));
        // Blank space around the message is to be trimmed, while the line break and the
        // indentation inside it stay.
        send(window, "\n  Bonjour Léa,\n  à demain.  \n");
        QCOMPARE(platform.boxes.size(), 2);
        QCOMPARE(platform.boxes[1].kind, Kind::Information);
        QCOMPARE(platform.boxes[1].title, QString("Envoyé "));
        QCOMPARE(platform.boxes[1].text,
                 QString("Message envoyé à lea !\nIl verra le message à sa prochaine connexion."));
        json::Object lea = account_on_disk(home, "lea");
        // The 250 milliseconds of the scripted clock are written as .250000, and read goes back to
        // false so that the new message will be shown.
        QCOMPARE(json::write(*lea.find("admin_popup")),
                 std::string("{\n  \"message\": \"Bonjour Léa,\\n  à demain.\",\n"
                             "  \"sent_at\": \"2025-03-05T14:30:07.250000\",\n  \"read\": false\n}"));
        QVERIFY(lea.contains("zz"));
        // The editor keeps its text exactly as typed, untrimmed, which is what allows the second
        // click on send below.
        QCOMPARE(window->findChild<QTextEdit*>("activity.message")->toPlainText(),
                 QString("\n  Bonjour Léa,\n  à demain.  \n"));

        platform.clock = platform.clock.addSecs(60);
        QTest::mouseClick(window->findChild<QPushButton*>("activity.send"), Qt::LeftButton);
        // The same text sent again is still a new message: its time moves on by the 60 seconds
        // added to the clock.
        QCOMPARE(*account_on_disk(home, "lea").find("admin_popup")->as_object()->find_string("sent_at"),
                 std::string("2025-03-05T14:31:07.250000"));

        QTest::mouseClick(widget<QPushButton>(w, "admin.logout"), Qt::LeftButton);
        // Logging out closes the review window too, so it does not stay on screen for the pupil
        // who signs in next.
        QVERIFY(!review(w));
        sign_in(w, "lea", "pw");
        QDialog* notice = w.findChild<QDialog*>("dashboard.notice");
        QVERIFY(notice);
        QTest::mouseClick(notice->findChild<QPushButton*>("notice.confirm"), Qt::LeftButton);
        // The dialog may be destroyed only after the click has been handled, so this keeps
        // processing events until it is gone.
        QTRY_VERIFY(!w.findChild<QDialog*>("dashboard.notice"));
        w.show_dashboard();
        // Confirming once is enough: going back to the dashboard must not bring the notice up
        // again.
        QVERIFY(!w.findChild<QDialog*>("dashboard.notice"));
    }

    void a_message_for_an_account_deleted_meanwhile_writes_nothing() {
        TestHome home;
        home.write("users.json", R"({"lea": {"password_hash": "x"}, "tom": {"password_hash": "y"}})");
        ScriptedPlatform platform;
        Plumora w(platform);
        w.show_admin_panel();
        click_row(w, 0, "activity");
        // The answer is queued before the click, because deleting asks for confirmation and the
        // platform replies from this list.
        platform.answers << true;
        click_row(w, 0, "delete");
        QWidget* window = review(w);
        // The window opened earlier stays open although its pupil no longer exists, which is what
        // makes the late message possible.
        QVERIFY(window);
        send(window, "Bonjour");
        QCOMPARE(platform.boxes.last().kind, Kind::Error);
        QVERIFY(platform.boxes.last().text.startsWith("Le compte « lea » n'existe plus"));
        // The refused message must not bring the account back: only tom is left in the file, and
        // the check below finds no folder made for lea.
        QCOMPARE(home.read("users.json"),
                 QByteArray("{\n  \"tom\": {\n    \"password_hash\": \"y\"\n  }\n}"));
        QVERIFY(!home.exists("user_lea"));
    }
};

QTEST_MAIN(AdminActivityTest)
#include "admin_activity_test.moc"
