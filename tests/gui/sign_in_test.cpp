// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <sodium.h>

#include "app/plumora.h"
#include "scripted_platform.h"
#include "store/json.h"
#include "store/passwords.h"
#include "test_home.h"
#include "widgets.h"

using namespace plumora;
using Kind = Platform::BoxKind;

namespace {

QByteArray users_with(const QString& name, const QString& extra_members, const char* password) {
    const QString hash = QString::fromStdString(*hash_password(password));
    // extra_members lands just before the record's closing brace, so a non-empty value must begin
    // with a comma. The three-text form of arg() fills its markers in one pass, so a percent sign
    // inside an inserted text is not taken for a marker.
    return QString(R"({"%1": {"password_hash": "%2", "birth_year": 2008, "tutorial_done": true%3}})")
        .arg(name, hash, extra_members)
        .toUtf8();
}

// Replaces whatever the fields held, so it can be called again on the same window. The click is
// delivered before mouseClick returns, which lets callers check boxes and files at once. The
// fields are looked up on each call because a change of screen replaces them.
void type_and_submit(Plumora& w, const QString& user, const QString& password) {
    widget<QLineEdit>(w, "login.user")->setText(user);
    widget<QLineEdit>(w, "login.password")->setText(password);
    QTest::mouseClick(widget<QPushButton>(w, "login.submit"), Qt::LeftButton);
}

// Expects the file to hold a JSON object. The result is a copy because the parsed document is a
// temporary that ends with the statement.
json::Object read_object(const TestHome& home, const char* file) {
    return *json::parse(home.read(file).toStdString())->as_object();
}

// Uses findChild because absence is a valid answer: it returns null once another screen has
// replaced the fields.
bool on_sign_in_screen(Plumora& w) { return w.findChild<QLineEdit*>("login.user") != nullptr; }

}  // namespace

// Qt Test runs the private slots as tests, except those ending in _data, which supply rows to the
// slot of the same name. The tests declare home, then platform, then window, so the window is
// destroyed first, while the platform it was given still exists.
class SignInTest : public QObject {
    Q_OBJECT

private slots:
    void first_start_writes_defaults_and_shows_french_sign_in() {
        TestHome home;
        ScriptedPlatform platform;
        Plumora w(platform);
        QVERIFY(w.started());
        // Compared byte for byte, which pins the two-space indentation, the key order, the
        // unescaped "ç" and the absence of a final newline.
        QCOMPARE(home.read("settings.json"),
                 QByteArray("{\n  \"language\": \"Français\",\n  \"remember_me\": false,\n"
                            "  \"saved_user\": null\n}"));
        QCOMPARE(home.read("users.json"), QByteArray("{}"));
        QCOMPARE(w.windowTitle(), QString("Plumora v2.0"));
        QCOMPARE(w.size(), QSize(450, 600));
        // Equal minimum and maximum sizes mean the user cannot resize the sign-in window.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QCOMPARE(widget<QPushButton>(w, "login.submit")->text(), QString("Connexion"));
        QCOMPARE(widget<QLineEdit>(w, "login.user")->placeholderText(), QString("Utilisateur"));
        QCOMPARE(widget<QPushButton>(w, "login.create_account")->text(), QString("Créez-en un !"));
    }

    void without_accounts_any_attempt_gets_the_info_box_and_no_red_frame() {
        TestHome home;
        ScriptedPlatform platform;
        Plumora w(platform);
        // Even empty fields get the box about missing accounts, so that check comes before any
        // look at the name or password.
        type_and_submit(w, "", "");
        QCOMPARE(platform.boxes.size(), 1);
        QCOMPARE(platform.boxes[0].kind, Kind::Information);
        QCOMPARE(platform.boxes[0].title, QString("Info"));
        QCOMPARE(platform.boxes[0].text, QString("Aucun compte existant. Veuillez créer un compte d'abord."));
        QVERIFY(widget<QLineEdit>(w, "login.user")->property("border_color") != "#ff0000");
    }

