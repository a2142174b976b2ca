// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "app/plumora.h"
#include "pupil_fixture.h"
#include "scripted_platform.h"
#include "test_home.h"
#include "widgets.h"

using namespace plumora;

namespace {

// Three tasks in the layout the program writes, in date order.
const QByteArray three_tasks = R"([
  {
    "date": "05/03/2025",
    "subject": "Maths",
    "task": "a"
  },
  {
    "date": "06/03/2025",
    "subject": "Arts",
    "task": "b"
  },
  {
    "date": "07/03/2025",
    "subject": "Maths",
    "task": "c"
  }
])";

// Undo is compared with this text byte for byte, so the indentation and number formats such as
// 12.0 count. The three dates differ, so a date is enough to identify a grade.
const QByteArray three_grades = R"([
  {
    "date": "01/03/2025",
    "value": 12.0,
    "scale": 20,
    "subject": "Maths"
  },
  {
    "date": "02/03/2025",
    "value": 8.5,
    "scale": 10,
    "subject": "Anglais"
  },
  {
    "date": "03/03/2025",
    "value": 15.0,
    "scale": 20,
    "subject": "Maths"
  }
])";

void click(Plumora& w, const QString& object_name) {
    auto* button = w.findChild<QPushButton*>(object_name);
    QVERIFY2(button, qPrintable(object_name));
    QTest::mouseClick(button, Qt::LeftButton);
}

// The undo bar of `screen` ("agenda", "gradebook") now shown; null when there is none.
QWidget* bar(Plumora& w, const QString& screen) { return w.findChild<QWidget*>(screen + ".undo_bar"); }

// Empty when there is no bar, so a missing one fails the comparison instead of crashing the test.
QString bar_text(Plumora& w, const QString& screen) {
    QWidget* shown = bar(w, screen);
    QLabel* label = shown ? shown->findChild<QLabel*>() : nullptr;
    return label ? label->text() : QString();
}

// The task of each row of the agenda as shown, top to bottom.
QStringList agenda_rows(Plumora& w) {
    QStringList rows;
    // Stops at the first index without a row. section("|", 2) takes what follows the second bar:
    // "x | y | b" gives "b" after trimming, and a task with a bar of its own stays whole.
    for (int i = 0; auto* text = w.findChild<QLabel*>(QString("agenda.task.%1.text").arg(i)); ++i)
        rows << text->text().section("|", 2).trimmed();
    return rows;
}

QStringList tasks_on_disk(const TestHome& home) {
    QStringList tasks;
    const json::Value file = read_json(home, "user_lea/agenda.json");
    for (const json::Value& task : *file.as_array())
        tasks << QString::fromStdString(*task.as_object()->find_string("task"));
    return tasks;
}

QStringList grade_dates_on_disk(const TestHome& home) {
    QStringList dates;
    const json::Value file = read_json(home, "user_lea/notes.json");
    for (const json::Value& grade : *file.as_array())
        dates << QString::fromStdString(*grade.as_object()->find_string("date"));
    return dates;
}

QString focused_name() {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString("(nothing)");
}

// A key pressed where the keyboard sends it, then the event loop's turn.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    QVERIFY2(target, "nothing has the keyboard focus");
    QTest::keyClick(target, key, modifiers);
    if (modifiers & Qt::ControlModifier) {
        // A shortcut clicks its button once its pressed look has shown: on a
        // loaded machine that can take longer than the look's own time.
        QTest::qWait(300);
        const auto button_held = [] {
            const QList<QWidget*> widgets = QApplication::allWidgets();
            return std::any_of(widgets.begin(), widgets.end(), [](QWidget* widget) {
                const auto* button = qobject_cast<QAbstractButton*>(widget);
                return button && button->isDown();
            });
        };
        QTRY_VERIFY(!button_held());
    }
    // The screen that click built shows on the loop's next turn; a shortcut
    // finds only shown buttons.
    QTest::qWait(0);
}

void open_agenda(Plumora& w) { click(w, "dashboard.agenda"); }
void open_gradebook(Plumora& w) { click(w, "dashboard.gradebook"); }

}  // namespace

class UndoTest : public QObject {
    Q_OBJECT

private slots:
    void a_deleted_task_comes_back_where_it_was() {
        SignedInPupil pupil({{"user_lea/agenda.json", three_tasks}});
        Plumora& w = *pupil.w;
        open_agenda(w);
        QVERIFY(!bar(w, "agenda"));

        click(w, "agenda.task.1.delete");
        QCOMPARE(tasks_on_disk(pupil.home), QStringList({"a", "c"}));  // at once
        QCOMPARE(agenda_rows(w), QStringList({"a", "c"}));
        QCOMPARE(bar_text(w, "agenda"), QString("Tâche supprimée : « b »."));
        auto* undo = w.findChild<QPushButton*>("agenda.undo");
        QCOMPARE(undo->text(), QString("Annuler"));
        QCOMPARE(undo->accessibleName(), QString("Annuler"));
        // The bar sits below the list.
        QWidget* list = w.findChild<QWidget*>("agenda.list");
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(bar(w, "agenda")->mapTo(&w, QPoint()).y() >= list->mapTo(&w, QPoint(0, list->height())).y());

        click(w, "agenda.undo");
        QCOMPARE(pupil.home.read("user_lea/agenda.json"), three_tasks);
        QCOMPARE(agenda_rows(w), QStringList({"a", "b", "c"}));
        QVERIFY(!bar(w, "agenda"));
        QVERIFY(pupil.platform.boxes.isEmpty());
    }

