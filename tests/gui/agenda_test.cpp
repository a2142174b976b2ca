// SPDX-License-Identifier: GPL-3.0-or-later
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "../workspace/export_readers.h"
#include "app/plumora.h"
#include "folder_lock.h"
#include "pupil_fixture.h"
#include "scripted_platform.h"
#include "store/json.h"
#include "test_home.h"
#include "widgets.h"

using namespace plumora;

namespace {

// The scripted clock says 05/03/2025.
struct Pupil : SignedInPupil {
    // Both files always go to the fixture, and empty content leaves no file behind: the add and
    // delete test starts from Pupil() and checks that agenda.json does not exist.
    explicit Pupil(const QByteArray& agenda = {}, const QByteArray& settings = {})
        : SignedInPupil({{"settings.json", settings}, {"user_lea/agenda.json", agenda}}) {}
    // Works only while the dashboard is showing, because the tile is looked up by name and
    // clicked. A test that has already left the dashboard must call show_dashboard() first.
    void open_agenda() { QTest::mouseClick(widget<QPushButton>(*w, "dashboard.agenda"), Qt::LeftButton); }
    QByteArray file() const { return home.read("user_lea/agenda.json"); }
};

// Fills the %1 of an object name with a row index: "agenda.task.%1.text" with 2 gives
// "agenda.task.2.text".
QString name_of(const char* pattern, int index) { return QString(pattern).arg(index); }

// Gives null when no such widget exists at the moment. row_texts() ends on that null and the
// scrolling test checks for it, while callers that dereference at once rely on the row having been
// built.
template <class T>
T* part(Plumora& w, const char* pattern, int index) {
    return w.findChild<T*>(name_of(pattern, index));
}

// The rows' texts as shown, top to bottom.
QStringList row_texts(Plumora& w) {
    // Counts up from row 0 and stops at the first index without a label. It therefore suits short
    // lists only: once a long list has scrolled and dropped row 0, the result would be empty.
    QStringList texts;
    for (int i = 0; auto* text = part<QLabel>(w, "agenda.task.%1.text", i); ++i) texts << text->text();
    return texts;
}

// Renders the row to an image and reads one pixel near its top left corner, where the background
// shows rather than the text.
QColor row_colour(Plumora& w, int index) {
    return part<QWidget>(w, "agenda.task.%1", index)->grab().toImage().pixelColor(2, 2);
}

// Null once the window is gone. A closed window can outlive the click that closed it, so tests
// wait for the null with QTRY_VERIFY instead of checking once.
QDialog* add_window(Plumora& w) { return w.findChild<QDialog*>("agenda.add_window"); }

// Goes through the real window, from the add button to the save button. Without a date the
// proposed one stays, which is the scripted day, and the subject stays the first one offered. It
// does not check that the save worked, so the failing-save test can use it too.
void add_task(Plumora& w, const QString& task, const QString& date = {}) {
    QTest::mouseClick(widget<QPushButton>(w, "agenda.add"), Qt::LeftButton);
    QDialog* window = add_window(w);
    if (!date.isEmpty()) window->findChild<QLineEdit*>("agenda.add.date")->setText(date);
    window->findChild<QLineEdit*>("agenda.add.task")->setText(task);
    QTest::mouseClick(window->findChild<QPushButton*>("agenda.add.save"), Qt::LeftButton);
}

// Puts the values in unescaped, so a quote or backslash in one would break the JSON. The one-line
// layout differs from the indented one the program writes, so a rewrite of the file shows up in a
// byte comparison.
QByteArray task_json(const char* date, const char* subject, const char* task) {
    return QString(R"({"date": "%1", "subject": "%2", "task": "%3"})").arg(date, subject, task).toUtf8();
}

// Counts the quoted text in the raw file without parsing it. The quotes keep a longer word that
// merely contains the section name from matching.
int activity_count(const TestHome& home, const char* section) {
    return home.read("user_lea/activity.json").count(QByteArray("\"") + section + "\"");
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Every test builds its own home and window, so none depends on what
// another left behind.
class AgendaTest : public QObject {
    Q_OBJECT

private slots:
    void rows_are_sorted_and_coloured_by_days_left() {
        // The tasks are stored out of order, with and without leading zeros. "08/03/2025" and
        // "8/3/2025" are the same day, so those two must keep their file order, which a sort that
        // is not stable could break.
        Pupil pupil("[" + task_json("9/3/2025", "Arts", "D+4") + "," +
                    task_json("04/03/2025", "Maths", "D-1") + "," +
                    task_json("08/03/2025", "Maths", "D+3 first") + "," +
                    task_json("05/03/2025", "Anglais", "D") + "," + task_json("6/03/2025", "Maths", "D+1") +
                    "," + task_json("8/3/2025", "Maths", "D+3 second") + "]");
        Plumora& w = *pupil.w;
        // Taken before the screen opens, so that the last check can tell whether sorting the rows
        // touched the file.
        const QByteArray stored = pupil.file();
        pupil.open_agenda();
        QCOMPARE(w.size(), QSize(900, 700));
        QCOMPARE(widget<QPushButton>(w, "agenda.back")->text(), QString("← Retour"));
        QCOMPARE(activity_count(pupil.home, "Agenda"), 1);

        // The days left run -1, 0, 1, 3, 3, 4, which covers both sides of each change of colour:
        // past, today, one to three days, and four or more. The dates appear as they were typed,
        // not normalised.
        const struct {
            const char* text;
            const char* colour;
            const char* status;
        } expected[] = {
            {"  04/03/2025  |  Maths  |  D-1", "#333333", "✓ Passé"},
            {"  05/03/2025  |  Anglais  |  D", "#8b0000", "⚠️ Aujourd'hui !"},
            {"  6/03/2025  |  Maths  |  D+1", "#b35900", "🔥 Dans 1j"},
            {"  08/03/2025  |  Maths  |  D+3 first", "#b35900", "🔥 Dans 3j"},
            {"  8/3/2025  |  Maths  |  D+3 second", "#b35900", "🔥 Dans 3j"},
            {"  9/3/2025  |  Arts  |  D+4", "#222222", "📅 Dans 4j"},
        };
        // Must come before the loop: a failed QCOMPARE leaves the test, so the indexing below
        // never runs past a shorter list.
        QCOMPARE(row_texts(w).size(), 6);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(row_texts(w)[i], QString::fromUtf8(expected[i].text));
            QCOMPARE(row_colour(w, i).name(), QString(expected[i].colour));
            QCOMPARE(part<QLabel>(w, "agenda.task.%1.status", i)->text(),
                     QString::fromUtf8(expected[i].status));
        }
        QCOMPARE(pupil.file(), stored);  // showing never writes
    }

    void one_unreadable_date_leaves_the_file_order() {
        // The middle date uses dashes and does not read. Sorting the two others would put 01/03
        // ahead of 10/03, so the expected order shows that no partial sort takes place.
        Pupil pupil("[" + task_json("10/03/2025", "Maths", "a") + "," +
                    task_json("05-03-2025", "Maths", "b") + "," + task_json("01/03/2025", "Maths", "c") +
                    "]");
        Plumora& w = *pupil.w;
        pupil.open_agenda();
        QCOMPARE(row_texts(w), QStringList({"  10/03/2025  |  Maths  |  a", "  05-03-2025  |  Maths  |  b",
                                            "  01/03/2025  |  Maths  |  c"}));
        // A row whose date does not read has an empty status and the plain colour of a distant
        // task. Its neighbours keep theirs: 01/03 is four days before the scripted day, hence
        // past.
        QCOMPARE(part<QLabel>(w, "agenda.task.%1.status", 1)->text(), QString());
        QCOMPARE(row_colour(w, 1).name(), QString("#222222"));
        QCOMPARE(part<QLabel>(w, "agenda.task.%1.status", 2)->text(), QString("✓ Passé"));
    }

    void tasks_are_added_and_deleted_through_the_file() {
        Pupil pupil;
        Plumora& w = *pupil.w;
        pupil.open_agenda();
        QCOMPARE(widget<QLabel>(w, "agenda.empty")->text(), QString("Aucune tâche dans l'agenda."));
        // Showing an empty agenda must not create the file.
        QVERIFY(!pupil.home.exists("user_lea/agenda.json"));

        // The click returns with the window still open, although it is modal, so the test can go
        // on to fill it in.
        QTest::mouseClick(widget<QPushButton>(w, "agenda.add"), Qt::LeftButton);
        QDialog* window = add_window(w);
        QVERIFY(window && window->isModal());
        QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(window->windowTitle(), QString("Ajouter une tâche"));
        QCOMPARE(window->size(), QSize(320, 350));
        QCOMPARE(window->findChild<QLineEdit*>("agenda.add.date")->text(), QString("05/03/2025"));
        auto* subjects = window->findChild<QComboBox*>("agenda.add.subject");
        QStringList offered;
        for (int i = 0; i < subjects->count(); ++i) offered << subjects->itemText(i);
        QCOMPARE(offered, QStringList({"Maths", "Français", "Anglais", "Histoire", "Géographie", "Techno",
                                       "Arts", "Musique", "Option"}));
        // add_task() never picks a subject, so the rows it adds further down read "Maths" because
        // of this default.
        QCOMPARE(subjects->currentText(), QString("Maths"));

        // Blanks alone are no description: the window stays with nothing written.
        window->findChild<QLineEdit*>("agenda.add.task")->setText("   ");
        QTest::mouseClick(window->findChild<QPushButton*>("agenda.add.save"), Qt::LeftButton);
        QCOMPARE(pupil.platform.boxes.size(), 1);
        QCOMPARE(pupil.platform.boxes[0].text, QString("Veuillez décrire la tâche."));
        // The message belongs to the add window and not to the main one, which that window blocks
        // and stays above.
        QCOMPARE(pupil.platform.boxes[0].parent.data(), window);
        QVERIFY(window->isVisible());
        QVERIFY(!pupil.home.exists("user_lea/agenda.json"));

        subjects->setCurrentText("Arts");
        // The date is stored as typed, with its leading space, while the task loses the blanks
        // around it. The row therefore starts with three spaces: two of its own and the one from
        // the date.
        window->findChild<QLineEdit*>("agenda.add.date")->setText(" 12/03/2025");
        window->findChild<QLineEdit*>("agenda.add.task")->setText("  Dessin libre ");
        QTest::mouseClick(window->findChild<QPushButton*>("agenda.add.save"), Qt::LeftButton);
        QTRY_VERIFY(!add_window(w));
        QCOMPARE(pupil.file(),
                 QByteArray("[\n  {\n    \"date\": \" 12/03/2025\",\n    \"subject\": \"Arts\",\n"
                            "    \"task\": \"Dessin libre\"\n  }\n]"));
        QCOMPARE(row_texts(w), QStringList({"   12/03/2025  |  Arts  |  Dessin libre"}));
        // One opening, one refused save and one accepted save add up to 2, so the refused one left
        // no trace in the activity.
        QCOMPARE(activity_count(pupil.home, "Agenda"), 2);

        // A task another window of the program added meanwhile is kept, and
        // the file takes the order shown once the dates read.
        pupil.home.write("user_lea/agenda.json", "[" + task_json("20/03/2025", "Maths", "Contrôle") + "," +
                                                     task_json("07/03/2025", "Maths", "Exercice") + "]");
        // The window still shows the old single task here. The add works on the file as it is now,
        // so "Dessin libre" does not come back and both tasks written above survive.
        add_task(w, "Exercice", "07/03/2025");
        add_task(w, "Rédaction", "06/03/2025");
        QCOMPARE(row_texts(w),
                 QStringList({"  06/03/2025  |  Maths  |  Rédaction", "  07/03/2025  |  Maths  |  Exercice",
                              "  07/03/2025  |  Maths  |  Exercice", "  20/03/2025  |  Maths  |  Contrôle"}));
        const auto tasks_on_disk = [&] {
            QStringList tasks;
            // Named rather than used directly in the loop, because a range-for does not keep a
            // temporary inside its expression alive before C++23.
            const json::Value file = read_json(pupil.home, "user_lea/agenda.json");
            for (const json::Value& task : *file.as_array())
                tasks << QString::fromStdString(*task.as_object()->find_string("task"));
            return tasks;
        };
        // Each save puts the tasks it finds in date order and adds the new one at the end. The
        // second add thus finds both "Exercice" of the 7th and "Contrôle" of the 20th, and
        // "Rédaction" of the 6th comes last until the next write.
        QCOMPARE(tasks_on_disk(), QStringList({"Exercice", "Exercice", "Contrôle", "Rédaction"}));

        // Two equal tasks: deleting one row removes one of them.
        QTest::mouseClick(part<QPushButton>(w, "agenda.task.%1.delete", 2), Qt::LeftButton);
        // Deleting writes the remaining tasks in date order, so "Rédaction" has moved to the
        // front.
        QCOMPARE(tasks_on_disk(), QStringList({"Rédaction", "Exercice", "Contrôle"}));
        QCOMPARE(row_texts(w).size(), 3);
        QTest::mouseClick(part<QPushButton>(w, "agenda.task.%1.delete", 1), Qt::LeftButton);
        QCOMPARE(tasks_on_disk(), QStringList({"Rédaction", "Contrôle"}));
        // Still only the message about the blank description: no later add or delete raised one.
        QCOMPARE(pupil.platform.boxes.size(), 1);
    }

    void only_the_bot_tile_offers_general() {
        TestHome home;
        home.write("users.json", one_pupil("lea", "pw", true));
        // The pupil's only tile is Plumie, which is not offered as a subject, so the list falls
        // back to "Général".
        home.write(
            "user_lea/config.json",
            "[{\"name\": \"Plumie\", \"color\": \"#fa6800\", \"r\": 1, \"c\": 0, \"w\": 4, \"h\": 2}]");
        ScriptedPlatform platform;
        // Declared after the home and the platform, so it is destroyed before them.
        Plumora w(platform);
        sign_in(w, "lea", "pw");
        QTest::mouseClick(widget<QPushButton>(w, "dashboard.agenda"), Qt::LeftButton);
        add_task(w, "Réviser");
        QCOMPARE(row_texts(w), QStringList({"  05/03/2025  |  Général  |  Réviser"}));
    }

    void a_long_list_offers_the_subjects_of_its_first_tiles_and_keeps_the_others_tasks_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("line");
        // 24 is the most the menu shows, so nothing is left out and the line is empty. With 2000
        // tiles, 2000 - 24 = 1976 are left out.
        QTest::newRow("24") << 24 << QString();
        QTest::newRow("2000")
            << 2000 << QString("1976 autres tuiles ne sont pas affichées : ce menu en montre 24 au plus.");
    }

