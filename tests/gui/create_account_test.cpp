// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/plumora.h"
#include "pupil_fixture.h"
#include "scripted_platform.h"
#include "store/json.h"
#include "store/passwords.h"
#include "test_home.h"
#include "ui/look.h"
#include "widgets.h"

using namespace plumora;

namespace {

// The first config.json of every account, as a value; its layout is the writer's.
const char* const default_tiles_json = R"([
 {"name": "Maths", "color": "#008a00", "r": 1, "c": 0, "w": 2, "h": 2},
 {"name": "Français", "color": "#a20021", "r": 1, "c": 2, "w": 2, "h": 1},
 {"name": "Anglais", "color": "#0050ef", "r": 2, "c": 2, "w": 2, "h": 1},
 {"name": "Histoire", "color": "#7f00ff", "r": 3, "c": 0, "w": 2, "h": 1},
 {"name": "Géographie", "color": "#60a917", "r": 3, "c": 2, "w": 2, "h": 1},
 {"name": "Techno", "color": "#6d8764", "r": 4, "c": 0, "w": 1, "h": 1},
 {"name": "Arts", "color": "#d80073", "r": 4, "c": 1, "w": 1, "h": 1},
 {"name": "Musique", "color": "#9f00a7", "r": 4, "c": 2, "w": 1, "h": 1},
 {"name": "Option", "color": "#1ba1e2", "r": 4, "c": 3, "w": 1, "h": 1},
 {"name": "Plumie", "color": "#fa6800", "r": 5, "c": 0, "w": 4, "h": 2}])";

// Needs the sign-in screen in place, since that is where the button lives. Call it before
// fill_and_create, whose fields belong to the creation screen.
void open_creation(Plumora& w) {
    QTest::mouseClick(widget<QPushButton>(w, "login.create_account"), Qt::LeftButton);
}

// An empty year leaves the menu on "20--".
void fill_and_create(Plumora& w, const QString& name, const QString& password, const QString& year) {
    // setText replaces the whole content without key events, so surrounding spaces reach the form
    // exactly as passed.
    widget<QLineEdit>(w, "create.user")->setText(name);
    widget<QLineEdit>(w, "create.password")->setText(password);
    // On a combo box that is not editable, setCurrentText picks the matching entry and changes
    // nothing when there is none. A year absent from the menu would therefore look like no choice
    // at all.
    if (!year.isEmpty()) widget<QComboBox>(w, "create.year")->setCurrentText(year);
    QTest::mouseClick(widget<QPushButton>(w, "create.submit"), Qt::LeftButton);
}

// The label is looked up on each call, so no pointer has to survive a change of tutorial page.
QString shown_title(Plumora& w) { return widget<QLabel>(w, "tutorial.title")->text(); }

// Keeps the object's own iteration order, so comparing the result checks which keys exist and the
// order they are stored in.
QStringList keys_of(const json::Object& object) {
    QStringList keys;
    for (const auto& [key, value] : object) keys << QString::fromStdString(key);
    return keys;
}

}  // namespace

// Drives account creation through the real window and then checks both the widgets and the files
// left on disk. Each test builds a TestHome, then a ScriptedPlatform, then the Plumora window;
// files a test needs at startup are written before the window exists. Locals die in reverse order,
// so the window goes before the platform it was given. Refusals are read from platform.boxes, and
// successes from users.json and the pupil's folder.
class CreateAccountTest : public QObject {
    Q_OBJECT

private slots:
    // The password entries' stars come from the application's look, as in the program.
    void initTestCase() { look::apply(*qobject_cast<QApplication*>(QCoreApplication::instance())); }

