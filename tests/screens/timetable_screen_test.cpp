// SPDX-License-Identifier: GPL-3.0-or-later
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "fake_context.h"
#include "store/json.h"
#include "timetable/timetable_screen.h"
#include "widgets.h"

using namespace plumora;

// The timetable built and used over a context that has no main window behind it.
class TimetableScreenTest : public QObject {
    Q_OBJECT

private slots:
    // Opens the timetable over a FakeContext whose home holds one lesson, adds a second through
    // the dialog, and checks the file, the log and the lesson blocks before leaving by the back
    // button. The lesson file and the scripted clock must be set before the screen is built and
    // shown, since the week label is computed from them. After saving, the file is parsed again
    // from disk, so the checks cover what was stored and not only what is displayed.
    void the_timetable_works_through_its_context_alone() {
        FakeContext context("lea");
        context.home.write("user_lea/timetable.json", R"({"lessons": [
            {"day": 3, "start": "08:00", "end": "09:00", "subject": "Maths", "room": "B12", "weeks": "all"}]})");
        // 8 October 2025 is a Wednesday, so the week shown runs from Monday 6 to Saturday 11; the
        // real clock would make the label differ from one run to another.
        context.scripted.clock = QDateTime(QDate(2025, 10, 8), QTime(10, 0));
        TimetableScreen timetable(context);
        timetable.show_timetable();
        context.window().show();

        QCOMPARE(context.logged, QStringList({"Emploi du temps"}));
        QCOMPARE(context.window().size(), QSize(1100, 700));
        QCOMPARE(widget<QLabel>(context.window(), "timetable.week")->text(),
                 QString("Semaine du 6 au 11 octobre 2025 · semaine B"));

        QTest::mouseClick(widget<QPushButton>(context.window(), "timetable.add"), Qt::LeftButton);
        // The click has returned with the dialog still open, which lets the test fill it in; a
        // dialog that blocked in the click would stop the test here.
        auto* window = context.window().findChild<QDialog*>("timetable.add_window");
        QVERIFY(window);
        widget<QComboBox>(*window, "timetable.lesson.day")->setCurrentText("Samedi");
        widget<QLineEdit>(*window, "timetable.lesson.room")->setText("Gymnase");
        QTest::mouseClick(widget<QPushButton>(*window, "timetable.lesson.save"), Qt::LeftButton);
        const json::Value stored =
            json::parse(context.home.read("user_lea/timetable.json").toStdString()).value_or(json::Value());
        QCOMPARE(Timetable::read(stored).lessons.size(), std::size_t(2));
        // The new lesson is stored after the existing one, hence index 1.
        QCOMPARE(Timetable::read(stored).lessons[1].room, std::string("Gymnase"));
        QCOMPARE(context.logged, QStringList({"Emploi du temps", "Emploi du temps"}));
        QVERIFY(context.window().findChild<QPushButton*>("timetable.block.0"));
        QVERIFY(context.window().findChild<QPushButton*>("timetable.block.1"));

        QTest::mouseClick(widget<QPushButton>(context.window(), "timetable.back"), Qt::LeftButton);
        QCOMPARE(context.sent_to,
                 (QList<std::pair<Destination, QString>>{{Destination::Dashboard, QString()}}));
        QVERIFY(context.scripted.boxes.isEmpty());
    }
};

QTEST_MAIN(TimetableScreenTest)
#include "timetable_screen_test.moc"
