// SPDX-License-Identifier: GPL-3.0-or-later
// What the agenda and the dashboard take from the timetable.
#include <QLabel>
#include <QTest>

#include "timetable_fixture.h"

using namespace plumora;

namespace {

// Tiles of the fixture's subjects, and "Euro", which has no lesson.
const QByteArray six_tiles = R"([
  {"name": "Maths", "color": "#008a00", "r": 1, "c": 0, "w": 1, "h": 1},
  {"name": "Français", "color": "#a20021", "r": 1, "c": 1, "w": 1, "h": 1},
  {"name": "Anglais", "color": "#0050ef", "r": 1, "c": 2, "w": 1, "h": 1},
  {"name": "Arts", "color": "#d80073", "r": 1, "c": 3, "w": 1, "h": 1},
  {"name": "Musique", "color": "#9f00a7", "r": 2, "c": 0, "w": 1, "h": 1},
  {"name": "Euro", "color": "#123456", "r": 2, "c": 1, "w": 1, "h": 1}
])";

// Null while the add window is closed. The tests use the result at once, so they click
// "agenda.add" first.
QDialog* agenda_add_window(Plumora& w) { return w.findChild<QDialog*>("agenda.add_window"); }

}  // namespace

// The two readers of the timetable run on the same week.json and on a damaged file. They differ on
// damage: the agenda, asked for a date, explains itself in a box, while the dashboard leaves its
// line out and opens none. Each test signs in its own pupil, so a row sees nothing another row
// saved.
class TimetableHintsTest : public QObject {
    Q_OBJECT

private slots:
    // From the fixture (weeks A from 1 September 2025, so 6 October is a week B).
    void the_agenda_dates_a_task_for_the_next_lesson_data() {
        // Qt Test runs the function without the _data suffix once per row. QFETCH looks a column
        // up by name and type, so a change here has to be made there too.
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("date");  // empty: the timetable has none to come
        // 10 October is a Friday that has Maths itself. Today never counts, so the answer is
        // Monday the 13th.
        QTest::newRow("across a weekend") << QDate(2025, 10, 10) << "Maths"
                                          << "13/10/2025";
        // At 7:00 Monday's Maths at 8:00 is still ahead, yet the task goes to Friday the 10th: the
        // search starts from tomorrow, whatever the hour.
        QTest::newRow("later the same week, not today") << QDate(2025, 10, 6) << "Maths"
                                                        << "10/10/2025";
        // Français is on Mondays of week B. The 6th is today and the 13th falls in a week A, which
        // leaves the 20th.
        QTest::newRow("a week-B lesson skips the week A") << QDate(2025, 10, 6) << "Français"
                                                          << "20/10/2025";
        QTest::newRow("a week-A lesson after a week B") << QDate(2025, 10, 11) << "Anglais"
                                                        << "13/10/2025";
        // Arts is on Tuesdays. The 14th is cancelled, so the search goes on to the 21st instead of
        // stopping at the first Tuesday.
        QTest::newRow("past a cancelled day") << QDate(2025, 10, 13) << "Arts"
                                              << "21/10/2025";
        QTest::newRow("a dated lesson to come") << QDate(2025, 10, 7) << "Musique"
                                                << "08/10/2025";
        // The single Musique lesson is today, and today does not count, so nothing is left to
        // propose.
        QTest::newRow("a dated lesson gone") << QDate(2025, 10, 8) << "Musique"
                                             << "";
        QTest::newRow("a subject without lessons") << QDate(2025, 10, 8) << "Euro"
                                                   << "";
    }
    void the_agenda_dates_a_task_for_the_next_lesson() {
        QFETCH(QDate, today);
        QFETCH(QString, subject);
        QFETCH(QString, date);
        SignedInPupil pupil({{"user_lea/timetable.json", timetable_fixture("week.json")},
                             {"user_lea/config.json", six_tiles}});
        // Set before the agenda opens, because the date field holds the platform's today until a
        // lesson is found.
        pupil.platform.clock = QDateTime(today, QTime(7, 0));
        Plumora& w = *pupil.w;
        click(w, "dashboard.agenda");
        click(w, "agenda.add");
        QDialog* window = agenda_add_window(w);
        // A combo box that is not editable ignores a text it does not list, so the subjects of the
        // rows need a tile in six_tiles, "Euro" included.
        widget<QComboBox>(*window, "agenda.add.subject")->setCurrentText(subject);
        click(*window, "agenda.add.next_lesson");
        auto* field = widget<QLineEdit>(*window, "agenda.add.date");
        if (date.isEmpty()) {
            QCOMPARE(pupil.platform.boxes.size(), 1);
            QCOMPARE(pupil.platform.boxes[0].text,
                     QString("Aucun cours de %1 dans l'emploi du temps.").arg(subject));
            QCOMPARE(pupil.platform.boxes[0].parent.data(), static_cast<QWidget*>(window));
            // A failed search leaves today's date in the field instead of emptying it.
            QCOMPARE(field->text(), today.toString("dd/MM/yyyy"));
            return;
        }
        QVERIFY(pupil.platform.boxes.isEmpty());
        QCOMPARE(field->text(), date);
        // The task is saved for that day.
        widget<QLineEdit>(*window, "agenda.add.task")->setText("Exercices");
        click(*window, "agenda.add.save");
        // Compares raw text, so it depends on the space after the colon and on the dd/MM/yyyy
        // form, as in "date": "13/10/2025".
        QVERIFY(pupil.home.read("user_lea/agenda.json").contains(("\"date\": \"" + date + "\"").toUtf8()));
    }

