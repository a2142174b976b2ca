// SPDX-License-Identifier: GPL-3.0-or-later
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <filesystem>

#include "admin_fixture.h"
#include "app/plumora.h"
#include "pupil_fixture.h"
#include "scripted_platform.h"
#include "store/json.h"
#include "test_home.h"
#include "widgets.h"

using namespace plumora;
namespace fs = std::filesystem;
using Kind = Platform::BoxKind;

namespace {

// Rows are numbered by place in the file, so lea is row 0 and tom row 1 until one of them is
// deleted. One test also compares the file with these exact bytes after a failed save.
const QByteArray two_pupils = R"({
  "lea": {"password_hash": "x", "birth_year": 2010},
  "tom": {"password_hash": "y", "birth_year": 2009, "tutorial_done": true}
})";

// The temporary UTF-8 bytes live until the end of the full expression, so the pointer stays valid
// for the whole lookup.
QString row_text(Plumora& w, int row) {
    return widget<QLabel>(w, QString("admin.row.%1.info").arg(row).toUtf8().constData())->text();
}

// Goes through the row's layout instead of searching its children, so the buttons come in the
// order they are laid out. Each is given as text and width, such as "📝 Noter/75".
QStringList row_actions(Plumora& w, int row) {
    QWidget* frame = w.findChild<QWidget*>(QString("admin.row.%1.frame").arg(row));
    QHBoxLayout* line = static_cast<QHBoxLayout*>(frame->layout());
    QStringList texts;
    // Stretches have no widget and labels are no buttons: the cast gives null for both and they
    // are skipped.
    for (int i = 0; i < line->count(); ++i)
        if (auto* button = qobject_cast<QPushButton*>(line->itemAt(i)->widget()))
            texts << QString("%1/%2").arg(button->text()).arg(button->width());
    return texts;
}

}  // namespace

// The tests write users.json, show the panel and click the buttons of a row, found by the
// account's place in the file. The effect is read from the boxes the scripted platform records,
// from the files on disk and from the panel, which is built again after an action. Widgets are
// therefore looked up afresh after a click, as a pointer kept from before may belong to the old
// panel.
class AdminPanelTest : public QObject {
    Q_OBJECT

private slots:
    // The password is checked against the hash in settings.json, and the administrator never
    // becomes the current user. That is why no pupil folder or activity file appears.
    void the_administrator_signs_in_to_an_empty_panel_and_records_nothing() {
        TestHome home;
        home.write("settings.json", admin_settings());
        ScriptedPlatform platform;
        Plumora w(platform);
        sign_in(w, "Admin", "root pw");
        QCOMPARE(w.windowTitle(), QString("Plumora - Administration"));
        QCOMPARE(w.size(), QSize(750, 750));
        // Equal minimum and maximum sizes would mean a fixed window; the panel can be resized.
        QVERIFY(w.minimumSize() != w.maximumSize());
        QCOMPARE(widget<QLabel>(w, "admin.empty")->text(), QString("Aucun utilisateur enregistré."));
        QVERIFY(!w.findChild<QWidget*>("admin.row.0.frame"));
        QVERIFY(widget<QPushButton>(w, "admin.logout"));
        QVERIFY(!w.current_user);
        // The test wrote settings.json alone, so users.json is the single file added along the
        // way.
        QCOMPARE(folder_entries(home.data()), QStringList({"settings.json", "users.json"}));
        QVERIFY(platform.boxes.isEmpty());
    }

