// SPDX-License-Identifier: GPL-3.0-or-later
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "app/plumora.h"
#include "pupil_fixture.h"
#include "scripted_platform.h"
#include "store/passwords.h"
#include "test_home.h"
#include "widgets.h"

using namespace plumora;

namespace {

// Plays two running copies of the program inside one process: two Plumora windows share a TestHome
// and a ScriptedPlatform but keep their own memory of accounts, settings and tiles. The tests
// change something in one window, or rewrite a file directly, and then act in a window whose
// memory is now out of date. The results are read from the files on disk, since those show whether
// one copy has overwritten the other's work. Colours and answers for dialogs must be queued on the
// platform before the click that asks for them, and the boxes shown pile up there for both windows
// together.
void skip_tutorial(Plumora& w) { QTest::mouseClick(widget<QPushButton>(w, "tutorial.skip"), Qt::LeftButton); }

// The settings window `w` opens now.
QWidget* open_settings(Plumora& w) {
    // An earlier settings window may still be among the children, so the last match is taken as
    // the newest. The result is null when the click opened none.
    QTest::mouseClick(widget<QPushButton>(w, "dashboard.settings"), Qt::LeftButton);
    const QList<QWidget*> windows = w.findChildren<QWidget*>("settings.window");
    return windows.isEmpty() ? nullptr : windows.last();
}

void click_in(QWidget* window, const QString& object_name) {
    // The UTF-8 copy of the name is a temporary that lives until the end of this statement, long
    // enough for the lookup.
    auto* button = widget<QPushButton>(*window, object_name.toUtf8().constData());
    // A failed check in a helper leaves only the helper: the test is marked as failed, but its
    // remaining lines still run.
    QVERIFY2(button, qPrintable(object_name));
    QTest::mouseClick(button, Qt::LeftButton);
}

// The row number is the one the given settings window shows, which can differ from the tile's
// present place on disk after changes in the other window.
void rename_row(QWidget* settings, int row, const QString& name) {
    widget<QLineEdit>(*settings, QString("settings.name.%1").arg(row).toUtf8().constData())->setText(name);
    click_in(settings, QString("settings.ok.%1").arg(row));
}

// Each tile of config.json as "name color".
QStringList tiles_on_disk(const TestHome& home, const char* user) {
    QStringList tiles;
    // Held in a local for the whole loop: a temporary inside the loop's own expression could be
    // destroyed before the first pass.
    const json::Value list = read_json(home, std::string("user_") + user + "/config.json");
    for (const json::Value& tile : *list.as_array())
        tiles << QString::fromStdString(*tile.as_object()->find_string("name") + " " +
                                        *tile.as_object()->find_string("color"));
    return tiles;
}

// Names come in the order the stored object yields them, so comparisons check that order as well
// as the set of names.
QStringList accounts_on_disk(const TestHome& home) {
    QStringList names;
    const json::Value users = read_json(home, "users.json");
    for (const auto& [name, record] : *users.as_object()) names << QString::fromStdString(name);
    return names;
}

}  // namespace

// Two running copies on one data folder: each window has its own state, as
// two processes would, and neither may erase what the other stored.
class TwoWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void accounts_made_in_either_window_are_all_kept_and_usable_in_both() {
        TestHome home;
        ScriptedPlatform platform;
        Plumora first(platform), second(platform);

        // Both windows exist before either account does, so neither can have read the other's
        // account at its start. Creating an account also signs it in and opens its tutorial.
        create_account(first, "alice", "pw-a");
        create_account(second, "bruno", "pw-b");
        QCOMPARE(accounts_on_disk(home), QStringList({"alice", "bruno"}));
        QVERIFY(platform.boxes.isEmpty());

        // The second window started before alice existed, and still lets her in.
        QTest::mouseClick(widget<QPushButton>(second, "tutorial.skip"), Qt::LeftButton);
        // The logout button is on the dashboard, which is why bruno's tutorial is skipped first.
        // That skip also stores his tutorial_done, which is checked at the end.
        QTest::mouseClick(widget<QPushButton>(second, "dashboard.logout"), Qt::LeftButton);
        sign_in(second, "alice", "pw-a");
        QCOMPARE(second.current_user, std::optional<QString>("alice"));
        skip_tutorial(second);
        QVERIFY(account_on_disk(home, "alice").flag("tutorial_done"));