    void creation_opens_the_workspace_then_the_tutorial_leads_to_the_dashboard() {
        TestHome home;
        // A saved name with remember_me off still starts on the sign-in screen. The text is on one
        // line, unlike the indented layout the program writes, so the byte comparisons below catch
        // even a rewrite with equal values.
        const QByteArray settings = R"({"language": "Français", "remember_me": false, "saved_user": "bob"})";
        home.write("settings.json", settings);
        ScriptedPlatform platform;
        Plumora w(platform);
        open_creation(w);
        // Nothing is selected at first: "20--" is only a placeholder, and the current text stays
        // empty.
        QCOMPARE(widget<QComboBox>(w, "create.year")->currentText(), QString());
        QCOMPARE(widget<QComboBox>(w, "create.year")->placeholderText(), QString("20--"));
        QCOMPARE(widget<QLineEdit>(w, "create.password")->echoMode(), QLineEdit::Password);
        // The name is trimmed to "zoé", while the password keeps its leading space, as the hash
        // check below confirms.
        fill_and_create(w, "  zoé ", " p w", "2010");

        QVERIFY(platform.boxes.isEmpty());
        QCOMPARE(w.current_user, std::optional<QString>("zoé"));
        const json::Object zoe = account_on_disk(home, "zoé");
        // The exact key list also shows that nothing else, such as the typed password, is stored
        // in the account.
        QCOMPARE(keys_of(zoe), QStringList({"password_hash", "birth_year", "tutorial_done"}));
        QVERIFY(verify_password_hash(*zoe.find("password_hash")->as_string(), " p w"));
        // The year picked as text must be stored as a JSON number.
        QCOMPARE(*zoe.find("birth_year"), json::Value(2010));
        QCOMPARE(*zoe.find("tutorial_done"), json::Value(false));
        QCOMPARE(home.read("settings.json"), settings);

        // Parsing and rewriting the expected tiles gives them the writer's layout, so the two
        // files can be compared byte for byte.
        QCOMPARE(home.read("user_zoé/config.json"),
                 QByteArray::fromStdString(json::write(*json::parse(default_tiles_json))));
        // Ten tiles give nine folders: Plumie gets none.
        QCOMPARE(folder_entries(home.data() / "user_zoé"),
                 QStringList({"Anglais", "Arts", "Français", "Géographie", "Histoire", "Maths", "Musique",
                              "Option", "Techno", "config.json"}));

        QCOMPARE(shown_title(w), QString("Bienvenue dans Plumora"));
        QCOMPARE(w.size(), QSize(800, 600));
        // Equal minimum and maximum sizes mean the tutorial window cannot be resized.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        auto* forward = widget<QPushButton>(w, "tutorial.next");
        QCOMPARE(forward->text(), QString("Suivant"));
        QTest::mouseClick(forward, Qt::LeftButton);
        QCOMPARE(shown_title(w), QString("Vos outils au quotidien"));
        QTest::mouseClick(widget<QPushButton>(w, "tutorial.next"), Qt::LeftButton);
        QCOMPARE(shown_title(w), QString("C'est parti !"));
        // The last page keeps the same button under a new text.
        QCOMPARE(widget<QPushButton>(w, "tutorial.next")->text(), QString("Accéder"));
        QCOMPARE(w.size(), QSize(800, 600));
        // Reaching the last page is not enough; tutorial_done turns true only with the click on
        // "Accéder".
        QCOMPARE(*account_on_disk(home, "zoé").find("tutorial_done"), json::Value(false));
        QVERIFY(!home.exists("user_zoé/activity.json"));  // creation and tutorial record nothing

        QTest::mouseClick(widget<QPushButton>(w, "tutorial.next"), Qt::LeftButton);
        QCOMPARE(*account_on_disk(home, "zoé").find("tutorial_done"), json::Value(true));
        QVERIFY(w.findChild<QLabel*>("dashboard.title"));
        // Arriving on the dashboard makes the first log entry. The full timestamp can be compared
        // because the test clock gives a known time.
        QCOMPARE(home.read("user_zoé/activity.json"),
                 QByteArray("[\n  {\n    \"section\": \"Menu Principal\",\n"
                            "    \"timestamp\": \"2025-03-05T14:30:00\"\n  }\n]"));
        QCOMPARE(home.read("settings.json"), settings);
    }

    void typing_starts_in_the_name_field_and_passwords_show_stars_data() {
        QTest::addColumn<bool>("creation");
        QTest::addColumn<QString>("screen");
        // The screen column is the prefix of the field names: "create" and the role "user" give
        // "create.user".
        QTest::newRow("sign-in") << false << "login";
        QTest::newRow("account creation") << true << "create";
    }
    void typing_starts_in_the_name_field_and_passwords_show_stars() {
        QFETCH(bool, creation);
        QFETCH(QString, screen);
        TestHome home;
        ScriptedPlatform platform;
        Plumora w(platform);
        w.show();
        // focusWidget is null while no window of the application is active, so the focus checks
        // must wait for activation.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        if (creation) open_creation(w);
        const auto field = [&](const char* role) {
            // The temporary byte array lives until the end of the full expression, so its pointer
            // stays valid during the lookup.
            return widget<QLineEdit>(w, (screen + "." + role).toUtf8().constData());
        };
        QCOMPARE(QApplication::focusWidget(), field("user"));
        // The keys go to whatever holds the focus, not to a field looked up by name.
        QTest::keyClicks(QApplication::focusWidget(), "lea");
        QCOMPARE(field("user")->text(), QString("lea"));
        field("password")->setText("p w");
        // displayText returns what is painted, so three characters, the space included, give three
        // stars.
        QCOMPARE(field("password")->displayText(), QString("***"));
    }