    void a_long_list_offers_the_subjects_of_its_first_tiles_and_keeps_the_others_tasks() {
        QFETCH(int, stored);
        QFETCH(QString, line);
        // A task of the last tile, listed or not.
        const QByteArray last_task =
            task_json("06/03/2025", qPrintable(QString("T%1").arg(stored - 1)), "Lire");
        // The stored task belongs to T23 in the first case and to T1999 in the second, a subject
        // the menu does not offer. The add must keep it all the same.
        SignedInPupil pupil(
            {{"user_lea/config.json", tiles_of(stored)}, {"user_lea/agenda.json", "[" + last_task + "]"}});
        Plumora& w = *pupil.w;
        QTest::mouseClick(widget<QPushButton>(w, "dashboard.agenda"), Qt::LeftButton);
        QTest::mouseClick(widget<QPushButton>(w, "agenda.add"), Qt::LeftButton);
        QDialog* window = add_window(w);
        auto* subjects = widget<QComboBox>(*window, "agenda.add.subject");
        QCOMPARE(subjects->count(), 24);
        QCOMPARE(subjects->itemText(23), QString("T23"));
        QCOMPARE(left_out_line(window, "agenda.add.left_out"), line);
        // The same sentence is set as the accessible description, so a screen reader gets it on
        // the menu itself.
        QCOMPARE(subjects->accessibleDescription(), line);

        window->findChild<QLineEdit*>("agenda.add.task")->setText("Exercice");
        QTest::mouseClick(window->findChild<QPushButton*>("agenda.add.save"), Qt::LeftButton);
        // The new task is due a day earlier and is shown first, although the file holds it second.
        QCOMPARE(row_texts(w), QStringList({"  05/03/2025  |  T0  |  Exercice",
                                            QString("  06/03/2025  |  T%1  |  Lire").arg(stored - 1)}));
        // Compared as parsed values, since the save rewrites the file in another layout. The size
        // check guards the index after it.
        const json::Array tasks = *read_json(pupil.home, "user_lea/agenda.json").as_array();
        QCOMPARE(tasks.size(), 2u);
        QCOMPARE(tasks[0], *json::parse(last_task.toStdString()));
    }