    void rows_show_each_account_with_its_tag_and_buttons_from_the_file_as_it_is_now() {
        TestHome home;
        home.write("users.json", two_pupils);
        ScriptedPlatform platform;
        Plumora w(platform);
        w.show_admin_panel();
        w.show();
        // The widths and positions checked below are final only once the window is laid out on
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(row_text(w, 0), QString("lea (Né en 2010)"));
        QCOMPARE(row_actions(w, 0), QStringList({"📂 Fichiers/80", "📝 Noter/75", "🚫 Bannir 3j/80",
                                                 "📊 Activité/90", "🗑️ Supprimer/90"}));
        // Right-aligned, so the delete button is the rightmost.
        QVERIFY(row_button(w, 0, "delete")->x() > row_button(w, 0, "activity")->x());
        // right() is the last pixel inside the ban button, so a difference of 3 leaves 2 free
        // pixels between the two buttons.
        QCOMPARE(row_button(w, 0, "activity")->x() - row_button(w, 0, "ban")->geometry().right(), 3);

        // Another window adds and changes accounts: the next build shows the file.
        home.write("users.json", R"({
          "lea": {"password_hash": "x", "birth_year": 2010, "banned_until": "2099-06-01T00:00:00"},
          "tom": {"password_hash": "y", "banned_until": "2001-01-01T10:00:00", "ban_reason": "r"},
          "zoe": {"password_hash": "z", "birth_year": 2011, "app_banned": true},
          "eva": {"password_hash": "w", "birth_year": 2012, "banned_until": "plus tard"},
          "..": {"password_hash": "v", "birth_year": 2013}
        })");
        w.show_admin_panel();
        // A lock until 2099 is shown as permanent. Tom's ended in 2001 and eva's date cannot be
        // read, yet both still show [BANNI]: a lock does not lift by itself. A missing birth year
        // shows as "?".
        QCOMPARE(row_text(w, 0), QString("lea (Né en 2010) [BANNI DÉFINITIF]"));
        QCOMPARE(row_text(w, 1), QString("tom (Né en ?) [BANNI]"));
        // app_banned alone adds no tag to the text; that lock can be told from the button.
        QCOMPARE(row_text(w, 2), QString("zoe (Né en 2011)"));
        QCOMPARE(row_text(w, 3), QString("eva (Né en 2012) [BANNI]"));
        // Either key is enough to swap the ban button for the unban button, whatever the date
        // says.
        for (int row = 0; row < 4; ++row) {
            QCOMPARE(row_button(w, row, "unban")->text(), QString("✅ Débannir"));
            QVERIFY(!row_button(w, row, "ban"));
        }
        // A name that cannot be a folder: said so, and nothing that reaches its files.
        QVERIFY(row_text(w, 4).startsWith(".. (Né en 2013)\n⚠️"));
        // Locking and deleting the record need no folder, so these two remain; opening the files,
        // grading and viewing activity are not offered.
        QCOMPARE(row_actions(w, 4), QStringList({"🚫 Bannir 3j/80", "🗑️ Supprimer/90"}));
        QCOMPARE(row_button(w, 4, "delete")->accessibleName(), QString("Supprimer .."));
        QVERIFY(platform.boxes.isEmpty());
    }

    // Rows are built for the part in view and dropped when it moves on, so 600 accounts never mean
    // 600 rows of widgets. The bound of 100 is loose on purpose of the check: it tells a few
    // screens of rows from the full list.
    void a_long_list_holds_only_the_rows_near_the_view() {
        TestHome home;
        json::Object users;
        for (int i = 0; i < 600; ++i)
            users.set("pupil_" + std::to_string(i), json::parse(R"({"birth_year": 2010})").value());
        home.write("users.json", QByteArray::fromStdString(json::write(users)));
        ScriptedPlatform platform;
        Plumora w(platform);
        w.show_admin_panel();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Counts the info labels, one for each built row. Rows waiting for their deferred deletion
        // are still children and would be counted, so those events are sent first wherever rows
        // have just been replaced.
        const auto built_rows = [&w] {
            return w.findChildren<QLabel*>(QRegularExpression("^admin\\.row\\.\\d+\\.info$")).size();
        };
        QVERIFY(row_button(w, 0, "ban"));
        QVERIFY(!w.findChild<QWidget*>("admin.row.599.frame"));
        QVERIFY(built_rows() < 100);

        // One drag to the bottom reaches the last row; the first ones go.
        QScrollBar* bar = widget<QScrollArea>(w, "admin.list")->verticalScrollBar();
        // A single jump, so the last rows have to be built without passing through those between.
        bar->setValue(bar->maximum());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(row_text(w, 599), QString("pupil_599 (Né en 2010)"));
        QVERIFY(!w.findChild<QWidget*>("admin.row.0.frame"));
        QVERIFY(built_rows() < 100);
        // Row 599 has a button to click only because the view is at the bottom. The account must
        // match the row's number in the file, not its place among the built rows.
        click_row(w, 599, "ban");
        QCOMPARE(platform.boxes.last().text, QString("L'application de pupil_599 a été bloquée."));
        QCOMPARE(*account_on_disk(home, "pupil_599").find("app_banned"), json::Value(true));

        // The rebuilt panel opens where it was, the row now offering "✅ Débannir".
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Had the rebuilt panel opened at the top, row 599 would not exist and row 0 would.
        QVERIFY(row_button(w, 599, "unban"));
        QVERIFY(!w.findChild<QWidget*>("admin.row.0.frame"));
        QVERIFY(built_rows() < 100);
    }

    // The rows keep the names of their accounts' places in the file.
    void the_search_field_filters_the_rows_as_one_types() {
        TestHome home;
        home.write("users.json", R"({"Éloïse": {"birth_year": 2010}, "Zoé": {"birth_year": 2011},
                                     "tom": {"birth_year": 2009}, "Léo": {"birth_year": 2012}})");
        ScriptedPlatform platform;
        Plumora w(platform);
        w.show_admin_panel();
        // Lists the accounts whose rows exist, in file order. Rows filtered out are deleted later,
        // so the pending deletions are carried out first. The name is what precedes the first
        // blank: "Zoé (Né en 2011)" gives "Zoé".
        const auto shown_rows = [&w] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QStringList rows;
            for (int i = 0; i < 4; ++i)
                if (w.findChild<QWidget*>(QString("admin.row.%1.frame").arg(i)))
                    rows << row_text(w, i).section(' ', 0, 0);
            return rows;
        };
        auto* search = widget<QLineEdit>(w, "admin.search");
        QCOMPARE(search->placeholderText(), QString("Rechercher un élève"));
        QCOMPARE(search->accessibleName(), QString("Rechercher un élève"));
        QCOMPARE(shown_rows(), QStringList({"Éloïse", "Zoé", "tom", "Léo"}));

        search->setFocus();
        // Case and accents are ignored, so "ELO" finds "Éloïse". "Léo" has the same letters in
        // another order and does not match.
        QTest::keyClicks(search, "ELO");
        QCOMPARE(shown_rows(), QStringList({"Éloïse"}));
        // Two letters go and "E" is left, so the filter has to bring rows back as well as remove
        // them.
        QTest::keyClick(search, Qt::Key_Backspace);
        QTest::keyClick(search, Qt::Key_Backspace);
        QCOMPARE(shown_rows(), QStringList({"Éloïse", "Zoé", "Léo"}));  // "e" in all three, "tom" without
        QTest::keyClicks(search, "x");
        QCOMPARE(shown_rows(), QStringList());
        QCOMPARE(widget<QLabel>(w, "admin.empty")->text(), QString("Aucun élève ne correspond."));

        // Escape empties the field, and the full list returns.
        QTest::keyClick(search, Qt::Key_Escape);
        QCOMPARE(search->text(), QString());
        QCOMPARE(shown_rows(), QStringList({"Éloïse", "Zoé", "tom", "Léo"}));

        // After an action the panel is built again over the same search.
        QTest::keyClicks(search, "zoe");
        // Zoé is the only row shown but keeps the number 1, her place in the file.
        click_row(w, 1, "ban");
        QCOMPARE(platform.boxes.last().text, QString("L'application de Zoé a été bloquée."));
        QCOMPARE(widget<QLineEdit>(w, "admin.search")->text(), QString("zoe"));
        QCOMPARE(shown_rows(), QStringList({"Zoé"}));
        QVERIFY(row_button(w, 1, "unban"));
    }

    void a_lock_reaches_the_locked_screen_and_unlocking_lets_the_pupil_in() {
        TestHome home;
        home.write("users.json", one_pupil("lea", "pw", true,
                                           R"(, "banned_until": "2020-01-01T00:00:00", "ban_reason": "r")"));
        ScriptedPlatform platform;
        Plumora w(platform);
        w.show_admin_panel();
        // The date of this lock is long past, yet the lock still has to be lifted by hand.
        // Unlocking removes the date and the reason and writes app_banned as false instead of
        // dropping it.
        click_row(w, 0, "unban");
        QCOMPARE(platform.boxes.last().title, QString("Admin"));
        QCOMPARE(platform.boxes.last().text, QString("lea a été débanni."));
        json::Object lea = account_on_disk(home, "lea");
        QVERIFY(!lea.contains("banned_until") && !lea.contains("ban_reason"));
        QCOMPARE(*lea.find("app_banned"), json::Value(false));

        // Another window creates an account meanwhile: the lock changes lea alone.
        json::Value users = read_json(home, "users.json");
        users.as_object()->set("tom", json::parse(R"({"password_hash": "t"})").value());
        home.write("users.json", QByteArray::fromStdString(json::write(users)));
        click_row(w, 0, "ban");
        QCOMPARE(platform.boxes.last().text, QString("L'application de lea a été bloquée."));
        QCOMPARE(*account_on_disk(home, "lea").find("app_banned"), json::Value(true));
        QVERIFY(account_on_disk(home, "tom").contains("password_hash"));
        QCOMPARE(row_button(w, 0, "unban")->text(), QString("✅ Débannir"));
        // Tom's row appears without a new sign-in: the panel is rebuilt from the file after the
        // lock.
        QVERIFY(row_button(w, 1, "ban"));

        QTest::mouseClick(widget<QPushButton>(w, "admin.logout"), Qt::LeftButton);
        // The right password leads to the locked screen, not to the dashboard.
        sign_in(w, "lea", "pw");
        QVERIFY(w.findChild<QPushButton*>("locked.back"));
        QTest::mouseClick(widget<QPushButton>(w, "locked.back"), Qt::LeftButton);

        w.show_admin_panel();
        click_row(w, 0, "unban");
        QTest::mouseClick(widget<QPushButton>(w, "admin.logout"), Qt::LeftButton);
        sign_in(w, "lea", "pw");
        QVERIFY(w.findChild<QLabel*>("dashboard.title"));
    }

    void deleting_asks_then_removes_record_and_folder_for_good() {
        TestHome home;
        home.write("users.json", two_pupils);
        home.write("user_lea/Maths/devoir.pdf", "pdf");
        home.write("outside/keep.txt", "keep");
        // The link points out of lea's folder. Deleting the folder must remove the link itself and
        // leave what it points to.
        fs::create_directory_symlink(home.data() / "outside", home.data() / "user_lea" / "link");
        ScriptedPlatform platform;
        Plumora w(platform);
        w.show_admin_panel();
        const QByteArray before = home.read("users.json");

        // No answer is queued yet, and the question then counts as refused.
        click_row(w, 0, "delete");  // answered no
        QCOMPARE(platform.boxes.last().title, QString("Admin"));
        QCOMPARE(platform.boxes.last().text, QString("Supprimer définitivement lea ?"));
        // Return alone never deletes a pupil.
        QVERIFY(platform.boxes.last().default_answer == Platform::DefaultAnswer::No);
        QCOMPARE(home.read("users.json"), before);
        QVERIFY(home.exists("user_lea/Maths/devoir.pdf"));

        // One yes for lea and one for tom, whose deletion comes further down.
        platform.answers << true << true;
        click_row(w, 0, "delete");
        QVERIFY(!account_on_disk(home, "lea").contains("password_hash"));
        // symlink_status looks at the entry itself, so even a dangling link left under that name
        // would count as existing.
        QVERIFY(!fs::exists(fs::symlink_status(home.data() / "user_lea")));
        QCOMPARE(home.read("outside/keep.txt"), QByteArray("keep"));
        // With lea gone, tom moves up to row 0, so the next click on that row concerns him.
        QCOMPARE(row_text(w, 0), QString("tom (Né en 2009)"));
        QVERIFY(!w.findChild<QWidget*>("admin.row.1.frame"));

        click_row(w, 0, "delete");  // tom never had a folder
        // The last account leaves an empty object in the file, and a missing folder is no error.
        QCOMPARE(home.read("users.json"), QByteArray("{}"));
        QVERIFY(w.findChild<QLabel*>("admin.empty"));
        QCOMPARE(platform.boxes.size(), 3);  // the three questions, nothing else
    }

    void a_name_that_is_not_a_folder_loses_its_record_but_nothing_on_disk() {
        TestHome home;
        home.write("users.json", R"({"..": {"password_hash": "x"}})");
        // "user_.." is an ordinary folder name, not the parent folder. It gives the deletion
        // something it could remove, so the test shows that such a name leaves the disk alone.
        home.write("user_../kept.txt", "x");
        ScriptedPlatform platform;
        platform.answers << true;
        Plumora w(platform);
        w.show_admin_panel();
        click_row(w, 0, "delete");
        QCOMPARE(home.read("users.json"), QByteArray("{}"));
        QVERIFY(home.exists("user_../kept.txt"));
        QVERIFY(home.exists("users.json"));
    }

    void actions_on_an_account_deleted_meanwhile_write_nothing() {
        TestHome home;
        home.write("users.json", two_pupils);
        home.write("user_lea/config.json", "[]");
        ScriptedPlatform platform;
        Plumora w(platform);
        w.show_admin_panel();
        home.write("users.json", R"({"tom": {"password_hash": "y"}})");  // another window deleted lea
        const QByteArray now = home.read("users.json");
        for (const char* action : {"ban", "files"}) {
            // Each round starts from the file, where lea is already gone. Putting her back in
            // memory alone then gives the state of a panel built before the deletion. She has no
            // row to click, so the actions are called directly.
            w.show_admin_panel();
            w.users.set("lea", json::Object());  // the panel was built before the deletion
            // Boxes pile up over the rounds; cleared here, the count of one below holds for each
            // action.
            platform.boxes.clear();
            if (QByteArray(action) == "ban") w.admin_ban_user("lea");
            else
                w.admin_view_files("lea");
            QCOMPARE(platform.boxes.size(), 1);
            QCOMPARE(platform.boxes[0].kind, Kind::Error);
            QVERIFY(platform.boxes[0].text.startsWith("Le compte « lea » n'existe plus"));
            QCOMPARE(home.read("users.json"), now);
            QVERIFY(platform.opened.isEmpty());
            // After the refusal the panel shows the file again, without lea.
            QCOMPARE(row_text(w, 0), QString("tom (Né en ?)"));
        }
    }

    void the_folder_opens_through_the_desktop_or_says_why_not() {
        TestHome home;
        home.write("users.json", two_pupils);
        home.write("user_lea/config.json", "[]");
        ScriptedPlatform platform;
        Plumora w(platform);
        w.show_admin_panel();
        click_row(w, 0, "files");
        QCOMPARE(platform.opened, QStringList({QString::fromStdString((home.data() / "user_lea").string())}));
        QVERIFY(platform.boxes.isEmpty());

        // Tom has no folder. That is said in an information box, and the folder is not created
        // just to be opened.
        click_row(w, 1, "files");
        QCOMPARE(platform.boxes.size(), 1);
        QCOMPARE(platform.boxes[0].title, QString("Info"));
        QCOMPARE(platform.boxes[0].text, QString("Dossier utilisateur introuvable."));
        QVERIFY(!home.exists("user_tom"));

        // Makes the desktop refuse. The folder exists this time, so the outcome is an error that
        // names it.
        platform.desktop_opens = false;
        click_row(w, 0, "files");
        QCOMPARE(platform.boxes.size(), 2);
        QCOMPARE(platform.boxes[1].kind, Kind::Error);
        QVERIFY(platform.boxes[1].text.contains("user_lea"));
    }

    void a_users_file_that_cannot_be_written_is_reported_and_the_panel_shows_the_file() {
        TestHome home;
        home.write("users.json", two_pupils);
        ScriptedPlatform platform;
        Plumora w(platform);
        w.show_admin_panel();
        {
            // The limit holds for the click alone. The inner scope ends before the checks, so the
            // file limit and the signal handler are restored by then.
            NoFileCanGrow full_disk;
            click_row(w, 0, "ban");
        }
        QCOMPARE(platform.boxes.size(), 1);
        QCOMPARE(platform.boxes[0].kind, Kind::Error);
        QVERIFY(platform.boxes[0].text.contains("users.json"));
        // The old file survives the failed save byte for byte, neither cut short nor half written.
        QCOMPARE(home.read("users.json"), two_pupils);
        QVERIFY(row_button(w, 0, "ban"));
        // The lock must not linger in memory either: the button still offers to ban, and a later
        // save cannot carry over a change that was reported as failed.
        QVERIFY(!w.users.find("lea")->as_object()->contains("app_banned"));
    }
};

// Qt Test runs the slots in the order they are declared. Each writes the accounts it needs itself,
// so none relies on what an earlier one left behind.
QTEST_MAIN(AdminPanelTest)
#include "admin_panel_test.moc"
