#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/plumora.h"
#include "pupil_fixture.h"
#include "scripted_platform.h"
#include "store/passwords.h"
#include "test_home.h"
#include "widgets.h"

using namespace plumora;

namespace {

void create_account(Plumora& w, const QString& name, const QString& password) {
    QTest::mouseClick(widget<QPushButton>(w, "login.create_account"), Qt::LeftButton);
    widget<QLineEdit>(w, "create.user")->setText(name);
    widget<QLineEdit>(w, "create.password")->setText(password);
    widget<QComboBox>(w, "create.year")->setCurrentText("2010");
    QTest::mouseClick(widget<QPushButton>(w, "create.submit"), Qt::LeftButton);
}

void skip_tutorial(Plumora& w) {
    QTest::mouseClick(widget<QPushButton>(w, "tutorial.skip"), Qt::LeftButton);
}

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

        create_account(first, "alice", "pw-a");
        create_account(second, "bruno", "pw-b");
        QCOMPARE(accounts_on_disk(home), QStringList({"alice", "bruno"}));
        QVERIFY(platform.boxes.isEmpty());

        // The second window started before alice existed, and still lets her in.
        QTest::mouseClick(widget<QPushButton>(second, "tutorial.skip"), Qt::LeftButton);
        QTest::mouseClick(widget<QPushButton>(second, "dashboard.logout"), Qt::LeftButton);
        sign_in(second, "alice", "pw-a");
        QCOMPARE(second.current_user, std::optional<QString>("alice"));
        skip_tutorial(second);
        QVERIFY(account_on_disk(home, "alice").flag("tutorial_done"));

        // The first window's older copy finishing its tutorial loses nobody.
        skip_tutorial(first);
        QCOMPARE(accounts_on_disk(home), QStringList({"alice", "bruno"}));
        QVERIFY(account_on_disk(home, "bruno").flag("tutorial_done"));
        const json::Object bruno = account_on_disk(home, "bruno");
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
        QVERIFY(!second.current_user);
        const json::Object alice = account_on_disk(home, "alice");
        QVERIFY(check_account_password(&alice, "one") == PasswordCheck::Accepted);
    }

    void signing_out_keeps_a_credential_set_meanwhile() {
        TestHome home;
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
        home.write("settings.json", with_credential);
        QTest::mouseClick(widget<QPushButton>(w, "dashboard.logout"), Qt::LeftButton);
        const json::Value settings = read_json(home, "settings.json");
        QVERIFY(settings.as_object()->contains("admin_password_hash"));
        QVERIFY(!settings.as_object()->flag("remember_me"));
    }

    void an_account_removed_by_another_copy_no_longer_signs_in() {
        TestHome home;
        home.write("users.json", one_pupil("lea", "pw", true));
        ScriptedPlatform platform;
        Plumora w(platform);
        home.write("users.json", one_pupil("zoe", "pw", true));
        sign_in(w, "lea", "pw");
        QVERIFY(!w.current_user);
        QCOMPARE(platform.boxes.size(), 1);
        QCOMPARE(platform.boxes[0].text, QString("Nom d'utilisateur ou mot de passe incorrect!"));
    }
};

QTEST_MAIN(TwoWindowsTest)
#include "two_windows_test.moc"