    void in_english_the_agenda_stays_french() {
        // The setting is English, yet the buttons, the status and the subjects are all expected in
        // French.
        Pupil pupil("[" + task_json("06/03/2025", "Maths", "Exercise 4") + "]", R"({"language": "English"})");
        Plumora& w = *pupil.w;
        pupil.open_agenda();
        QCOMPARE(widget<QPushButton>(w, "agenda.back")->text(), QString("← Retour"));
        QCOMPARE(widget<QPushButton>(w, "agenda.add")->text(), QString("+ Ajouter"));
        QCOMPARE(row_texts(w), QStringList({"  06/03/2025  |  Maths  |  Exercise 4"}));
        QCOMPARE(part<QLabel>(w, "agenda.task.%1.status", 0)->text(), QString("🔥 Dans 1j"));
        QTest::mouseClick(widget<QPushButton>(w, "agenda.add"), Qt::LeftButton);
        QCOMPARE(add_window(w)->findChild<QComboBox*>("agenda.add.subject")->itemText(0), QString("Maths"));
    }

    void a_damaged_agenda_is_moved_aside_and_the_agenda_goes_on_data() {
        QTest::addColumn<QByteArray>("content");
        // The four contents fail at different depths: cut short, the wrong outer type, a missing
        // field and a field of the wrong type. One bad task is enough to set the whole file aside.
        QTest::newRow("not JSON") << QByteArray("[{\"date\": ");
        QTest::newRow("not a list") << QByteArray(R"({"date": "05/03/2025"})");
        QTest::newRow("a task without its subject") << QByteArray(R"([{"date": "05/03/2025", "task": "t"}])");
        QTest::newRow("a date that is a number")
            << QByteArray(R"([{"date": 5, "subject": "Maths", "task": "t"}])");
    }
    void a_damaged_agenda_is_moved_aside_and_the_agenda_goes_on() {
        QFETCH(QByteArray, content);
        Pupil pupil(content);
        Plumora& w = *pupil.w;
        // Takes the first name a set-aside file would get. The earlier copy must survive, so the
        // new one goes to "agenda.json.damaged.2".
        pupil.home.write("user_lea/agenda.json.damaged", "an earlier copy");
        pupil.open_agenda();
        QCOMPARE(pupil.platform.boxes.size(), 1);
        QCOMPARE(pupil.platform.boxes[0].kind, Platform::BoxKind::Error);
        QVERIFY(pupil.platform.boxes[0].text.contains("« agenda.json »"));
        QVERIFY(pupil.platform.boxes[0].text.contains("mis de côté"));
        QCOMPARE(pupil.home.read("user_lea/agenda.json.damaged"), QByteArray("an earlier copy"));
        QCOMPARE(pupil.home.read("user_lea/agenda.json.damaged.2"), content);
        // Setting the file aside does not put an empty agenda in its place; the next add creates
        // the file.
        QVERIFY(!pupil.home.exists("user_lea/agenda.json"));
        QVERIFY(w.findChild<QLabel*>("agenda.empty"));

        add_task(w, "Nouveau départ");
        QCOMPARE(row_texts(w), QStringList({"  05/03/2025  |  Maths  |  Nouveau départ"}));
        QCOMPARE(pupil.platform.boxes.size(), 1);
    }