    // Return on a "✕" leaves the keyboard on the next row, which deletes
    // nothing: held down or pressed twice, it never deletes a second task.
    // Every deletion stays offered while the screen is shown, the latest first.
    void two_deletions_by_key_come_back_with_two_undos_latest_first() {
        SignedInPupil pupil({{"user_lea/agenda.json", three_tasks}});
        Plumora& w = *pupil.w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        open_agenda(w);
        w.findChild<QWidget*>("agenda.task.0.delete")->setFocus();
        press(Qt::Key_Return);
        QCOMPARE(tasks_on_disk(pupil.home), QStringList({"b", "c"}));
        QCOMPARE(focused_name(), QString("agenda.task.0"));  // "b"'s row
        press(Qt::Key_Return);
        QCOMPARE(tasks_on_disk(pupil.home), QStringList({"b", "c"}));
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        QCOMPARE(focused_name(), QString("agenda.task.0.delete"));
        press(Qt::Key_Return);
        QCOMPARE(tasks_on_disk(pupil.home), QStringList({"c"}));
        QCOMPARE(focused_name(), QString("agenda.task.0"));  // "c"'s
        QCOMPARE(bar_text(w, "agenda"), QString("Tâche supprimée : « b ». 2 suppressions à annuler."));

        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(tasks_on_disk(pupil.home), QStringList({"b", "c"}));
        QCOMPARE(bar_text(w, "agenda"), QString("Tâche supprimée : « a »."));
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(pupil.home.read("user_lea/agenda.json"), three_tasks);
        QVERIFY(!bar(w, "agenda"));
        press(Qt::Key_Z, Qt::ControlModifier);  // nothing left to put back
        QCOMPARE(pupil.home.read("user_lea/agenda.json"), three_tasks);
        QVERIFY(pupil.platform.boxes.isEmpty());
    }

    // The keyboard goes to the grade shown next to the deleted one, whose
    // row deletes nothing on Return.
    void two_deletions_by_key_in_the_gradebook_come_back_with_two_undos() {
        SignedInPupil pupil({{"user_lea/notes.json", three_grades}});
        Plumora& w = *pupil.w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        open_gradebook(w);
        w.findChild<QWidget*>("gradebook.grade.0.delete")->setFocus();
        press(Qt::Key_Return);
        QCOMPARE(grade_dates_on_disk(pupil.home), QStringList({"02/03/2025", "03/03/2025"}));
        QCOMPARE(focused_name(), QString("gradebook.grade.1"));  // Maths 03/03, shown next
        press(Qt::Key_Return);
        QCOMPARE(grade_dates_on_disk(pupil.home), QStringList({"02/03/2025", "03/03/2025"}));
        press(Qt::Key_Tab);
        QCOMPARE(focused_name(), QString("gradebook.grade.1.delete"));
        press(Qt::Key_Return);
        QCOMPARE(grade_dates_on_disk(pupil.home), QStringList({"02/03/2025"}));
        QCOMPARE(bar_text(w, "gradebook"),
                 QString("Note supprimée : 03/03/2025 | Note: 15.0/20 (Maths). 2 suppressions à annuler."));
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(grade_dates_on_disk(pupil.home), QStringList({"02/03/2025", "03/03/2025"}));
        QCOMPARE(bar_text(w, "gradebook"), QString("Note supprimée : 01/03/2025 | Note: 12.0/20 (Maths)."));
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(pupil.home.read("user_lea/notes.json"), three_grades);
        QVERIFY(!bar(w, "gradebook"));
    }

    void the_offer_lives_with_its_screen() {
        SignedInPupil pupil({{"user_lea/agenda.json", three_tasks}});
        Plumora& w = *pupil.w;
        open_agenda(w);

        // Another deletion joins the bar rather than replacing it.
        click(w, "agenda.task.0.delete");
        click(w, "agenda.task.1.delete");
        QCOMPARE(w.findChildren<QWidget*>("agenda.undo_bar").size(), 1);
        click(w, "agenda.undo");
        QCOMPARE(tasks_on_disk(pupil.home), QStringList({"b", "c"}));
        QCOMPARE(bar_text(w, "agenda"), QString("Tâche supprimée : « a »."));

        // A rebuild of the same screen keeps it, however long the pupil takes.
        click(w, "agenda.task.0.done");
        QCOMPARE(bar_text(w, "agenda"), QString("Tâche supprimée : « a »."));

        // Leaving the screen ends the offer.
        click(w, "agenda.back");
        open_agenda(w);
        QVERIFY(!bar(w, "agenda"));
        QCOMPARE(tasks_on_disk(pupil.home), QStringList({"b", "c"}));
        QVERIFY(pupil.platform.boxes.isEmpty());
    }

