// SPDX-License-Identifier: GPL-3.0-or-later
// Everything a pupil or the administrator does, done with the keyboard alone:
// the tests press keys on whatever has the focus and never click.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <functional>

#include "admin_fixture.h"
#include "app/plumora.h"
#include "pupil_fixture.h"
#include "scripted_platform.h"
#include "store/json.h"
#include "test_home.h"
#include "widgets.h"

using namespace plumora;

namespace {

QPointer<QWidget> main_window;  // the window the test works in

QWidget* focused() { return QApplication::focusWidget(); }

// Between two keys the event loop runs, as it does for a person typing: a
// screen just built shows its widgets, a window just opened becomes active.
// When a window closes, a window manager hands the activation back to the
// main window; the offscreen platform has none, so this does it.
void between_keys() {
    QCoreApplication::processEvents();
    if (!QApplication::activeWindow() && main_window) {
        main_window->activateWindow();
        QCoreApplication::processEvents();
    }
}

QString focused_name() { return focused() ? focused()->objectName() : QString("(nothing)"); }

// Keys go where a keyboard sends them: to the widget that has the focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = focused();
    QVERIFY2(target, "nothing has the keyboard focus");
    QTest::keyClick(target, key, modifiers);
    between_keys();
}

void type(const QString& text) {
    QWidget* target = focused();
    QVERIFY2(target, "nothing has the keyboard focus");
    QTest::keyClicks(target, text);
    between_keys();
}