    void a_save_that_fails_keeps_the_window_and_the_file() {
        Pupil pupil("[" + task_json("06/03/2025", "Maths", "a") + "]");
        Plumora& w = *pupil.w;
        pupil.open_agenda();
        const QByteArray stored = pupil.file();
        {
            // Holds the pupil's folder until the closing brace, as another running copy would.
            // Both the add and the delete have to fail inside this block.
            HeldFolderLock other_copy(pupil.home.data() / "user_lea");
            // Without the lock the saves would go through, and the checks below would fail for a
            // reason that has nothing to do with the agenda.
            QVERIFY(other_copy.held());
            add_task(w, "b");
            QCOMPARE(pupil.platform.boxes.size(), 1);
            QVERIFY(pupil.platform.boxes[0].text.contains("occupé"));
            QVERIFY(add_window(w)->isVisible());
            // What the pupil typed is still there, so the save can be tried again.
            QCOMPARE(add_window(w)->findChild<QLineEdit*>("agenda.add.task")->text(), QString("b"));
            QCOMPARE(pupil.file(), stored);
            QCOMPARE(row_texts(w).size(), 1);
            // The window is modal, so it has to be gone before the row's delete button can be
            // clicked.
            add_window(w)->close();
            QTRY_VERIFY(!add_window(w));

            QTest::mouseClick(part<QPushButton>(w, "agenda.task.%1.delete", 0), Qt::LeftButton);
            QCOMPARE(pupil.platform.boxes.size(), 2);
            QCOMPARE(pupil.file(), stored);
            // The row stays because the file still has the task: the screen must not run ahead of
            // a failed write.
            QCOMPARE(row_texts(w).size(), 1);
        }
        // A screen that cannot read its file is not opened: the pupil stays put.
        w.show_dashboard();
        // A folder under the file's name makes reading fail without the content being damaged. The
        // file has to go first, since a folder cannot be created over it.
        std::filesystem::remove(pupil.home.data() / "user_lea/agenda.json");
        std::filesystem::create_directory(pupil.home.data() / "user_lea/agenda.json");
        pupil.open_agenda();
        QCOMPARE(pupil.platform.boxes.size(), 3);
        QVERIFY(w.findChild<QPushButton*>("dashboard.agenda"));
        // Unlike a damaged agenda, one that cannot be read is left where it is.
        QVERIFY(pupil.home.exists("user_lea/agenda.json"));
    }