    void wrong_password_frames_fields_red_after_the_box_for_two_seconds() {
        TestHome home;
        home.write("users.json", users_with("lea", "", "secret"));
        ScriptedPlatform platform;
        Plumora w(platform);
        auto* user = widget<QLineEdit>(w, "login.user");
        QString border_while_box_open;
        // The hook samples the border at the moment the box is raised. Looking only after
        // type_and_submit returns could not tell whether the red came before or after the box.
        platform.on_box = [&](const ScriptedPlatform::Box&) {
            border_while_box_open = user->property("border_color").toString();
        };
        // Differs from the stored password only in the case of its first letter, so the comparison
        // must be case-sensitive.
        type_and_submit(w, "lea", "Secret");
        QCOMPARE(platform.boxes.size(), 1);
        QCOMPARE(platform.boxes[0].kind, Kind::Error);
        QCOMPARE(platform.boxes[0].text, QString("Nom d'utilisateur ou mot de passe incorrect!"));
        QVERIFY(border_while_box_open != "#ff0000");
        QCOMPARE(user->property("border_color").toString(), QString("#ff0000"));
        QCOMPARE(user->property("border_width").toInt(), 2);
        QCOMPARE(user->text(), QString("lea"));
        // Brackets the two seconds without depending on exact timing: the frame must still be red
        // after 1.5 s, then has up to 1.5 s more to go, so a reset between about 1.5 s and 3 s
        // passes.
        QTest::qWait(1500);
        QCOMPARE(user->property("border_color").toString(), QString("#ff0000"));
        QTRY_COMPARE_WITH_TIMEOUT(user->property("border_width").toInt(), 0, 1500);
        QCOMPARE(user->property("border_color").toString(), QString("gray"));
        QCOMPARE(widget<QLineEdit>(w, "login.password")->property("border_width").toInt(), 0);
    }

    void signing_in_trims_the_name_writes_remember_me_and_opens_the_dashboard() {
        TestHome home;
        // The password is stored with its outer spaces and typed with them. Trimming it like the
        // name would turn " pass " into "pass" and the sign-in would fail.
        home.write("users.json", users_with("lea", "", " pass "));
        ScriptedPlatform platform;
        Plumora w(platform);
        // Ticked before submitting, since the sign-in itself writes the choice to settings.json.
        widget<QCheckBox>(w, "login.remember")->setChecked(true);
        type_and_submit(w, "  lea ", " pass ");
        QVERIFY(platform.boxes.isEmpty());
        QCOMPARE(w.current_user, std::optional<QString>("lea"));
        const json::Object settings = read_object(home, "settings.json");
        QCOMPARE(*settings.find("remember_me"), json::Value(true));
        QCOMPARE(*settings.find("saved_user"), json::Value("lea"));
        QCOMPARE(w.size(), QSize(900, 900));
        // Differing limits show that the fixed size of the sign-in screen has been lifted for the
        // dashboard.
        QVERIFY(w.minimumSize() != w.maximumSize());
    }

    void a_screen_that_grows_stays_on_the_desktop() {
        TestHome home;
        home.write("users.json", users_with("lea", "", "pw"));
        ScriptedPlatform platform;
        Plumora w(platform);
        // The window has to be on screen before its frame is measured, because the window system
        // adds the decoration only then.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect desktop = w.screen()->availableGeometry();
        platform.screen_area = desktop;
        // Puts the window against the right edge so that growing in place would push it off the
        // desktop. With an 800 pixel wide desktop starting at 0 and no decoration, x is 799 - 450
        // = 349, and a wider window kept there would run past the edge.
        w.move(desktop.right() - w.frameGeometry().width(), desktop.top());
        type_and_submit(w, "lea", "pw");
        // The dashboard is wider and taller than the test's screen: it takes
        // the whole screen, from its corner.
        const QSize frame = w.frameGeometry().size() - w.geometry().size();
        // boundedTo takes the smaller value of each dimension: an 800 by 800 desktop without
        // decoration gives 800 by 800, while a large one gives the full 900 by 900. The decoration
        // is subtracted because size() leaves it out.
        QCOMPARE(w.size(), (desktop.size() - frame).boundedTo(QSize(900, 900)));
        // Polled, as the window system may apply a move some time after it was requested.
        QTRY_COMPARE(w.frameGeometry().topLeft(), desktop.topLeft());
    }

