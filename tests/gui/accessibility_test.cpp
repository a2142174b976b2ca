// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is given: the chat's rows as list items it can move
// through and follow, and the secondary windows as windows.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "admin_fixture.h"
#include "app/plumora.h"
#include "chat/message_rows.h"
#include "chat/message_rows_accessible.h"
#include "pupil_fixture.h"
#include "scripted_platform.h"
#include "test_home.h"
#include "ui/spoken.h"
#include "widgets.h"

namespace {

// What the screen reader was told, kept as it was said.
struct Announcement {
    QAccessible::Event type;
    // NoRole when the event came without an interface, so such an event never counts as one about
    // a list item.
    QAccessible::Role role;
    QString name;
};
// Shared by the listener, which appends, and the tests, which read. It is emptied before each test
// and again before each step whose announcements are counted.
QList<Announcement> announcements;

// Role and name are read while the event is being delivered, because the item may be gone by the
// time a test looks at the list.
void record(QAccessibleEvent* event) {
    QAccessibleInterface* about = event->accessibleInterface();
    announcements.append({event->type(), about ? about->role() : QAccessible::NoRole,
                          about ? about->text(QAccessible::Name) : QString()});
}

// The role filter leaves out announcements about other widgets, such as the entry field receiving
// the focus.
QList<Announcement> said_of_items(QAccessible::Event type) {
    QList<Announcement> said;
    for (const Announcement& a : announcements)
        if (a.type == type && a.role == QAccessible::ListItem) said << a;
    return said;
}

// One stored message sent at 14:mm today by `user`; `text` is JSON text.
QByteArray message(const char* user, const char* text, int minute) {
    return QString(
               R"({"id": "1741181400.%3", "user": "%1", "text": "%2", "timestamp": "2025-03-05T14:%3:00"})")
        .arg(user, text)
        .arg(minute, 2, 10, QChar('0'))
        .toUtf8();
}

// Stops at the first broken item and appends a marker, so the failed comparison shows how far the
// list was good.
QStringList item_names(QAccessibleInterface* list) {
    QStringList names;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* item = list->child(i);
        if (!item) return names << "(no item)";
        if (item->role() != QAccessible::ListItem) return names << "(not an item)";
        // The links must agree in both directions: the child names this list as its parent, and
        // the list finds the child at the same index.
        if (item->parent() != list || list->indexOfChild(item) != i) return names << "(lost)";
        names << item->text(QAccessible::Name);
    }
    return names;
}