// Tab (Shift+Tab when `backwards`) until `object_name` has the focus; false
// when it is not reached within a screenful of presses.
bool tab_to(const QString& object_name, bool backwards = false) {
    for (int presses = 0; presses < 40; ++presses) {
        if (focused_name() == object_name) return true;
        if (!focused()) return false;
        QTest::keyClick(focused(), Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        between_keys();
    }
    return focused_name() == object_name;
}

#define TAB_TO(name) QVERIFY2(tab_to(name), qPrintable(QString("Tab never reached %1").arg(name)))
#define BACK_TO(name) \
    QVERIFY2(tab_to(name, true), qPrintable(QString("Shift+Tab never reached %1").arg(name)))
#define FOCUS_IS(name) QCOMPARE(focused_name(), QString(name))

// The window on screen and active, as a keyboard user has it.
void activate(QWidget& window) {
    main_window = &window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// The secondary window of that name that has the focus now.
QWidget* focused_window(const char* object_name) {
    QWidget* window = focused() ? focused()->window() : nullptr;
    return window && window->objectName() == object_name ? window : nullptr;
}

json::Array array_in(const TestHome& home, const std::filesystem::path& file) {
    const json::Value value = read_json(home, file);
    return value.as_array() ? *value.as_array() : json::Array();
}

QByteArray tile_json(const char* name, int row, int column) {
    return QString(R"({"name": "%1", "color": "#333333", "r": %2, "c": %3, "w": 1, "h": 1})")
        .arg(name)
        .arg(row)
        .arg(column)
        .toUtf8();
}

std::string member(const json::Value& record, const char* key) {
    const std::string* text = record.as_object() ? record.as_object()->find_string(key) : nullptr;
    return text ? *text : std::string();
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void a_pupil_does_a_whole_visit_without_a_mouse() {
        TestHome home;
        ScriptedPlatform platform;
        Plumora w(platform);
        activate(w);

        // Sign-in screen: typing starts in the name; the account line is reached by Tab.
        FOCUS_IS("login.user");
        TAB_TO("login.create_account");
        press(Qt::Key_Return);
        FOCUS_IS("create.user");
        type("lea");
        press(Qt::Key_Tab);
        type("secret1");
        press(Qt::Key_Tab);
        FOCUS_IS("create.year");
        type("2008");  // a closed list finds the year as it is typed
        TAB_TO("create.submit");
        press(Qt::Key_Return);
        QVERIFY2(account_on_disk(home, "lea").contains("password_hash"),
                 qPrintable(platform.boxes.isEmpty() ? focused_name() : platform.boxes.last().text));

        // The tutorial's forward button has the focus on every page.
        for (int page = 0; page < 3 && focused_name() == "tutorial.next"; ++page) press(Qt::Key_Return);
        QVERIFY(w.findChild<QWidget*>("dashboard.tiles"));
        FOCUS_IS("dashboard.tile.0");

        // A subject: Return on a tile opens it; the screen starts on its import button.
        press(Qt::Key_Return);
        QVERIFY(w.findChild<QWidget*>("subject.title"));
        FOCUS_IS("subject.import");
        BACK_TO("subject.back");
        press(Qt::Key_Return);
        FOCUS_IS("dashboard.tile.0");

        // A task in the agenda, through its add window.
        BACK_TO("dashboard.agenda");
        press(Qt::Key_Return);
        FOCUS_IS("agenda.add");
        press(Qt::Key_Return);
        FOCUS_IS("agenda.add.date");
        TAB_TO("agenda.add.task");
        type("Exercice 3 page 12");
        TAB_TO("agenda.add.save");
        press(Qt::Key_Return);
        const json::Array tasks = array_in(home, "user_lea/agenda.json");
        QCOMPARE(tasks.size(), std::size_t(1));
        QCOMPARE(member(tasks[0], "task"), std::string("Exercice 3 page 12"));
        QCOMPARE(member(tasks[0], "date"), std::string("05/03/2025"));
        FOCUS_IS("agenda.task.0");  // the agenda rebuilt, on the task just added
        BACK_TO("agenda.back");
        press(Qt::Key_Return);

        // A grade in the gradebook.
        BACK_TO("dashboard.gradebook");
        press(Qt::Key_Return);
        FOCUS_IS("gradebook.add");
        press(Qt::Key_Return);
        FOCUS_IS("gradebook.add.date");
        press(Qt::Key_Tab);
        FOCUS_IS("gradebook.add.value");
        type("15");
        TAB_TO("gradebook.add.save");
        press(Qt::Key_Return);
        const json::Array grades = array_in(home, "user_lea/notes.json");
        QCOMPARE(grades.size(), std::size_t(1));
        QCOMPARE(grades[0].as_object()->find("value")->as_number(), std::optional<double>(15.0));
        FOCUS_IS("gradebook.grade.0");
        BACK_TO("gradebook.back");
        press(Qt::Key_Return);

        // A chat message: the chat starts in its entry, Return sends.
        BACK_TO("dashboard.chat");
        press(Qt::Key_Return);
        FOCUS_IS("chat.entry");
        type("Bonjour !");
        press(Qt::Key_Return);
        const json::Array messages = array_in(home, "messages.json");
        QCOMPARE(messages.size(), std::size_t(1));
        QCOMPARE(member(messages[0], "text"), std::string("Bonjour !"));
        QCOMPARE(member(messages[0], "user"), std::string("lea"));
        BACK_TO("chat.back");
        press(Qt::Key_Return);

        // Signing out.
        BACK_TO("dashboard.logout");
        press(Qt::Key_Return);
        QVERIFY(!w.current_user);
        FOCUS_IS("login.user");
        QVERIFY(platform.boxes.isEmpty());
    }

    void the_administrator_locks_a_pupil_and_grades_them_without_a_mouse() {
        TestHome home;
        home.write("settings.json", admin_settings());
        home.write("users.json", one_pupil("lea", "pw", true));
        home.write("user_lea/config.json", "[]");
        ScriptedPlatform platform;
        Plumora w(platform);
        activate(w);

        type("Admin");
        press(Qt::Key_Tab);
        type("root pw");
        press(Qt::Key_Return);
        FOCUS_IS("admin.row.0.files");  // the first row's first button

        TAB_TO("admin.row.0.ban");
        press(Qt::Key_Return);
        const json::Object locked = account_on_disk(home, "lea");
        QVERIFY(locked.contains("app_banned") && locked.find("app_banned")->truthy());
        FOCUS_IS("admin.row.0.unban");  // the panel rebuilt, the keyboard where it was

        BACK_TO("admin.row.0.grade");
        press(Qt::Key_Return);
        QWidget* entry = focused_window("grade.window");
        QVERIFY2(entry, qPrintable(focused_name()));
        FOCUS_IS("grade.subject");
        type("Maths");
        press(Qt::Key_Tab);
        type("14.5");
        TAB_TO("grade.add");
        press(Qt::Key_Return);
        const json::Array grades = array_in(home, "user_lea/notes.json");
        QCOMPARE(grades.size(), std::size_t(1));
        QCOMPARE(member(grades[0], "subject"), std::string("Maths"));
        QCOMPARE(grades[0].as_object()->find("value")->as_number(), std::optional<double>(14.5));
        QCOMPARE(platform.boxes.last().title, QString("Succès"));
    }

    // Each window opened beside the main one closes on Escape; the main
    // window is left as it was.
    void escape_closes_each_secondary_window() {
        TestHome home;
        home.write("settings.json", admin_settings());
        home.write("users.json", one_pupil("lea", "pw", true));
        home.write("user_lea/config.json", "[" + tile_json("Maths", 1, 0) + "]");
        home.write("import_me.txt", "x");
        const QString import_me = QString::fromStdString((home.data() / "import_me.txt").string());

        struct Case {
            const char* window;
            bool administrator;
            std::function<void(Plumora&, ScriptedPlatform&)> open;
        };
        const Case cases[] = {
            {"settings.window", false, [](Plumora& w, ScriptedPlatform&) { w.show_settings(); }},
            {"import.chooser", false,
             [&](Plumora& w, ScriptedPlatform& p) {
                 p.files.enqueue(import_me);
                 w.import_file_action();
             }},
            {"gradebook.add_window", false, [](Plumora& w, ScriptedPlatform&) { w.add_grade_window(); }},
            {"agenda.add_window", false, [](Plumora& w, ScriptedPlatform&) { w.agenda_add(); }},
            {"activity.window", true, [](Plumora& w, ScriptedPlatform&) { w.admin_view_activity("lea"); }},
            {"grade.window", true, [](Plumora& w, ScriptedPlatform&) { w.admin_add_note("lea"); }},
        };
        for (const Case& c : cases) {
            ScriptedPlatform platform;
            Plumora w(platform);
            activate(w);
            sign_in(w, c.administrator ? "Admin" : "lea", c.administrator ? "root pw" : "pw");
            QWidget* const screen = w.findChild<QWidget*>(c.administrator ? "admin.list" : "dashboard.tiles");
            QVERIFY(screen);
            c.open(w, platform);
            QCoreApplication::processEvents();  // the window manager activates it
            QPointer<QWidget> window = focused_window(c.window);
            QVERIFY2(window, c.window);
            press(Qt::Key_Escape);
            QVERIFY2(!window || !window->isVisible(), c.window);
            QCOMPARE(w.findChild<QWidget*>(c.administrator ? "admin.list" : "dashboard.tiles"), screen);
        }
    }

    void return_in_a_tile_name_renames_and_the_row_is_named_after_the_new_name() {
        SignedInPupil pupil({{"user_lea/config.json", "[" + tile_json("Maths", 1, 0) + "]"}});
        Plumora& w = *pupil.w;
        activate(w);
        BACK_TO("dashboard.settings");
        press(Qt::Key_Return);
        QWidget* settings = focused_window("settings.window");
        QVERIFY(settings);
        FOCUS_IS("settings.name.0");
        press(Qt::Key_A, Qt::ControlModifier);
        type("Physique");
        press(Qt::Key_Return);

        QVERIFY(pupil.home.read("user_lea/config.json").contains("\"Physique\""));
        QVERIFY(pupil.home.exists("user_lea/Physique"));
        // The window stays, its row now named as it shows.
        const QStringList names{"settings.name.0", "settings.ok.0", "settings.color.0", "settings.delete.0"};
        const QStringList expected{"Nom de la tuile Physique", "Renommer la tuile Physique",
                                   "Couleur de la tuile Physique", "Supprimer la tuile Physique"};
        for (qsizetype i = 0; i < names.size(); ++i)
            QCOMPARE(settings->findChild<QWidget*>(names[i])->accessibleName(), expected[i]);
    }

    // Tab goes through a screen as it reads, and comes back round.
    void tab_follows_the_order_the_screens_show() {
        SignedInPupil pupil(
            {{"user_lea/config.json",
              // Listed out of their places on the grid.
              "[" + tile_json("B", 1, 1) + ", " + tile_json("C", 2, 0) + ", " + tile_json("A", 1, 0) + "]"}});
        Plumora& w = *pupil.w;
        activate(w);
        QStringList visited;
        for (int presses = 0; presses < 9; ++presses) {
            visited << focused_name();
            press(Qt::Key_Tab);
        }
        QCOMPARE(visited, (QStringList{"dashboard.tile.2", "dashboard.tile.0", "dashboard.tile.1",
                                       "dashboard.import", "dashboard.gradebook", "dashboard.agenda",
                                       "dashboard.timetable", "dashboard.chat", "dashboard.settings"}));
    }

    // A long agenda builds only the rows near the view. Rows built when the
    // pupil scrolls back up come after the others in Tab's order unless put
    // back where they are shown.
    void tab_goes_down_a_long_agenda_in_order_after_scrolling_back() {
        QByteArray tasks = "[";
        for (int i = 0; i < 300; ++i)
            tasks += QString(R"(%1{"date": "20/03/2025", "subject": "Maths", "task": "T%2"})")
                         .arg(i ? ", " : "")
                         .arg(i, 3, 10, QChar('0'))
                         .toUtf8();
        SignedInPupil pupil({{"user_lea/agenda.json", tasks + "]"}});
        Plumora& w = *pupil.w;
        activate(w);
        BACK_TO("dashboard.agenda");
        press(Qt::Key_Return);
        auto* list = widget<QScrollArea>(w, "agenda.list");
        QScrollBar* bar = list->verticalScrollBar();
        const auto built_rows = [&] {
            QSet<int> built;
            for (int i = 0; i < 300; ++i)
                if (w.findChild<QWidget*>(QString("agenda.task.%1.delete").arg(i))) built << i;
            return built;
        };
        bar->setValue(bar->pageStep() * 4);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QSet<int> before = built_rows();
        bar->setValue(bar->pageStep() * 3);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QSet<int> rebuilt = built_rows() - before;
        QVERIFY(!rebuilt.isEmpty());
        const int last_rebuilt = *std::max_element(rebuilt.begin(), rebuilt.end());
        QVERIFY(before.contains(last_rebuilt + 1));
        w.findChild<QWidget*>(QString("agenda.task.%1.delete").arg(last_rebuilt))->setFocus();
        press(Qt::Key_Tab);
        // The next row, read whole, then its first button, its "✓".
        FOCUS_IS(QString("agenda.task.%1").arg(last_rebuilt + 1));
        press(Qt::Key_Tab);
        FOCUS_IS(QString("agenda.task.%1.done").arg(last_rebuilt + 1));
    }

    void an_action_on_a_row_keeps_the_keyboard_on_the_rows() {
        SignedInPupil pupil(
            {{"user_lea/agenda.json", R"([{"date": "20/03/2025", "subject": "Maths", "task": "T1"}, )"
                                      R"({"date": "21/03/2025", "subject": "Arts", "task": "T2"}])"}});
        Plumora& w = *pupil.w;
        activate(w);
        BACK_TO("dashboard.agenda");
        press(Qt::Key_Return);
        FOCUS_IS("agenda.add");
        TAB_TO("agenda.task.0.done");
        press(Qt::Key_Return);  // ticked: the row rebuilt under the same key
        QCOMPARE(*array_in(pupil.home, "user_lea/agenda.json")[0].as_object()->find("done"),
                 json::Value(true));
        FOCUS_IS("agenda.task.0.done");
        press(Qt::Key_Tab);
        FOCUS_IS("agenda.task.0.delete");
        press(Qt::Key_Return);  // deleted: the next task's row, never its ✕
        QCOMPARE(array_in(pupil.home, "user_lea/agenda.json").size(), std::size_t(1));
        FOCUS_IS("agenda.task.0");
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        press(Qt::Key_Return);  // the last one: nothing left beside it but "Annuler"
        QVERIFY(array_in(pupil.home, "user_lea/agenda.json").empty());
        FOCUS_IS("agenda.undo");
    }

    // A file put in the trash leaves the keyboard on the next file's "Ouvrir":
    // Return again opens it rather than throwing it away too.
    void a_deleted_file_leaves_the_keyboard_on_the_next_files_open_button() {
        SignedInPupil pupil;
        pupil.home.write("user_lea/Maths/a.txt", "a");
        pupil.home.write("user_lea/Maths/b.txt", "b");
        Plumora& w = *pupil.w;
        activate(w);
        w.open_subject("Maths");
        between_keys();
        widget<QPushButton>(w, "subject.remove.0")->setFocus();
        press(Qt::Key_Return);
        QCOMPARE(pupil.platform.trashed.size(), 1);
        FOCUS_IS("subject.open.0");
        QCOMPARE(folder_entries(pupil.home.data() / "user_lea" / "Maths").size(), 1);
    }

    // The gradebook shows grades by subject, not in file order: after a
    // deletion the keyboard is on the grade shown next, whose row deletes
    // nothing on Return.
    void a_deleted_grade_leaves_the_keyboard_on_the_grade_shown_next() {
        SignedInPupil pupil({{"user_lea/notes.json",
                              R"([{"date": "01/03/2025", "value": 12, "scale": 20, "subject": "Maths"}, )"
                              R"({"date": "02/03/2025", "value": 8, "scale": 20, "subject": "Anglais"}, )"
                              R"({"date": "03/03/2025", "value": 15, "scale": 20, "subject": "Maths"}])"}});
        Plumora& w = *pupil.w;
        activate(w);
        BACK_TO("dashboard.gradebook");
        press(Qt::Key_Return);
        TAB_TO("gradebook.grade.0.delete");
        press(Qt::Key_Return);
        QCOMPARE(array_in(pupil.home, "user_lea/notes.json").size(), std::size_t(2));
        FOCUS_IS("gradebook.grade.1");
        QVERIFY(focused()->accessibleName().contains("03/03/2025"));
        press(Qt::Key_Return);
        QCOMPARE(array_in(pupil.home, "user_lea/notes.json").size(), std::size_t(2));
    }

    void in_the_activity_review_tab_leaves_the_message_for_the_send_button() {
        TestHome home;
        home.write("settings.json", admin_settings());
        home.write("users.json", one_pupil("lea", "pw", true));
        home.write("user_lea/config.json", "[]");
        ScriptedPlatform platform;
        Plumora w(platform);
        activate(w);
        sign_in(w, "Admin", "root pw");
        TAB_TO("admin.row.0.activity");
        press(Qt::Key_Return);
        QVERIFY(focused_window("activity.window"));
        FOCUS_IS("activity.message");
        auto* message = static_cast<QTextEdit*>(focused());
        message->selectAll();
        type("Pense a ton devoir.");
        press(Qt::Key_Tab);
        QCOMPARE(message->toPlainText(), QString("Pense a ton devoir."));
        FOCUS_IS("activity.send");
        press(Qt::Key_Return);
        const json::Object account = account_on_disk(home, "lea");
        QVERIFY(account.contains("admin_popup"));
        QCOMPARE(member(*account.find("admin_popup"), "message"), std::string("Pense a ton devoir."));
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