    void signing_in_unticked_forgets_the_remembered_pupil() {
        TestHome home;
        home.write("users.json", users_with("lea", "", "pw"));
        // remember_me is off, so the window opens on the sign-in screen despite the saved name.
        // The unknown member "x" must survive the rewrite, and the absent "language" must not be
        // filled in.
        home.write("settings.json", R"({"remember_me": false, "saved_user": "lea", "x": [1]})");
        ScriptedPlatform platform;
        Plumora w(platform);
        type_and_submit(w, "lea", "pw");
        QCOMPARE(home.read("settings.json"),
                 QByteArray("{\n  \"remember_me\": false,\n  \"saved_user\": null,\n  \"x\": [\n"
                            "    1\n  ]\n}"));
    }

    void legacy_password_is_upgraded_in_place_and_a_wrong_one_changes_nothing() {
        TestHome home;
        // An old record holding the password itself. The numeric tutorial_done and the unknown "z"
        // are there to show that the upgrade carries other members along.
        const QByteArray legacy =
            R"({"tom": {"password": "Abc d", "birth_year": 2010, "tutorial_done": 1, "z": 7}})";
        home.write("users.json", legacy);
        {
            // The braces end the first window before a second one opens on the same home, so the
            // second starts from what is on disk.
            ScriptedPlatform platform;
            Plumora w(platform);
            // Wrong only in the case of one letter. The file must stay identical to the byte, so
            // the upgrade waits for a correct password.
            type_and_submit(w, "tom", "abc d");
            QCOMPARE(home.read("users.json"), legacy);
        }
        ScriptedPlatform platform;
        Plumora w(platform);
        type_and_submit(w, "tom", "Abc d");
        QVERIFY(platform.boxes.isEmpty());
        const json::Object tom = *read_object(home, "users.json").find("tom")->as_object();
        QVERIFY(!tom.contains("password"));
        QStringList keys;
        for (const auto& [key, value] : tom) keys << QString::fromStdString(key);
        // Shows how the upgrade edits the record: "password" is taken out, the remaining members
        // keep their order, and the new hash is appended last.
        QCOMPARE(keys, QStringList({"birth_year", "tutorial_done", "z", "password_hash"}));
        QVERIFY(verify_password_hash(*tom.find("password_hash")->as_string(), "Abc d"));
    }

    // Hashes made with other limits than the program's: weaker ones are
    // replaced at the first sign-in, ones past the moderate limits refused unhashed.
    void stored_hashes_of_other_limits_data() {
        QTest::addColumn<qulonglong>("passes");
        QTest::addColumn<qulonglong>("memory");
        QTest::addColumn<bool>("signs_in");
        // One pass over 8 << 20 bytes, that is 8 MiB, against the two passes and 64 MiB expected
        // after the sign-in.
        QTest::newRow("weaker") << qulonglong(1) << qulonglong(8 << 20) << true;
        // Only the passes are too many: libsodium's moderate setting allows 3, and this hash asks
        // for 4. Its memory is far below the limit, so going past a single limit is enough for a
        // refusal.
        QTest::newRow("past the moderate limits") << qulonglong(4) << qulonglong(8 << 20) << false;
    }
    void stored_hashes_of_other_limits() {
        QFETCH(qulonglong, passes);
        QFETCH(qulonglong, memory);
        QFETCH(bool, signs_in);
        char stored[crypto_pwhash_STRBYTES];
        // Calls libsodium directly because the limits have to differ from the program's. The 2 is
        // the length of "pw", memory is given in bytes, and a result of 0 means success. The
        // output is a null-terminated text, ready to be inserted into the JSON.
        QCOMPARE(crypto_pwhash_str(stored, "pw", 2, passes, memory), 0);
        TestHome home;
        const QByteArray users =
            QString(R"({"lea": {"password_hash": "%1", "birth_year": 2008, "tutorial_done": true}})")
                .arg(stored)
                .toUtf8();
        home.write("users.json", users);
        ScriptedPlatform platform;
        Plumora w(platform);
        type_and_submit(w, "lea", "pw");
        // The password is right in this row too, so the refusal comes from the hash. The box calls
        // the record unreadable instead of blaming the password, and the file is left as it was.
        if (!signs_in) {
            QCOMPARE(platform.boxes.size(), 1);
            QVERIFY(platform.boxes[0].text.contains("illisible"));
            QVERIFY(on_sign_in_screen(w));
            QCOMPARE(home.read("users.json"), users);
            return;
        }
        QVERIFY(platform.boxes.isEmpty());
        QVERIFY(!on_sign_in_screen(w));
        const json::Object lea = *read_object(home, "users.json").find("lea")->as_object();
        const std::string& now = *lea.find("password_hash")->as_string();
        // The stored text counts memory in KiB, so m=65536 stands for 64 MiB, and t is the number
        // of passes.
        QVERIFY(now.find("m=65536,t=2,") != std::string::npos);
        QVERIFY(verify_password_hash(now, "pw"));
        // The stronger hash takes the place of the old one, so the member stays first. In the
        // legacy case it is a new member and goes last.
        QCOMPARE(lea.begin()->first, std::string("password_hash"));
    }