        // The first window's older copy finishing its tutorial loses nobody.
        skip_tutorial(first);
        // Had the first window written back the accounts as it knew them, bruno would be gone from
        // the file, or would have lost the flag set by the second window.
        QCOMPARE(accounts_on_disk(home), QStringList({"alice", "bruno"}));
        QVERIFY(account_on_disk(home, "bruno").flag("tutorial_done"));
        const plumora::Account bruno = plumora::Account::read(account_on_disk(home, "bruno"));
        // The password is checked against the record reread from disk, so bruno's stored hash came
        // through the other window's write as well.
        QVERIFY(check_account_password(&bruno, "pw-b") == PasswordCheck::Accepted);
    }

    void a_name_taken_in_another_window_is_refused() {
        TestHome home;
        ScriptedPlatform platform;
        Plumora first(platform), second(platform);
        create_account(first, "alice", "one");
        create_account(second, "alice", "two");
        QCOMPARE(platform.boxes.size(), 1);
        QCOMPARE(platform.boxes[0].text, QString("Nom d'utilisateur déjà pris."));
        // A refused creation must not sign anybody in.
        QVERIFY(!second.current_user);
        const plumora::Account alice = plumora::Account::read(account_on_disk(home, "alice"));
        // Alice still has the password given in the first window, so the refused attempt with
        // "two" did not replace her record.
        QVERIFY(check_account_password(&alice, "one") == PasswordCheck::Accepted);
    }

    void signing_out_keeps_a_credential_set_meanwhile() {
        TestHome home;
        // With the tutorial already done, sign-in leads straight to the dashboard and its logout
        // button.
        home.write("users.json", one_pupil("lea", "pw", true));
        ScriptedPlatform platform;
        Plumora w(platform);
        sign_in(w, "lea", "pw");
        // What the password tool does while the pupil works.
        const QByteArray with_credential =
            QString(R"({"language": "Français", "remember_me": false, "saved_user": null, )"
                    R"("admin_password_hash": "%1"})")
                .arg(QString::fromStdString(*hash_password("admin")))
                .toUtf8();
        // Replaces the file behind the window's back. Signing out must therefore change its own
        // entries in what is on disk now; saving the settings read at the start would drop the
        // hash.
        home.write("settings.json", with_credential);
        QTest::mouseClick(widget<QPushButton>(w, "dashboard.logout"), Qt::LeftButton);
        const json::Value settings = read_json(home, "settings.json");
        QVERIFY(settings.as_object()->contains("admin_password_hash"));
        QVERIFY(!settings.as_object()->flag("remember_me"));
    }

    void one_pupil_in_two_windows_loses_no_tile_change() {
        TestHome home;
        home.write("users.json", one_pupil("lea", "pw", true));
        // One file in each of two tile folders, to show later that renaming a tile moves its
        // folder along with the contents.
        home.write("user_lea/Maths/cours.pdf", "cours");
        home.write("user_lea/Option/latin.txt", "latin");
        ScriptedPlatform platform;
        Plumora first(platform), second(platform);
        sign_in(first, "lea", "pw");
        sign_in(second, "lea", "pw");
        // Both opened before any change: each holds the list as it was then.
        QWidget* a = open_settings(first);
        QWidget* b = open_settings(second);

        rename_row(a, 0, "Algèbre");
        // The colour is queued for the very next click that opens the colour dialog; here row 6,
        // Arts, becomes #101010.
        platform.colors << QString("#101010");
        click_in(b, "settings.color.6");
        click_in(a, "settings.add");
        // By now the first window has renamed row 0 and added a tile at the end, so rows 1 to 9
        // still have their old places and row 8 is Option in both windows.
        rename_row(b, 8, "Latin");
        platform.colors << QString("#202020");
        click_in(a, "settings.color.5");
        click_in(b, "settings.add");
        rename_row(a, 3, "Histoire-Géo");
        platform.colors << QString("#303030");
        click_in(b, "settings.color.1");
        // Consent to the question that deleting a tile asks, queued before the click.
        platform.answers << true;
        click_in(a, "settings.delete.7");
        rename_row(b, 2, "English");
        QVERIFY2(platform.boxes.size() == 1, "only the delete question");

        // Ten tiles at the start, plus one "Nouveau" from each window, less Musique at row 7,
        // makes eleven. The changes from both windows appear side by side, for example #202020
        // from the first and #303030 from the second.
        const QStringList expected = {"Algèbre #008a00",      "Français #303030",   "English #0050ef",
                                      "Histoire-Géo #7f00ff", "Géographie #60a917", "Techno #202020",
                                      "Arts #101010",         "Latin #1ba1e2",      "Plumie #fa6800",
                                      "Nouveau #333333",      "Nouveau #333333"};
        QCOMPARE(tiles_on_disk(home, "lea"), expected);
        // Every renamed folder is the folder of a tile, with its files.
        QCOMPARE(home.read("user_lea/Algèbre/cours.pdf"), QByteArray("cours"));
        QCOMPARE(home.read("user_lea/Latin/latin.txt"), QByteArray("latin"));
        // Maths and Option went through renaming, Musique through its deleted tile; no window may
        // bring an old folder back.
        QVERIFY(!home.exists("user_lea/Maths") && !home.exists("user_lea/Option") &&
                !home.exists("user_lea/Musique"));

        // A row whose tile the other window changed does nothing, and says so.
        platform.colors << QString("#404040");
        // Row 0 in this window still stands for Maths, which the first window has since renamed to
        // Algèbre, so #404040 must not reach any tile.
        click_in(b, "settings.color.0");
        QCOMPARE(platform.boxes.last().title, QString("Info"));
        QCOMPARE(tiles_on_disk(home, "lea"), expected);
    }

    void a_pupil_deleted_elsewhere_is_sent_to_sign_in_and_nothing_makes_the_folder_again() {
        // What the pupil does next in a window opened before the deletion.
        const std::function<void(Plumora&, QWidget*)> next_actions[] = {
            [](Plumora&, QWidget* settings) { rename_row(settings, 0, "Algèbre"); },
            [](Plumora&, QWidget* settings) { click_in(settings, "settings.add"); },
            [](Plumora& w, QWidget*) {
                QTest::mouseClick(widget<QPushButton>(w, "dashboard.tile.0"), Qt::LeftButton);
            },
            [](Plumora& w, QWidget*) {
                QTest::mouseClick(widget<QPushButton>(w, "dashboard.agenda"), Qt::LeftButton);
            },
        };
        // Each action gets its own data folder, platform and windows, because the account is
        // deleted anew every time.
        for (const auto& next_action : next_actions) {
            TestHome home;
            home.write("users.json", one_pupil("lea", "pw", true));
            // The remembered name makes the pupil's window sign in by itself when it is built,
            // without going through the form.
            home.write("settings.json", R"({"remember_me": true, "saved_user": "lea"})");
            ScriptedPlatform platform;
            Plumora pupil(platform), admin(platform);
            QVERIFY(pupil.current_user);  // resumed
            QWidget* settings = open_settings(pupil);

            platform.answers << true;
            admin.show_admin_panel();
            // Lea is the only account, so she is row 0 of the panel.
            QTest::mouseClick(admin.findChild<QPushButton*>("admin.row.0.delete"), Qt::LeftButton);
            QVERIFY(!home.exists("user_lea"));
            // Drops the box from the deletion, so that the count below covers only what the
            // pupil's window shows.
            platform.boxes.clear();

            next_action(pupil, settings);
            QCOMPARE(platform.boxes.size(), 1);
            QCOMPARE(platform.boxes[0].text,
                     QString("Le compte « lea » n'existe plus : il a été supprimé par "
                             "l'administration. Rien n'a été enregistré.\n\nVous revenez à "
                             "l'écran de connexion."));
            QVERIFY(!pupil.current_user);
            QVERIFY(pupil.findChild<QLineEdit*>("login.user"));
            // The settings window may go only when the event loop gets a turn, so this check is
            // retried.
            QTRY_VERIFY(!pupil.findChild<QWidget*>("settings.window"));
            // Renaming, adding, opening a tile and opening the agenda all work with the pupil's
            // folder; none may create it again for a deleted account.
            QVERIFY(!home.exists("user_lea"));
            // If remember_me stayed on, the next start would try to resume an account that no
            // longer exists.
            QVERIFY(!read_json(home, "settings.json").as_object()->flag("remember_me"));
        }
    }

    void an_account_removed_by_another_copy_no_longer_signs_in() {
        TestHome home;
        home.write("users.json", one_pupil("lea", "pw", true));
        ScriptedPlatform platform;
        Plumora w(platform);
        // Replaces the whole accounts file after the window was built. Lea's password is right for
        // the old copy, so she is refused only if sign-in goes by the file as it is now, and she
        // gets the same message as for a wrong password.
        home.write("users.json", one_pupil("zoe", "pw", true));
        sign_in(w, "lea", "pw");
        QVERIFY(!w.current_user);
        QCOMPARE(platform.boxes.size(), 1);
        QCOMPARE(platform.boxes[0].text, QString("Nom d'utilisateur ou mot de passe incorrect!"));
    }
};

QTEST_MAIN(TwoWindowsTest)
#include "two_windows_test.moc"