    void a_long_agenda_builds_the_rows_in_view_as_it_scrolls() {
        QByteArrayList tasks;
        // All tasks share one date, so they keep their file order and row i shows "n° i".
        for (int i = 0; i < 300; ++i)
            tasks << task_json("06/03/2025", "Maths", QString("n° %1").arg(i).toUtf8().constData());
        Pupil pupil("[" + tasks.join(",") + "]");
        Plumora& w = *pupil.w;
        pupil.open_agenda();
        w.show();
        // Which rows are built depends on the visible part of the list, so the window must really
        // be on screen with its final layout.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* list = widget<QScrollArea>(w, "agenda.list");
        QVERIFY(part<QWidget>(w, "agenda.task.%1", 0));
        QVERIFY(!part<QWidget>(w, "agenda.task.%1", 299));

        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
        // Rows are replaced once events have been processed, hence the wait. Row 0 going away
        // shows that rows out of view are dropped, not just that new ones are added.
        QTRY_VERIFY(!part<QWidget>(w, "agenda.task.%1", 0));
        QWidget* last = part<QWidget>(w, "agenda.task.%1", 299);
        QVERIFY(last && last->isVisible());
        // At the very bottom, the point 3 pixels below the last row falls on the lower edge of the
        // view, so the scroll range ends exactly with the list.
        QCOMPARE(last->mapTo(list->viewport(), QPoint(0, last->height() + 3)).y(),
                 list->viewport()->height());
        QCOMPARE(part<QLabel>(w, "agenda.task.%1.text", 299)->text(),
                 QString("  06/03/2025  |  Maths  |  n° 299"));
        // Rows follow each other with a 6 pixel gap. Both rows are measured before scrolling back,
        // which may drop them.
        const int step = last->y() - part<QWidget>(w, "agenda.task.%1", 298)->y();
        QCOMPARE(step, last->height() + 6);

        list->verticalScrollBar()->setValue(0);
        QTRY_VERIFY(part<QWidget>(w, "agenda.task.%1", 0));
        QTest::mouseClick(part<QPushButton>(w, "agenda.task.%1.delete", 0), Qt::LeftButton);
        // A row rebuilt after scrolling still deletes its own task: 300 - 1 = 299.
        QCOMPARE(read_json(pupil.home, "user_lea/agenda.json").as_array()->size(), std::size_t(299));
    }