    void a_task_put_back_after_another_window_changed_the_list_joins_it() {
        PupilInTwoWindows pupil({{"user_lea/agenda.json", three_tasks}});
        Plumora &first = *pupil.first, &second = *pupil.second;
        const TestHome& home = pupil.home;
        open_agenda(first);
        open_agenda(second);

        click(first, "agenda.task.0.delete");
        click(second, "agenda.task.2.delete");  // "c", from a row built before "a" went
        QCOMPARE(tasks_on_disk(home), QStringList({"b"}));
        // The first window left b and c behind, but the disk now holds only b. The old place 0 no
        // longer fits this list, so a is appended.
        click(first, "agenda.undo");
        // Put back as an added task is: after the list, which the agenda then sorts.
        QCOMPARE(tasks_on_disk(home), QStringList({"b", "a"}));
        QCOMPARE(agenda_rows(first), QStringList({"a", "b"}));
        // The other window's undo still puts its task back, and keeps "a".
        click(second, "agenda.undo");
        // The file ends up in date order: 05/03 for a, 06/03 for b, 07/03 for c.
        QCOMPARE(tasks_on_disk(home), QStringList({"a", "b", "c"}));
        QVERIFY(pupil.platform.boxes.isEmpty());
    }

    void a_deleted_grade_comes_back_where_it_was() {
        SignedInPupil pupil({{"user_lea/notes.json", three_grades}});
        Plumora& w = *pupil.w;
        open_gradebook(w);
        click(w, "gradebook.grade.1.delete");
        QCOMPARE(grade_dates_on_disk(pupil.home), QStringList({"01/03/2025", "03/03/2025"}));
        QCOMPARE(bar_text(w, "gradebook"), QString("Note supprimée : 02/03/2025 | Note: 8.5/10 (Anglais)."));
        QVERIFY(!w.findChild<QLabel*>("gradebook.group.1"));  // "Anglais" had only that grade

        click(w, "gradebook.undo");
        QCOMPARE(pupil.home.read("user_lea/notes.json"), three_grades);
        QCOMPARE(w.notes_data.size(), std::size_t(3));
        QCOMPARE(w.findChild<QLabel*>("gradebook.group.1")->text(), QString("Anglais  (Moy: 17.0/20)"));
        QVERIFY(!bar(w, "gradebook"));

        // A grade added in the add window keeps the offer of the screen it rebuilds.
        click(w, "gradebook.grade.0.delete");
        click(w, "gradebook.add");
        QWidget* window = w.findChild<QWidget*>("gradebook.add_window");
        window->findChild<QLineEdit*>("gradebook.add.value")->setText("11");
        QTest::mouseClick(window->findChild<QPushButton*>("gradebook.add.save"), Qt::LeftButton);
        QCOMPARE(bar_text(w, "gradebook"), QString("Note supprimée : 01/03/2025 | Note: 12.0/20 (Maths)."));
        // The list changed since the deletion: the grade goes back at the end.
        click(w, "gradebook.undo");
        QCOMPARE(grade_dates_on_disk(pupil.home),
                 QStringList({"02/03/2025", "03/03/2025", "05/03/2025", "01/03/2025"}));
        QVERIFY(pupil.platform.boxes.isEmpty());
    }

    void a_grade_put_back_after_the_administrator_added_one_is_appended() {
        SignedInPupil pupil({{"user_lea/notes.json", three_grades}});
        Plumora& w = *pupil.w;
        open_gradebook(w);
        click(w, "gradebook.grade.0.delete");
        // The administrator's grade entry, in another running copy, appends meanwhile.
        QByteArray file = pupil.home.read("user_lea/notes.json");
        file.chop(2);
        pupil.home.write("user_lea/notes.json",
                         file +
                             ",\n  {\n    \"date\": \"04/03/2025\",\n    \"value\": 9,\n    \"scale\": 10,\n"
                             "    \"subject\": \"Maths\"\n  }\n]");
        click(w, "gradebook.undo");
        QCOMPARE(grade_dates_on_disk(pupil.home),
                 QStringList({"02/03/2025", "03/03/2025", "04/03/2025", "01/03/2025"}));
        QCOMPARE(w.notes_data.size(), std::size_t(4));
    }

    void leaving_the_gradebook_ends_its_offer() {
        SignedInPupil pupil({{"user_lea/notes.json", three_grades}});
        Plumora& w = *pupil.w;
        open_gradebook(w);
        click(w, "gradebook.grade.2.delete");
        // Switches screens by direct calls, without the back button, so the offer must end with
        // the change of screen itself. The agenda must not show it either.
        w.show_agenda();
        QVERIFY(!bar(w, "agenda"));
        w.show_gradebook();
        QVERIFY(!bar(w, "gradebook"));
    }
};

QTEST_MAIN(UndoTest)
#include "undo_test.moc"
