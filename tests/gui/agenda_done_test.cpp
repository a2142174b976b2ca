// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/plumora.h"
#include "pupil_fixture.h"
#include "scripted_platform.h"
#include "test_home.h"
#include "widgets.h"

using namespace plumora;

namespace {

// Two tasks in the layout the program writes, already in date order.
const QByteArray two_tasks = R"([
  {
    "date": "05/03/2025",
    "subject": "Maths",
    "task": "Exercice 3"
  },
  {
    "date": "06/03/2025",
    "subject": "Arts",
    "task": "Dessin"
  }
])";

const QByteArray first_ticked = R"([
  {
    "date": "05/03/2025",
    "subject": "Maths",
    "task": "Exercice 3",
    "done": true
  },
  {
    "date": "06/03/2025",
    "subject": "Arts",
    "task": "Dessin"
  }
])";

template <class T>
T* part(Plumora& w, int row, const char* what) {
    return w.findChild<T*>(QString("agenda.task.%1%2").arg(row).arg(what));
}

void click(Plumora& w, int row, const char* what) {
    auto* button = part<QPushButton>(w, row, what);
    QVERIFY2(button, what);
    QTest::mouseClick(button, Qt::LeftButton);
}

QColor row_colour(Plumora& w, int row) {
    return part<QWidget>(w, row, "")->grab().toImage().pixelColor(2, 2);
}

void open_agenda(Plumora& w) {
    QTest::mouseClick(widget<QPushButton>(w, "dashboard.agenda"), Qt::LeftButton);
}

}  // namespace

class AgendaDoneTest : public QObject {
    Q_OBJECT

private slots:
    void ticking_and_unticking_change_only_that_task() {
        SignedInPupil pupil({{"user_lea/agenda.json", two_tasks}});
        Plumora& w = *pupil.w;
        open_agenda(w);
        QCOMPARE(part<QPushButton>(w, 0, ".done")->text(), QString("✓"));
        QCOMPARE(part<QPushButton>(w, 0, ".done")->accessibleName(),
                 QString("Marquer comme faite « Exercice 3 »"));
        QCOMPARE(part<QPushButton>(w, 0, ".done")->width(), 35);
        // In the theme's button colour, on a row of any colour.
        QCOMPARE(part<QPushButton>(w, 0, ".done")->grab().toImage().pixelColor(17, 10).name(),
                 QString("#1f6aa5"));
        QVERIFY(!part<QLabel>(w, 0, ".text")->font().strikeOut());

        click(w, 0, ".done");
        QCOMPARE(pupil.home.read("user_lea/agenda.json"), first_ticked);
        // The ticked task keeps its place, in muted green, struck through and said done.
        QCOMPARE(part<QLabel>(w, 0, ".text")->text(), QString("  05/03/2025  |  Maths  |  Exercice 3"));
        QCOMPARE(row_colour(w, 0).name(), QString("#23392b"));
        QCOMPARE(part<QLabel>(w, 0, ".status")->text(), QString("✅ Fait"));
        QVERIFY(part<QLabel>(w, 0, ".text")->font().strikeOut());
        QCOMPARE(part<QLabel>(w, 0, ".text")->palette().color(QPalette::WindowText).name(),
                 QString("#9ab89f"));
        QCOMPARE(part<QPushButton>(w, 0, ".done")->accessibleName(),
                 QString("Marquer comme à faire « Exercice 3 »"));
        // The other row is as it was.
        QCOMPARE(part<QLabel>(w, 1, ".status")->text(), QString("🔥 Dans 1j"));
        QVERIFY(!part<QLabel>(w, 1, ".text")->font().strikeOut());

        click(w, 0, ".done");
        QCOMPARE(pupil.home.read("user_lea/agenda.json"), two_tasks);
        QCOMPARE(part<QLabel>(w, 0, ".status")->text(), QString("⚠️ Aujourd'hui !"));
        QCOMPARE(row_colour(w, 0).name(), QString("#8b0000"));
        QVERIFY(pupil.platform.boxes.isEmpty());
    }

    void a_tick_in_one_window_finds_the_task_as_the_file_has_it_now() {
        PupilInTwoWindows pupil({{"user_lea/agenda.json", two_tasks}});
        Plumora &first = *pupil.first, &second = *pupil.second;
        const TestHome& home = pupil.home;
        open_agenda(first);
        open_agenda(second);

        // The other window deletes the task this one is about to tick: nothing happens.
        click(second, 0, ".delete");
        click(first, 0, ".done");
        const QByteArray after_delete = home.read("user_lea/agenda.json");
        QVERIFY(!after_delete.contains("Exercice 3"));
        QVERIFY(!after_delete.contains("done"));
        QCOMPARE(part<QLabel>(first, 0, ".text")->text(), QString("  06/03/2025  |  Arts  |  Dessin"));
        QVERIFY(!part<QLabel>(first, 1, ".text"));

        // A task ticked in one window, then ticked from the other's row built
        // before: the second tick finds no such task to do and changes nothing.
        click(first, 0, ".done");
        click(second, 0, ".done");  // its row still shows the task as not done
        QVERIFY(home.read("user_lea/agenda.json").contains("\"done\": true"));
        QCOMPARE(part<QLabel>(second, 0, ".status")->text(), QString("✅ Fait"));
        click(second, 0, ".done");
        QVERIFY(!home.read("user_lea/agenda.json").contains("done"));
        QVERIFY(pupil.platform.boxes.isEmpty());
    }
};

QTEST_MAIN(AgendaDoneTest)
#include "agenda_done_test.moc"