    void a_damaged_timetable_dates_nothing_and_says_why() {
        // Cut off inside the array, so it does not parse as JSON.
        const QByteArray damaged = "{\"lessons\": [";
        SignedInPupil pupil({{"user_lea/timetable.json", damaged}});
        click(*pupil.w, "dashboard.agenda");
        click(*pupil.w, "agenda.add");
        click(*agenda_add_window(*pupil.w), "agenda.add.next_lesson");
        QCOMPARE(pupil.platform.boxes.size(), 1);
        QVERIFY(pupil.platform.boxes[0].text.contains("« timetable.json »"));
        QVERIFY(pupil.platform.boxes[0].text.contains("est endommagé"));
        // The clock is not set in this test: 5 March 2025 is the day the platform starts with,
        // still in the field after the refusal.
        QCOMPARE(widget<QLineEdit>(*agenda_add_window(*pupil.w), "agenda.add.date")->text(),
                 QString("05/03/2025"));
        QCOMPARE(pupil.home.read("user_lea/timetable.json"), damaged);
    }

    void the_dashboard_says_todays_lessons_under_its_title_data() {
        QTest::addColumn<QByteArray>("timetable");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("line");  // empty: no line
        const QByteArray week = timetable_fixture("week.json");
        // Anglais is a week-A lesson; 6 October is a week B.
        QTest::newRow("a Monday of week B")
            << week << QDate(2025, 10, 6) << "Aujourd'hui : Maths 8:00, Histoire 9:00, Français 10:30";
        // Week A swaps Français for Anglais, which at 8:30 comes between Maths and Histoire: the
        // line follows the starting times.
        QTest::newRow("a Monday of week A")
            << week << QDate(2025, 10, 13) << "Aujourd'hui : Maths 8:00, Anglais 8:30, Histoire 9:00";
        QTest::newRow("a day without lessons") << week << QDate(2025, 10, 9) << "";
        QTest::newRow("a Sunday") << week << QDate(2025, 10, 12) << "";
        // Empty content means no file at all, as the end of the test checks.
        QTest::newRow("no timetable") << QByteArray() << QDate(2025, 10, 6) << "";
        QTest::newRow("a damaged timetable") << QByteArray("[") << QDate(2025, 10, 6) << "";
    }
    void the_dashboard_says_todays_lessons_under_its_title() {
        QFETCH(QByteArray, timetable);
        QFETCH(QDate, today);
        QFETCH(QString, line);
        SignedInPupil pupil({{"user_lea/timetable.json", timetable}});
        pupil.platform.clock = QDateTime(today, QTime(7, 0));
        // Builds the dashboard again now that the clock has changed, since the pupil signed in
        // under the earlier time.
        pupil.w->show_dashboard();
        // Null is the expected result for the rows with an empty line, and a null QString compares
        // equal to an empty one.
        auto* shown = pupil.w->findChild<QLabel*>("dashboard.today");
        QCOMPARE(shown ? shown->text() : QString(), line);
        if (shown) {
            QCOMPARE(shown->accessibleName(), line);
            // Positions mean something once the window is shown and laid out. Both labels are
            // mapped to the window because they may have different parents, and two pixels of
            // overlap are allowed: a title ending at 40 accepts a line from 38 down.
            pupil.w->show();
            QVERIFY(QTest::qWaitForWindowExposed(pupil.w.get()));
            auto* title = widget<QLabel>(*pupil.w, "dashboard.title");
            // Below the title, not over it.
            QVERIFY(shown->mapTo(pupil.w.get(), QPoint(0, 0)).y() >=
                    title->mapTo(pupil.w.get(), QPoint(0, title->height())).y() - 2);
        }
        // The dashboard only reads: no box, and the file stays as it was.
        QVERIFY(pupil.platform.boxes.isEmpty());
        if (!timetable.isEmpty()) QCOMPARE(pupil.home.read("user_lea/timetable.json"), timetable);
        else
            QVERIFY(!pupil.home.exists("user_lea/timetable.json"));
    }
};

// Makes the application object and runs the slots. The .moc file is included below because a
// Q_OBJECT class defined in a .cpp needs its generated code in the same file.
QTEST_MAIN(TimetableHintsTest)
#include "timetable_hints_test.moc"