    void bans_show_their_box_and_keep_the_pupil_out_data() {
        QTest::addColumn<QString>("until");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("dated") << "2025-03-06T09:05:00"
                               << "Compte suspendu"
                               << "Ce compte est banni jusqu'au :\n06/03/2025 à 09:05\n\n"
                                  "Raison: triche";
        // The year 2099 marks a permanent ban: no date is shown and the title changes. The next
        // row shows that 2100 is an ordinary date again, so the test is for that year and not for
        // a distant end.
        QTest::newRow("any day of 2099") << "2099-01-01T00:00:00.000001"
                                         << "Compte banni définitivement"
                                         << "Ce compte est BANNI DÉFINITIVEMENT.\n\nRaison: triche";
        QTest::newRow("after 2099") << "2100-01-01T00:00:00"
                                    << "Compte suspendu"
                                    << "Ce compte est banni jusqu'au :\n01/01/2100 à 00:00\n\n"
                                       "Raison: triche";
        // An end that cannot be read as a date still keeps the pupil out, and its raw text takes
        // the place of the date.
        QTest::newRow("unreadable end") << "demain"
                                        << "Compte suspendu"
                                        << "Ce compte est banni jusqu'au :\ndemain\n\n"
                                           "Raison: triche";
        // A time zone puts the end outside the accepted form, so it is shown as written and not
        // converted.
        QTest::newRow("end with a zone") << "2025-03-06T09:05:00+01:00"
                                         << "Compte suspendu"
                                         << "Ce compte est banni jusqu'au :\n"
                                            "2025-03-06T09:05:00+01:00\n\nRaison: triche";
    }
    void bans_show_their_box_and_keep_the_pupil_out() {
        QFETCH(QString, until);
        QFETCH(QString, title);
        QFETCH(QString, text);
        TestHome home;
        // app_banned is set in every row as well, yet the box is expected and not the locked
        // screen: a running ban is handled before the lock.
        const QByteArray users = users_with(
            "lea",
            QString(R"(, "banned_until": "%1", "ban_reason": "triche", "app_banned": true)").arg(until),
            "pw");
        home.write("users.json", users);
        ScriptedPlatform platform;
        Plumora w(platform);
        type_and_submit(w, "lea", "pw");
        QCOMPARE(platform.boxes.size(), 1);
        QCOMPARE(platform.boxes[0].kind, Kind::Error);
        QCOMPARE(platform.boxes[0].title, title);
        QCOMPARE(platform.boxes[0].text, text);
        QVERIFY(on_sign_in_screen(w));
        QCOMPARE(widget<QLineEdit>(w, "login.user")->text(), QString("lea"));
        QVERIFY(!w.current_user);
        QCOMPARE(home.read("users.json"), users);
    }

