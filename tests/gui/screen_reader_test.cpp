// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told: where the keyboard is after every dialog and
// secondary window, what is spoken after an action, how rows read, and that a
// hidden password never reaches it. This platform has no accessibility
// bridge, so the program's events are heard through its listener, and the
// toolkit's are handed to the program's filter as the toolkit makes them.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

#include "app/plumora.h"
#include "pupil_fixture.h"
#include "scripted_platform.h"
#include "test_home.h"
#include "ui/focus_return.h"
#include "ui/qt_platform.h"
#include "ui/spoken.h"
#include "widgets.h"

namespace {

struct Heard {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
    QString text;  // what a text event carries
};
QList<Heard> heard;

void listen(QAccessibleEvent* event) {
    QAccessibleInterface* about = event->accessibleInterface();
    QString carried;
    if (event->type() == QAccessible::TextInserted)
        carried = static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
    heard.append({event->type(), about ? about->role() : QAccessible::NoRole,
                  about ? about->text(QAccessible::Name) : QString(), carried});
}

QStringList notices() {
    QStringList said;
    for (const Heard& h : heard)
        if (h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification) said << h.name;
    return said;
}

void activate(QWidget& window) {
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Closes whatever modal dialog comes up next: `accept` picks, else it is cancelled.
void close_next_dialog(bool accept, const QString& file = {}) {
    QTimer::singleShot(0, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* files = qobject_cast<QFileDialog*>(modal); files && accept) files->selectFile(file);
        if (auto* dialog = qobject_cast<QDialog*>(modal)) accept ? dialog->accept() : dialog->reject();
    });
}

QWidget* top_level(const QString& object_name) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == object_name && top->isVisible()) return top;
    return nullptr;
}

