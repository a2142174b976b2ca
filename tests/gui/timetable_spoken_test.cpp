// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told on the timetable: the screen's name, each
// block whole, and the result of each action. This platform has no
// accessibility bridge: the program's notices are heard through its listener.
#include <QAccessible>
#include <QTest>

#include "timetable_fixture.h"
#include "ui/spoken.h"

using namespace plumora;

namespace {

// Kept at file level because listen is a plain function and has nowhere else to put what it hears.
QStringList notices;

// Keeps the text of notifications as they are shown and drops other events, such as focus changes.
// An event may come without an interface, hence the null test.
void listen(QAccessibleEvent* event) {
    QAccessibleInterface* about = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && about && about->role() == QAccessible::Notification)
        notices << about->text(QAccessible::Name);
}

}  // namespace

class TimetableSpokenTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the tests, so the listener is in place when the first window
    // opens.
    void initTestCase() { look::set_accessibility_listener(listen); }

    void the_timetable_says_what_it_shows_and_what_was_done() {
        SignedInPupil pupil;
        pupil.platform.clock = QDateTime(QDate(2025, 10, 8), QTime(10, 0));
        Plumora& w = *pupil.w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        open_timetable(w);
        QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(w.main_container);
        QCOMPARE(pane->role(), QAccessible::Grouping);
        QCOMPARE(pane->text(QAccessible::Name), QString("Emploi du temps"));

        // Forgets what opening the screen announced, so the comparison sees the added lesson
        // alone.
        notices.clear();
        add_lesson(w, {"Mardi", "08:00", "09:00", "Maths", "B12", "Semaine B"});
        QCOMPARE(notices, QStringList{"Cours ajouté : Maths, le mardi de 8:00 à 9:00, en semaine B."});
        QPushButton* block = widget<QPushButton>(w, "timetable.block.0");
        QCOMPARE(QAccessible::queryAccessibleInterface(block)->text(QAccessible::Name),
                 QString("Maths, mardi 7 octobre, de 8:00 à 9:00, salle B12, semaine B"));

        notices.clear();
        click(w, "timetable.next");
        QCOMPARE(notices, QStringList{"Semaine du 13 au 18 octobre 2025 · semaine A"});

        // Back to the week B of 7 October: a week-B lesson has no block to click in the week of
        // the 13th.
        click(w, "timetable.previous");
        // Says yes to the question that deleting asks.
        pupil.platform.answers.enqueue(true);
        QTest::mouseClick(widget<QPushButton>(w, "timetable.block.0"), Qt::LeftButton);
        // Cleared after the lesson window is open, which also drops the notice of the week change.
        notices.clear();
        click(*lesson_window(w), "timetable.lesson.delete");
        QCOMPARE(notices, QStringList{"Cours supprimé : Maths, le mardi de 8:00 à 9:00, en semaine B."});
    }
};

QTEST_MAIN(TimetableSpokenTest)
#include "timetable_spoken_test.moc"