    void an_ended_ban_is_removed_and_a_wrong_password_never_reveals_a_ban() {
        TestHome home;
        const QByteArray users =
            users_with("lea", R"(, "banned_until": "2025-03-05T14:30:00", "ban_reason": "x", "k": 1)", "pw");
        home.write("users.json", users);
        ScriptedPlatform platform;
        Plumora w(platform);
        // The ban is not touched before the password matches: a wrong one gets the ordinary error,
        // and even an ended ban stays in the file.
        type_and_submit(w, "lea", "nope");
        QCOMPARE(platform.boxes.last().title, QString("Erreur"));
        QCOMPARE(home.read("users.json"), users);
        // Emptied so that the next check sees only boxes raised by the second attempt.
        platform.boxes.clear();
        type_and_submit(w, "lea", "pw");
        QVERIFY(platform.boxes.isEmpty());
        const json::Object lea = *read_object(home, "users.json").find("lea")->as_object();
        QVERIFY(!lea.contains("banned_until"));
        QVERIFY(!lea.contains("ban_reason"));
        // Only the two ban members are removed; an unrelated one stays.
        QVERIFY(lea.contains("k"));
        QCOMPARE(w.current_user, std::optional<QString>("lea"));
    }

    void a_locked_account_gets_the_locked_screen_and_back_leads_to_sign_in() {
        TestHome home;
        home.write("users.json", users_with("lea", R"(, "app_banned": true)", "pw"));
        ScriptedPlatform platform;
        Plumora w(platform);
        // Read after construction, since the first start has just written the defaults. The
        // comparison below then shows that a locked account does not alter the remembered user.
        const QByteArray settings = home.read("settings.json");
        type_and_submit(w, "lea", "pw");
        QVERIFY(platform.boxes.isEmpty());
        QVERIFY(!w.current_user);
        QVERIFY(w.findChild<QPushButton*>("locked.back"));
        QCOMPARE(home.read("settings.json"), settings);
        QTest::mouseClick(widget<QPushButton>(w, "locked.back"), Qt::LeftButton);
        QVERIFY(on_sign_in_screen(w));
    }

    void only_exact_admin_with_a_configured_hash_opens_the_panel() {
        TestHome home;
        // A pupil called "admin" coexists with the administrator's "Admin", which makes the case
        // of the name decide between them.
        home.write("users.json", users_with("admin", "", "pw"));
        home.write("settings.json", QString(R"({"admin_password_hash": "%1"})")
                                        .arg(QString::fromStdString(*hash_password("root pw")))
                                        .toUtf8());
        ScriptedPlatform platform;
        Plumora w(platform);
        type_and_submit(w, "Admin", "wrong");
        QCOMPARE(platform.boxes.last().title, QString("Erreur"));
        // In lower case this is the pupil, whose password is "pw", so the administrator's password
        // is refused. The attempt after it succeeds because outer spaces are trimmed before the
        // name is compared.
        type_and_submit(w, "admin", "root pw");
        QCOMPARE(platform.boxes.last().title, QString("Erreur"));
        type_and_submit(w, " Admin ", "root pw");
        QCOMPARE(w.windowTitle(), QString("Plumora - Administration"));
        QCOMPARE(w.size(), QSize(750, 750));
        // The administrator is not a pupil, so the panel opens without setting current_user.
        QVERIFY(!w.current_user);
        QTest::mouseClick(widget<QPushButton>(w, "admin.logout"), Qt::LeftButton);
        QCOMPARE(w.windowTitle(), QString("Plumora v2.0"));
        QCOMPARE(w.size(), QSize(450, 600));
        QCOMPARE(w.minimumSize(), w.maximumSize());
    }

    void admin_without_a_configured_hash_is_an_ordinary_unknown_name() {
        TestHome home;
        // At least one account is needed here, or the attempt would end at the box about missing
        // accounts before the name was considered.
        home.write("users.json", users_with("lea", "", "pw"));
        ScriptedPlatform platform;
        Plumora w(platform);
        type_and_submit(w, "Admin", "");
        QCOMPARE(platform.boxes.size(), 1);
        QCOMPARE(platform.boxes[0].text, QString("Nom d'utilisateur ou mot de passe incorrect!"));
    }