QString accessible_name(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// `count` tasks of Maths, one a day from the 6th of March 2025.
QByteArray many_tasks(int count) {
    QStringList tasks;
    for (int i = 0; i < count; ++i)
        tasks << QString(R"({"date": "%1", "subject": "Maths", "task": "Tâche %2"})")
                     .arg(QDate(2025, 3, 6).addDays(i).toString("dd/MM/yyyy"))
                     .arg(i);
    return ("[" + tasks.join(", ") + "]").toUtf8();
}

// `maths` grades of Maths, then `french` of Français.
QByteArray many_grades(int maths, int french) {
    QStringList grades;
    for (int i = 0; i < maths + french; ++i)
        grades << QString(R"({"date": "03/03/2025", "value": 12, "scale": 20, "subject": "%1"})")
                      .arg(i < maths ? "Maths" : "Français");
    return ("[" + grades.join(", ") + "]").toUtf8();
}

QString focused_name() {
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QString("(rien)");
}

// Whether Tab, pressed from where the keyboard is, stops on `name` within a screenful of presses.
bool tab_stops_on(const QString& name) {
    for (int presses = 0; presses < 30; ++presses) {
        if (focused_name() == name) return true;
        if (!QApplication::focusWidget()) return false;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    return focused_name() == name;
}

}  // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { look::set_accessibility_listener(listen); }
    void init() { heard.clear(); }

    // Every standard dialog, chosen or cancelled: the keyboard is back on the
    // control that opened it and its window is active; when that control went
    // while the dialog was up, on the screen's start.
    void every_dialog_gives_the_keyboard_back_data() {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("opener_goes");
        const char* names[] = {"box", "question", "file open", "file save", "colour"};
        for (int d = 0; d < 5; ++d)
            for (const bool accept : {true, false})
                for (const bool goes : {false, true})
                    QTest::addRow("%s %s%s", names[d], accept ? "chosen" : "cancelled",
                                  goes ? ", opener gone" : "")
                        << d << accept << goes;
    }
    void every_dialog_gives_the_keyboard_back() {
        QFETCH(int, dialog);
        QFETCH(bool, accept);
        QFETCH(bool, opener_goes);
        const TestHome home;
        home.write("chosen.txt", "x");
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* start = new QPushButton("début", &window);
        start->setObjectName("start");
        auto* other = new QPushButton("autre", &window);
        other->setObjectName("other");
        auto* opener = new QPushButton("ouvrir", &window);
        opener->setObjectName("opener");
        for (QWidget* b : {start, other, opener}) column->addWidget(b);
        activate(window);
        look::set_screen_start(start);
        opener->setFocus();
        if (opener_goes) QTimer::singleShot(0, opener, &QObject::deleteLater);
        // The save dialog is given a new name: replacing a file asks first.
        close_next_dialog(accept, QString::fromStdString(
                                      (home.data() / (dialog == 3 ? "new.txt" : "chosen.txt")).string()));
        QtPlatform platform;
        switch (dialog) {
        case 0: platform.information(opener, "Info", "Bonjour"); break;
        case 1: platform.ask_yes_no(opener, "Question", "Oui ?", Platform::DefaultAnswer::No); break;
        case 2: platform.open_file(opener, "Ouvrir", QString()); break;
        case 3: platform.save_file(opener, "Enregistrer", "a.txt", "Texte (*.txt)"); break;
        case 4: platform.choose_color(opener, "#123456"); break;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(QApplication::activeWindow(), &window);
        QCOMPARE(focused_name(), QString(opener_goes ? "start" : "opener"));
    }

    // Each secondary window, opened from its button on the keyboard and
    // closed with Escape, gives the keyboard back to that button, the main
    // window active again.
    void every_secondary_window_gives_the_keyboard_back_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("window");
        QTest::addRow("agenda's add") << "dashboard.agenda"
                                      << "agenda.add"
                                      << "agenda.add_window";
        QTest::addRow("gradebook's add") << "dashboard.gradebook"
                                         << "gradebook.add"
                                         << "gradebook.add_window";
        QTest::addRow("chart") << "dashboard.gradebook"
                               << "gradebook.progress"
                               << "progress.window";
        QTest::addRow("objective") << "dashboard.gradebook"
                                   << "gradebook.objective"
                                   << "objective.window";
        QTest::addRow("tile settings") << ""
                                       << "dashboard.settings"
                                       << "settings.window";
        QTest::addRow("import chooser") << ""
                                        << "dashboard.import"
                                        << "import.chooser";
    }
    void every_secondary_window_gives_the_keyboard_back() {
        QFETCH(QString, screen);
        QFETCH(QString, opener);
        QFETCH(QString, window);
        SignedInPupil pupil;
        pupil.home.write("import_me.txt", "x");
        pupil.platform.files.enqueue(QString::fromStdString((pupil.home.data() / "import_me.txt").string()));
        Plumora& w = *pupil.w;
        activate(w);
        if (!screen.isEmpty()) QTest::mouseClick(widget<QPushButton>(w, qPrintable(screen)), Qt::LeftButton);
        auto* button = widget<QPushButton>(w, qPrintable(opener));
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
        QWidget* opened = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == window && top->isVisible()) opened = top;
        QVERIFY2(opened, qPrintable(window));
        QVERIFY(QTest::qWaitForWindowActive(opened));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : opened, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(focused_name(), opener);
    }

    // What is said after an action, in the program's words.
    void the_results_of_actions_are_spoken() {
        SignedInPupil pupil(
            {{"user_lea/agenda.json",
              R"([{"date": "20/03/2025", "subject": "Maths", "task": "Exercices page 12"}])"}});
        Plumora& w = *pupil.w;
        activate(w);

        QTest::mouseClick(widget<QPushButton>(w, "dashboard.agenda"), Qt::LeftButton);
        QTest::mouseClick(widget<QPushButton>(w, "agenda.add"), Qt::LeftButton);
        QWidget* add = QApplication::activeModalWidget();
        QVERIFY(add);
        add->findChild<QLineEdit*>("agenda.add.task")->setText("Lire le chapitre 3");
        const QString subject = add->findChild<QComboBox*>("agenda.add.subject")->currentText();
        heard.clear();
        QTest::mouseClick(add->findChild<QPushButton*>("agenda.add.save"), Qt::LeftButton);
        QCOMPARE(notices(),
                 QStringList{"Tâche ajoutée : Lire le chapitre 3, " + subject + ", pour le 05/03/2025"});

        heard.clear();
        QTest::mouseClick(widget<QPushButton>(w, "agenda.task.0.delete"), Qt::LeftButton);
        QCOMPARE(notices(), QStringList{"Tâche supprimée. Ctrl+Z pour annuler."});

        w.show_gradebook();
        w.add_grade_window();
        QWidget* grade = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "gradebook.add_window" && top->isVisible()) grade = top;
        QVERIFY(grade);
        grade->findChild<QLineEdit*>("gradebook.add.value")->setText("15");
        const QString grade_subject = grade->findChild<QComboBox*>("gradebook.add.subject")->currentText();
        heard.clear();
        QTest::mouseClick(grade->findChild<QPushButton*>("gradebook.add.save"), Qt::LeftButton);
        QCOMPARE(notices(), QStringList{"Note ajoutée : 15.0/20 en " + grade_subject});

        w.open_bot();
        heard.clear();
        auto* question = widget<QLineEdit>(w, "bot.entry");
        question->setText("12*7");
        QTest::keyClick(question, Qt::Key_Return);
        QCOMPARE(notices().size(), 1);
        QVERIFY2(notices().value(0).contains("84"), qPrintable(notices().value(0)));
        // The transcript is read with the arrow keys: it takes them.
        QVERIFY(widget<QWidget>(w, "bot.transcript")->property("textInteractionFlags").toInt() &
                Qt::TextSelectableByKeyboard);
    }

    // After a save the keyboard is on the new row, scrolled into view in a
    // list far longer than the rows built at a time, and the row reads whole.
    // A task equal to one already there is the later of the two.
    void the_keyboard_goes_to_the_row_just_saved_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("read");
        QTest::addRow("agenda, the last of many") << "agenda"
                                                  << "01/01/2099"
                                                  << "Lire"
                                                  << "agenda.task.200"
                                                  << "Tâche 201 sur 201 : Lire, Maths, pour le 01/01/2099";
        QTest::addRow("agenda, the same as one there")
            << "agenda"
            << "14/06/2025"
            << "Tâche 100"
            << "agenda.task.101"
            << "Tâche 102 sur 201 : Tâche 100, Maths, pour le 14/06/2025";
        QTest::addRow("gradebook, in the first of two groups")
            << "gradebook"
            << "05/03/2025"
            << "15"
            << "gradebook.grade.200"
            << "Note 151 sur 201 : 15.0/20 en Maths, le 05/03/2025";
    }
    void the_keyboard_goes_to_the_row_just_saved() {
        QFETCH(QString, screen);
        QFETCH(QString, date);
        QFETCH(QString, text);
        QFETCH(QString, row);
        QFETCH(QString, read);
        SignedInPupil pupil(
            {{"user_lea/agenda.json", many_tasks(200)}, {"user_lea/notes.json", many_grades(150, 50)}});
        Plumora& w = *pupil.w;
        w.resize(1000, 700);
        activate(w);
        QTest::mouseClick(widget<QPushButton>(w, qPrintable("dashboard." + screen)), Qt::LeftButton);
        QTest::mouseClick(widget<QPushButton>(w, qPrintable(screen + ".add")), Qt::LeftButton);
        QWidget* add = top_level(screen + ".add_window");
        QVERIFY(add);
        add->findChild<QLineEdit*>(screen + ".add.date")->setText(date);
        add->findChild<QLineEdit*>(screen + (screen == "agenda" ? ".add.task" : ".add.value"))->setText(text);
        add->findChild<QComboBox*>(screen + ".add.subject")->setCurrentText("Maths");
        QTest::mouseClick(add->findChild<QPushButton*>(screen + ".add.save"), Qt::LeftButton);

        QTRY_COMPARE(focused_name(), row);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QWidget* focused = QApplication::focusWidget();
        QVERIFY2(accessible_name(focused).startsWith(read), qPrintable(accessible_name(focused)));
        // What was done is read after the row, until the keyboard moves on.
        QAccessibleInterface* row_read = QAccessible::queryAccessibleInterface(focused);
        QCOMPARE(row_read->text(QAccessible::Description),
                 screen == "agenda" ? "Tâche ajoutée." : "Note ajoutée.");
        auto* list = widget<QScrollArea>(w, qPrintable(screen + ".list"));
        QTRY_VERIFY(list->viewport()->rect().contains(
            QRect(focused->mapTo(list->viewport(), QPoint(0, 0)), focused->size())));
        QVERIFY(focused->isVisible());
        QTRY_VERIFY(w.isActiveWindow() && focused->hasFocus());
        QTest::keyClick(focused, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != focused);
        QCOMPARE(row_read->text(QAccessible::Description), QString());
    }

    // Each combo box is named by its label and its value as they are now; a
    // value changed with the keys, the list closed, is said; one the program
    // sets while the keyboard is elsewhere is not.
    void combo_boxes_say_their_label_and_value() {
        SignedInPupil pupil;
        Plumora& w = *pupil.w;
        activate(w);
        QTest::mouseClick(widget<QPushButton>(w, "dashboard.gradebook"), Qt::LeftButton);
        QTest::mouseClick(widget<QPushButton>(w, "gradebook.add"), Qt::LeftButton);
        QWidget* add = top_level("gradebook.add_window");
        QVERIFY(add);
        QTRY_VERIFY(add->isActiveWindow());
        auto* scale = add->findChild<QComboBox*>("gradebook.add.scale");
        QCOMPARE(accessible_name(scale), QString("Sur : 20"));
        QCOMPARE(QAccessible::queryAccessibleInterface(scale)->text(QAccessible::Value), QString("20"));

        scale->setFocus();
        heard.clear();
        QTest::keyClick(scale, Qt::Key_Down);
        QCOMPARE(notices(), QStringList{"30"});
        QCOMPARE(accessible_name(scale), QString("Sur : 30"));

        heard.clear();
        add->findChild<QLineEdit*>("gradebook.add.value")->setFocus();
        scale->setCurrentIndex(0);
        QCOMPARE(notices(), QStringList());
        QCOMPARE(accessible_name(scale), QString("Sur : 10"));

        // Chosen in its list: the box is read as the keyboard comes back, and
        // no notice cuts that short.
        scale->setFocus();
        scale->showPopup();
        QTRY_VERIFY(scale->view()->isVisible());
        heard.clear();
        QTest::keyClick(scale->view(), Qt::Key_Down);
        QTest::keyClick(scale->view(), Qt::Key_Return);
        QTRY_VERIFY(!scale->view()->isVisible());
        QCOMPARE(scale->currentText(), QString("20"));
        QCOMPARE(notices(), QStringList());
        // The next key comes through the event loop, which this platform leaves
        // with the keyboard nowhere: it is put back on the box.
        QCoreApplication::processEvents();
        add->activateWindow();
        scale->setFocus();
        QTRY_VERIFY(scale->hasFocus());
        QTest::keyClick(scale, Qt::Key_Down);
        QCOMPARE(notices(), QStringList{"30"});

        // Nothing chosen yet: the text shown in its place.
        add->close();
        w.logout();
        w.show_create_account();
        QCOMPARE(accessible_name(widget<QComboBox>(w, "create.year")), QString("Année de naissance : 20--"));
    }

    // A file removed for good, where its disk has no trash and the pupil
    // agreed, is said to be gone for good, not to be in the trash.
    void a_removed_file_is_said_where_it_went_data() {
        QTest::addColumn<bool>("disk_has_trash");
        QTest::addColumn<QString>("said");
        QTest::addRow("to the trash") << true << "Fichier mis à la corbeille : a.txt";
        QTest::addRow("for good") << false << "Fichier supprimé définitivement : a.txt";
    }
    void a_removed_file_is_said_where_it_went() {
        QFETCH(bool, disk_has_trash);
        QFETCH(QString, said);
        SignedInPupil pupil;
        pupil.home.write("user_lea/Maths/a.txt", "a");
        Plumora& w = *pupil.w;
        activate(w);
        w.open_subject("Maths");
        pupil.platform.trash =
            disk_has_trash ? Platform::TrashResult::Trashed : Platform::TrashResult::NoTrash;
        pupil.platform.answers.enqueue(true);
        heard.clear();
        QTest::mouseClick(widget<QPushButton>(w, "subject.remove.0"), Qt::LeftButton);
        QVERIFY(!pupil.home.exists("user_lea/Maths/a.txt"));
        QCOMPARE(notices(), QStringList{said});
    }

    // A message from someone else is spoken whole when it arrives, one's own
    // send is confirmed, and a pupil reading older messages hears a short notice.
    void chat_messages_are_spoken() {
        const auto message = [](const char* user, const char* text, int minute) {
            return QString(
                       R"({"id": "1741181400.%3", "user": "%1", "text": "%2", "timestamp": "2025-03-05T14:%3:00"})")
                .arg(user, text)
                .arg(minute, 2, 10, QChar('0'))
                .toUtf8();
        };
        SignedInPupil pupil({{"messages.json", "[" + message("tom", "avant", 10) + "]"}});
        Plumora& w = *pupil.w;
        activate(w);
        QTest::mouseClick(widget<QPushButton>(w, "dashboard.chat"), Qt::LeftButton);

        heard.clear();
        auto* entry = widget<QLineEdit>(w, "chat.entry");
        entry->setText("Coucou");
        QTest::keyClick(entry, Qt::Key_Return);
        QCOMPARE(notices(), QStringList{"Message envoyé."});

        const QByteArray mine = message("lea", "Coucou", 30);
        heard.clear();
        pupil.home.write("messages.json", "[" + message("tom", "avant", 10) + ", " + mine + ", " +
                                              message("carl", "Salut Lea\\nça va ?", 31) + "]");
        QVERIFY(w.check_for_new_messages());
        QCOMPARE(notices(), QStringList{"carl : Salut Lea ça va ?"});

        // Up among older messages: only that something came.
        QWidget* rows = widget<QWidget>(w, "chat.rows");
        rows->setFocus();
        QTest::keyClick(rows, Qt::Key_Home);
        heard.clear();
        pupil.home.write("messages.json", "[" + message("tom", "avant", 10) + ", " + mine + ", " +
                                              message("carl", "Salut Lea\\nça va ?", 31) + ", " +
                                              message("zoé", "Un très long message", 32) + "]");
        QVERIFY(w.check_for_new_messages());
        QCOMPARE(notices(), QStringList{"Nouveau message de zoé."});
    }

    // Rows read whole, with their place in the list; the gradebook's subject
    // headings are stops too.
    void rows_read_whole() {
        SignedInPupil pupil({{"user_lea/agenda.json",
                              R"([{"date": "06/03/2025", "subject": "Maths", "task": "Exercices page 12"},
                                  {"date": "01/04/2025", "subject": "Anglais", "task": "Lire", "done": true}])"},
                             {"user_lea/notes.json",
                              R"([{"date": "03/03/2025", "value": 15, "scale": 20, "subject": "Maths"},
                                  {"date": "04/03/2025", "value": 7.5, "scale": 10, "subject": "Maths", "coef": 0.5}])"}});
        Plumora& w = *pupil.w;
        activate(w);
        w.show_agenda();
        QCOMPARE(widget<QWidget>(w, "agenda.task.0")->accessibleName(),
                 QString("Tâche 1 sur 2 : Exercices page 12, Maths, pour le 06/03/2025, ") +
                     widget<QLabel>(w, "agenda.task.0.status")->text());
        QVERIFY(widget<QWidget>(w, "agenda.task.1")->accessibleName().endsWith(", faite"));
        QVERIFY(tab_stops_on("agenda.task.0"));
        QCOMPARE(QAccessible::queryAccessibleInterface(widget<QWidget>(w, "agenda.task.0"))->role(),
                 QAccessible::ListItem);
        w.show_gradebook();
        QCOMPARE(widget<QWidget>(w, "gradebook.grade.0")->accessibleName(),
                 QString("Note 1 sur 2 : 15/20 en Maths, le 03/03/2025"));
        QCOMPARE(widget<QWidget>(w, "gradebook.grade.1")->accessibleName(),
                 QString("Note 2 sur 2 : 7.5/10 en Maths, coefficient 0,5, le 04/03/2025"));
        QVERIFY(tab_stops_on("gradebook.group.0"));
    }

    // Each screen is a pane named by its heading, which a screen reader says
    // as the keyboard enters it.
    void screens_are_named() {
        SignedInPupil pupil;
        Plumora& w = *pupil.w;
        const auto name = [&] {
            QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(w.main_container);
            return pane->role() == QAccessible::Grouping ? pane->text(QAccessible::Name)
                                                         : QString("(pas un panneau)");
        };
        QCOMPARE(name(), QString("Menu principal"));
        w.open_subject("Maths");
        QCOMPARE(name(), QString("Maths"));
        w.show_agenda();
        QCOMPARE(name(), QString("Agenda"));
        w.logout();
        QCOMPARE(name(), QString("Connexion"));
        w.show_create_account();
        QCOMPARE(name(), QString("Créer un compte"));
    }

    // The characters typed into a hidden password reach no listener, as the
    // toolkit sends them; a plain field's do. A field's caret reported before
    // its focus waits for the focus.
    void a_hidden_password_hands_no_typed_character_on() {
        TestHome home;
        ScriptedPlatform platform;
        Plumora w(platform);
        activate(w);
        auto* password = widget<QLineEdit>(w, "login.password");
        auto* user = widget<QLineEdit>(w, "login.user");
        for (QLineEdit* field : {password, user}) {
            heard.clear();
            QAccessibleTextInsertEvent inserted(field, 0, "p");
            look::pass_accessibility_event(&inserted);
            QAccessibleTextUpdateEvent replaced(field, 0, "", "pw");
            look::pass_accessibility_event(&replaced);
            QCOMPARE(heard.size(), field == password ? 0 : 2);
        }
        // Shown on the pupil's request, it is a plain field.
        password->setEchoMode(QLineEdit::Normal);
        heard.clear();
        QAccessibleTextInsertEvent inserted(password, 0, "p");
        look::pass_accessibility_event(&inserted);
        QCOMPARE(heard.size(), 1);
        password->setEchoMode(QLineEdit::Password);

        // Tab into the empty user field: its caret comes before its focus.
        password->setFocus();
        heard.clear();
        user->setFocus();
        QAccessibleTextCursorEvent early(user, 0);
        look::pass_accessibility_event(&early);
        QAccessibleEvent focus(user, QAccessible::Focus);
        look::pass_accessibility_event(&focus);
        QAccessibleTextCursorEvent later(user, 0);
        look::pass_accessibility_event(&later);
        QCOMPARE(heard.size(), 2);
        QCOMPARE(heard[0].type, QAccessible::Focus);
        QCOMPARE(heard[1].type, QAccessible::TextCaretMoved);
    }
};

QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