    void refusals_show_their_box_and_keep_what_was_typed_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("refusal");
        // Every field is wrong here, and the expected text shows that the year is checked before
        // the empty fields.
        QTest::newRow("year not chosen, fields empty") << ""
                                                       << ""
                                                       << ""
                                                       << "Veuillez choisir une année valide.";
        // Spaces alone count as an empty name once trimmed.
        QTest::newRow("name of spaces") << "   "
                                        << "pw"
                                        << "2010"
                                        << "Veuillez remplir tous les champs.";
        QTest::newRow("taken once trimmed") << " lea "
                                            << "pw"
                                            << "2010"
                                            << "Nom d'utilisateur déjà pris.";
        // "Admin" is not in users.json, yet it gets the same answer as a taken name.
        QTest::newRow("reserved") << "Admin"
                                  << "pw"
                                  << "2010"
                                  << "Nom d'utilisateur déjà pris.";
        // Only the years count: 2025 - 2016 = 9, below the minimum of 10.
        QTest::newRow("nine by the clock's year") << "tom"
                                                  << "pw"
                                                  << "2016"
                                                  << "Vous devez avoir au moins 10 ans.";
    }
    void refusals_show_their_box_and_keep_what_was_typed() {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, year);
        QFETCH(QString, refusal);
        TestHome home;
        home.write("users.json", one_pupil("lea", "pw", true));
        ScriptedPlatform platform;
        Plumora w(platform);
        // Read after the window is built, so that only what the refused creation does to the file
        // is compared.
        const QByteArray users = home.read("users.json");
        open_creation(w);
        fill_and_create(w, name, password, year);
        QCOMPARE(platform.boxes.size(), 1);
        QCOMPARE(platform.boxes[0].kind, Platform::BoxKind::Error);
        QCOMPARE(platform.boxes[0].title, QString("Erreur"));
        QCOMPARE(platform.boxes[0].text, refusal);
        QCOMPARE(home.read("users.json"), users);
        QVERIFY(!w.current_user);
        // The name stays as typed, untrimmed: " lea " keeps both spaces.
        QCOMPARE(widget<QLineEdit>(w, "create.user")->text(), name);
        QCOMPARE(widget<QLineEdit>(w, "create.password")->text(), password);
    }

    void a_name_that_cannot_be_a_folder_is_refused_before_any_write() {
        TestHome home;
        ScriptedPlatform platform;
        Plumora w(platform);
        open_creation(w);
        // Account folders are named "user_" plus the name, so the slash would turn one folder name
        // into a path.
        fill_and_create(w, "../lea", "pw", "2010");
        QCOMPARE(platform.boxes.size(), 1);
        QVERIFY(platform.boxes[0].text.contains("nom de dossier"));
        QCOMPARE(home.read("users.json"), QByteArray("{}"));
        // These two files are all that a fresh start leaves, so no account folder was begun.
        QCOMPARE(folder_entries(home.data()), QStringList({"settings.json", "users.json"}));
    }

    void the_back_button_returns_to_sign_in_untouched() {
        TestHome home;
        ScriptedPlatform platform;
        Plumora w(platform);
        open_creation(w);
        widget<QLineEdit>(w, "create.user")->setText("lea");
        QTest::mouseClick(widget<QPushButton>(w, "create.back"), Qt::LeftButton);
        QVERIFY(w.findChild<QLineEdit*>("login.user"));
        // The creation fields must be gone from the window at once, not merely hidden behind the
        // sign-in screen.
        QVERIFY(!w.findChild<QLineEdit*>("create.user"));
        QCOMPARE(home.read("users.json"), QByteArray("{}"));
    }
};

// QTEST_MAIN creates the QApplication that initTestCase casts to, and runs each _data slot before
// the test of the same name.
QTEST_MAIN(CreateAccountTest)
#include "create_account_test.moc"