    void changing_language_stores_it_and_rebuilds_a_fresh_screen() {
        TestHome home;
        ScriptedPlatform platform;
        Plumora w(platform);
        widget<QLineEdit>(w, "login.user")->setText("lea");
        widget<QLineEdit>(w, "login.password")->setText("pw");
        QTest::mouseClick(widget<QPushButton>(w, "login.eye"), Qt::LeftButton);
        QCOMPARE(widget<QLineEdit>(w, "login.password")->echoMode(), QLineEdit::Normal);
        widget<QCheckBox>(w, "login.remember")->setChecked(true);

        auto* menu = widget<QComboBox>(w, "login.language");
        QCOMPARE(menu->count(), 4);
        menu->setCurrentIndex(2);
        // setCurrentIndex does not emit textActivated, which Qt reserves for a choice made by the
        // user, so the test emits it. The screen is rebuilt in response, so menu belongs to the
        // old one and the checks below look their widgets up again.
        emit menu->textActivated(menu->currentText());

        QCOMPARE(w.current_lang, QString("Español"));
        QCOMPARE(*read_object(home, "settings.json").find("language"), json::Value("Español"));
        QCOMPARE(widget<QLineEdit>(w, "login.user")->text(), QString());
        QCOMPARE(widget<QLineEdit>(w, "login.user")->placeholderText(), QString("Usuario"));
        QCOMPARE(widget<QPushButton>(w, "login.submit")->text(), QString("Iniciar sesión"));
        QCOMPARE(widget<QPushButton>(w, "login.create_account")->text(), QString("¡Crea una!"));
        QVERIFY(!widget<QCheckBox>(w, "login.remember")->isChecked());
        auto* password = widget<QLineEdit>(w, "login.password");
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        // One click must reveal the password. Had the eye's state survived from the old screen,
        // where it was already open, this click would hide the text instead.
        QTest::mouseClick(widget<QPushButton>(w, "login.eye"), Qt::LeftButton);
        QCOMPARE(password->echoMode(), QLineEdit::Normal);
    }

    void return_in_either_field_signs_in() {
        TestHome home;
        ScriptedPlatform platform;
        Plumora w(platform);
        QTest::keyClick(widget<QLineEdit>(w, "login.user"), Qt::Key_Return);
        QTest::keyClick(widget<QLineEdit>(w, "login.password"), Qt::Key_Return);
        // With no accounts each attempt raises one box, so two boxes mean that Return submitted
        // once from each field.
        QCOMPARE(platform.boxes.size(), 2);
    }

    void signing_out_forgets_the_pupil() {
        TestHome home;
        home.write("users.json", users_with("lea", "", "pw"));
        home.write("settings.json", R"({"remember_me": true, "saved_user": "lea"})");
        ScriptedPlatform platform;
        Plumora w(platform);
        QCOMPARE(w.current_user, std::optional<QString>("lea"));
        // Signing out clears the saved name as well as the tick; otherwise the next start would
        // resume the same pupil.
        w.logout();
        QVERIFY(!w.current_user);
        QVERIFY(on_sign_in_screen(w));
        QCOMPARE(home.read("settings.json"),
                 QByteArray("{\n  \"remember_me\": false,\n  \"saved_user\": null\n}"));
    }

    void a_stored_name_that_is_not_path_safe_opens_no_workspace() {
        TestHome home;
        // The password is correct, so the name alone causes the refusal. Used as a folder name,
        // ".." would lead to the parent folder.
        home.write("users.json", users_with("..", "", "pw"));
        ScriptedPlatform platform;
        Plumora w(platform);
        const QByteArray settings = home.read("settings.json");
        type_and_submit(w, "..", "pw");
        QCOMPARE(platform.boxes.size(), 1);
        QCOMPARE(platform.boxes[0].kind, Kind::Error);
        QVERIFY(platform.boxes[0].text.contains("« .. »"));
        QVERIFY(!w.current_user);
        QVERIFY(on_sign_in_screen(w));
        // The refusal comes before anything is remembered, so a later start will not try to resume
        // this name.
        QCOMPARE(home.read("settings.json"), settings);
    }
};

// QTEST_MAIN supplies main(). The .moc file has to be included because the Q_OBJECT class is
// defined in a .cpp file and not in a header.
QTEST_MAIN(SignInTest)
#include "sign_in_test.moc"