    void the_dated_tasks_export_as_a_calendar() {
        Pupil pupil("[" + task_json("20/03/2025", "Maths", "Contrôle, chapitre 2") + "," +
                    task_json("bientôt", "Arts", "Dessin") + "," +
                    task_json("6/3/2025", "Anglais", "Vocabulary") + "]");
        Plumora& w = *pupil.w;
        pupil.open_agenda();
        // No path is queued in the platform, so the save dialog counts as cancelled, and that must
        // raise no message.
        QTest::mouseClick(widget<QPushButton>(w, "agenda.export"), Qt::LeftButton);  // cancelled
        QVERIFY(pupil.platform.boxes.isEmpty());

        const std::filesystem::path target = pupil.home.path() / "Bureau" / "agenda.ics";
        std::filesystem::create_directories(target.parent_path());
        // The next save dialog takes this path from the queue. Its folder lies inside the test
        // home and has to exist beforehand.
        pupil.platform.saves.enqueue(QString::fromStdString(target.string()));
        QTest::mouseClick(widget<QPushButton>(w, "agenda.export"), Qt::LeftButton);
        QCOMPARE(pupil.platform.boxes.size(), 1);
        QCOMPARE(pupil.platform.boxes[0].title, QString("Succès"));
        // The pupil learns that the calendar lacks a task.
        QCOMPARE(pupil.platform.boxes[0].text, QString("Fichier enregistré : « agenda.ics ».\n\n"
                                                       "1 tâche sans date lisible n'a pas été exportée."));

        QFile file(QString::fromStdString(target.string()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const export_readers::Calendar calendar = export_readers::read_calendar(file.readAll().toStdString());
        QVERIFY(calendar.faults.empty());
        // "bientôt" does not read: it is left out, and the others keep the order shown.
        QCOMPARE(calendar.events.size(), std::size_t(2));
        // The comma in the task must come back intact, as iCalendar gives commas in text values a
        // special meaning. The task of the 20th precedes that of the 6th because "bientôt" keeps
        // the list in file order.
        QCOMPARE(QString::fromStdString(calendar.events[0].at("SUMMARY")),
                 QString("Maths : Contrôle, chapitre 2"));
        QCOMPARE(QString::fromStdString(calendar.events[0].at("DTSTART;VALUE=DATE")), QString("20250320"));
        QCOMPARE(QString::fromStdString(calendar.events[1].at("SUMMARY")), QString("Anglais : Vocabulary"));
        // "6/3/2025" is padded to the eight digits that a calendar date needs.
        QCOMPARE(QString::fromStdString(calendar.events[1].at("DTSTART;VALUE=DATE")), QString("20250306"));
    }
};

// Supplies main() with an application object and runs the slots. The .moc include has to follow
// the class, since Q_OBJECT is used in a .cpp file.
QTEST_MAIN(AgendaTest)
#include "agenda_test.moc"