void activate(QWidget& window) {
    window.show();
    window.activateWindow();
    // Keyboard focus exists only in an active window, so the key presses that follow would prove
    // nothing without this wait.
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // This platform has no accessibility bridge: the rows are heard here instead.
        look::set_accessibility_listener(record);
    }
    // Qt Test runs this before each test function, so announcements from an earlier one are not
    // counted.
    void init() { announcements.clear(); }

    void the_chat_is_a_list_of_its_rows_that_the_keys_move_through() {
        SignedInPupil pupil({{"messages.json", "[" + message("tom", "avant\\u0000après", 10) + ", " +
                                                   message("zoé", "ligne une\\nligne deux", 11) + ", " +
                                                   message("lea", "dernier", 12) + "]"}});
        Plumora& w = *pupil.w;
        activate(w);
        QTest::mouseClick(widget<QPushButton>(w, "dashboard.chat"), Qt::LeftButton);
        QCoreApplication::processEvents();  // the screen's widgets are shown
        auto* rows = widget<MessageRows>(w, "chat.rows");
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(rows);
        QVERIFY(list);
        QCOMPARE(list->role(), QAccessible::List);
        // A NUL hides nothing after it; a line break reads as a space.
        QCOMPARE(item_names(list),
                 (QStringList{"[14:10] tom: avant après", "[14:11] zoé: ligne une ligne deux",
                              "[14:12] lea: dernier"}));
        QVERIFY(list->state().focusable);

        // From the entry, Shift+Tab reaches the conversation, on its newest message.
        QCOMPARE(QApplication::focusWidget(), w.findChild<QLineEdit*>("chat.entry"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), rows);
        // Checked first because the next line reads through this pointer.
        QVERIFY(list->focusChild());
        QCOMPARE(list->focusChild()->text(QAccessible::Name), QString("[14:12] lea: dernier"));
        // The focus announcement from arriving by Shift+Tab is dropped, so the list checked below
        // holds only the moves made by keys.
        announcements.clear();
        // Two presses go from index 2, the newest, to index 0.
        QTest::keyClick(rows, Qt::Key_Up);
        QTest::keyClick(rows, Qt::Key_Up);
        QCOMPARE(list->focusChild()->text(QAccessible::Name), QString("[14:10] tom: avant après"));
        QVERIFY(list->focusChild()->state().focused);
        QVERIFY(!list->child(2)->state().focused);
        QTest::keyClick(rows, Qt::Key_Up);  // the first stays the first
        QCOMPARE(list->focusChild(), list->child(0));
        QTest::keyClick(rows, Qt::Key_End);
        QCOMPARE(list->focusChild(), list->child(2));
        QStringList followed;
        for (const Announcement& a : said_of_items(QAccessible::Focus)) followed << a.name;
        // Four key presses give three announcements: the third Up, on the first row, moves nothing
        // and must say nothing.
        QCOMPARE(followed, (QStringList{"[14:11] zoé: ligne une ligne deux", "[14:10] tom: avant après",
                                        "[14:12] lea: dernier"}));
        // Tab leaves the list for the entry.
        QTest::keyClick(rows, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.findChild<QLineEdit*>("chat.entry"));

        // A message sent is announced as a new item; the one removed by BackSpace as gone.
        announcements.clear();
        auto* entry = w.findChild<QLineEdit*>("chat.entry");
        entry->setText("Quelqu'un ?");
        QTest::keyClick(entry, Qt::Key_Return);
        const QList<Announcement> added = said_of_items(QAccessible::ObjectCreated);
        // Exactly one: rebuilding the list with new items for the old rows would have the screen
        // reader announce the whole conversation again.
        QCOMPARE(added.size(), 1);
        // The time comes from the scripted clock, not from the machine.
        QCOMPARE(added[0].name, QString("[14:30] lea: Quelqu'un ?"));
        QCOMPARE(list->childCount(), 4);
        announcements.clear();
        QTest::keyClick(entry, Qt::Key_Backspace);
        // The removal counts only if the item still answers with its role when the event arrives,
        // since the listener asks for it then.
        QCOMPARE(said_of_items(QAccessible::ObjectDestroyed).size(), 1);
        QCOMPARE(item_names(list).size(), 3);
        QCOMPARE(item_names(list).last(), QString("[14:12] lea: dernier"));
    }

    // Each secondary window is a window or a dialog to a screen reader, named by its title.
    void the_secondary_windows_are_windows_named_by_their_titles() {
        // One home serves the pupil and the administrator cases: it holds the administrator's
        // settings, a pupil with a password, one subject and a file to import.
        TestHome home;
        home.write("settings.json", admin_settings());
        home.write("users.json", one_pupil("lea", "pw", true));
        home.write("user_lea/config.json",
                   "[{\"name\": \"Maths\", \"color\": \"#0078d7\", \"r\": 1, \"c\": 0, \"w\": 1, \"h\": 1}]");
        home.write("import_me.txt", "x");
        const QString import_me = QString::fromStdString((home.data() / "import_me.txt").string());

        struct Case {
            const char* window;
            QString title;
            // Chooses which account signs in, as some windows open only from the administrator's
            // side.
            bool administrator;
            std::function<void(Plumora&, ScriptedPlatform&)> open;
        };
        const Case cases[] = {
            {"settings.window", "Paramètres", false,
             [](Plumora& w, ScriptedPlatform&) { w.show_settings(); }},
            {"import.chooser", "Importer vers...", false,
             [&](Plumora& w, ScriptedPlatform& p) {
                 // The file choice must be queued before the action starts, because the action
                 // asks the platform for a file and the import window follows from the answer.
                 p.files.enqueue(import_me);
                 w.import_file_action();
             }},
            {"gradebook.add_window", "Ajouter une note", false,
             [](Plumora& w, ScriptedPlatform&) { w.add_grade_window(); }},
            {"activity.window", "Activité de lea — 30 derniers jours", true,
             [](Plumora& w, ScriptedPlatform&) { w.admin_view_activity("lea"); }},
            {"grade.window", "Noter lea", true,
             [](Plumora& w, ScriptedPlatform&) { w.admin_add_note("lea"); }},
        };
        for (const Case& c : cases) {
            // A new program for each case, so a window left open by the previous one cannot be
            // found by mistake. The platform is declared first and so outlives the program that
            // refers to it.
            ScriptedPlatform platform;
            Plumora w(platform);
            sign_in(w, c.administrator ? "Admin" : "lea", c.administrator ? "root pw" : "pw");
            c.open(w, platform);
            // value(0) gives a null pointer for an empty list, which lets the next check fail with
            // the window's name.
            QWidget* window = open_windows(w, c.window).value(0);
            QVERIFY2(window, c.window);
            QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(window);
            QVERIFY2(seen->role() == QAccessible::Window || seen->role() == QAccessible::Dialog, c.window);
            // The accessible name and the visible title are checked separately, so neither can
            // drift from the expected text unnoticed.
            QCOMPARE(seen->text(QAccessible::Name), c.title);
            QCOMPARE(window->windowTitle(), c.title);
        }
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
