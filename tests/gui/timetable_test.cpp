// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "timetable_fixture.h"
#include "ui/elided_text.h"

using namespace plumora;

namespace {

// Wednesday 8 October 2025, a week B (the year's first week A is that of 1 September).
const QDateTime wednesday_week_b(QDate(2025, 10, 8), QTime(10, 0));

// Sets the clock before a test opens the timetable, so the screen starts on the week of 6 October.
// With an empty timetable no file is made.
struct Pupil : SignedInPupil {
    explicit Pupil(const QByteArray& timetable = {})
        : SignedInPupil({{"user_lea/timetable.json", timetable}}) {
        platform.clock = wednesday_week_b;
    }
};

QString week_title(Plumora& w) { return widget<QLabel>(w, "timetable.week")->text(); }

// The number is the lesson's place in the file, not on the screen. Null when the lesson is not in
// the week shown, which the tests use to check absence.
QPushButton* block(Plumora& w, int lesson) {
    return w.findChild<QPushButton*>(QString("timetable.block.%1").arg(lesson));
}

// Where a block stands on the screen, and the column of its day.
QRect on_screen(QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); }
// Days count from 0 here, Monday being 0 and Saturday 5, while a stored Lesson counts Monday as 1.
// The rectangle is that of the day's heading, so its left and right edges serve to place blocks,
// not its height.
QRect day_column(Plumora& w, int day) {
    return on_screen(widget<QLabel>(w, QString("timetable.day.%1").arg(day).toUtf8().constData()));
}

// Lists subjects in file order by cutting the accessible name at its first comma: "Maths, lundi 6
// octobre, …" gives "Maths". It looks at lessons 0 to 9, the ten of week.json, so lessons added
// after those need block().
QStringList shown_lessons(Plumora& w) {
    QStringList names;
    for (int lesson = 0; lesson < 10; ++lesson)
        if (QPushButton* shown = block(w, lesson)) names << shown->accessibleName().section(',', 0, 0);
    return names;
}

}  // namespace

// Drives the timetable screen through its own buttons and windows, then checks both what it shows
// and what timetable.json holds. The clock stays on 8 October 2025, and the weeks alternate from
// there: the 6th is B, the 13th is A.
class TimetableTest : public QObject {
    Q_OBJECT

private slots:
    // The fixture's week B: overlapping lessons side by side, a week-A lesson
    // left out, a dated one on its day, an empty Thursday; then the weeks around it.
    void the_week_shows_its_lessons_and_moves_through_weeks() {
        Pupil pupil(timetable_fixture("week.json"));
        Plumora& w = *pupil.w;
        w.show();
        // The blocks are measured further down, and a window has no reliable geometry before it is
        // exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        open_timetable(w);
        QCOMPARE(w.size(), QSize(1100, 700));
        QCOMPARE(week_title(w), QString("Semaine du 6 au 11 octobre 2025 · semaine B"));
        // Lesson 1, Anglais, belongs to week A and is missing, so the names jump from block 0 to
        // block 2.
        QCOMPARE(shown_lessons(w), QStringList({"Maths", "Histoire", "Français", "Arts", "Musique", "Techno",
                                                "Géographie", "Maths", "Option"}));
        // A lesson held all weeks names no week, while Français below ends with "semaine B".
        QCOMPARE(block(w, 0)->accessibleName(), QString("Maths, lundi 6 octobre, de 8:00 à 9:00, salle B12"));
        QCOMPARE(block(w, 3)->accessibleName(),
                 QString("Français, lundi 6 octobre, de 10:30 à 12:00, salle C3, semaine B"));

        // Each block in its day's column, from its start to its end.
        QTRY_VERIFY(block(w, 0)->height() > 0);
        // Taken once the blocks have a height, because the layout may finish after the screen
        // opens. All rectangles are in global coordinates, so a block and a heading can be
        // compared though they have different parents.
        const QRect monday = day_column(w, 0), friday = day_column(w, 4);
        for (int lesson : {0, 2, 3}) {
            QVERIFY(on_screen(block(w, lesson)).left() >= monday.left());
            QVERIFY(on_screen(block(w, lesson)).right() <= monday.right() + 2);
            QVERIFY(on_screen(block(w, lesson)).width() >= monday.width() - 6);  // nothing beside them
        }
        QVERIFY(on_screen(block(w, 2)).top() >= on_screen(block(w, 0)).bottom());    // 9:00 after 8:00–9:00
        // Equal lengths must give equal heights, wherever in the day the lessons fall.
        QCOMPARE(on_screen(block(w, 3)).height(), on_screen(block(w, 2)).height());  // 1 h 30 each
        // Géographie and Techno start together: side by side, each half the column.
        const QRect geography = on_screen(block(w, 7)), techno = on_screen(block(w, 6));
        QVERIFY(geography.right() < techno.left());
        QVERIFY(geography.left() >= friday.left() && techno.right() <= friday.right() + 2);
        // Two pixels are allowed for rounding: in a column 151 wide, blocks of 75 and 76 pass.
        QVERIFY(qAbs(geography.width() - techno.width()) <= 2 && techno.width() < friday.width() / 2 + 2);
        // Maths overlaps neither of the two, yet keeps to the left edge they start from.
        QCOMPARE(on_screen(block(w, 8)).left(), geography.left());  // Maths after Géographie, under it
        QVERIFY(on_screen(block(w, 5)).left() >= day_column(w, 2).left());  // Musique on its Wednesday

        // Today's column is marked; the empty Thursday says so to a screen reader.
        QCOMPARE(widget<QLabel>(w, "timetable.day.2")->accessibleName(),
                 QString("Mercredi 8/10, aujourd'hui"));
        QCOMPARE(widget<QLabel>(w, "timetable.day.3")->accessibleName(), QString("Jeudi 9/10, aucun cours"));
        // Takes a pixel near the corner of today's heading and the same one on Tuesday's, so the
        // mark has to be visible and not just spoken.
        QVERIFY(widget<QLabel>(w, "timetable.day.2")->grab().toImage().pixelColor(3, 3) !=
                widget<QLabel>(w, "timetable.day.1")->grab().toImage().pixelColor(3, 3));

        click(w, "timetable.next");
        QCOMPARE(week_title(w), QString("Semaine du 13 au 18 octobre 2025 · semaine A"));
        // Anglais is a week-A lesson, Arts is cancelled on the 14th, Musique was on the 8th only.
        QCOMPARE(shown_lessons(w),
                 QStringList({"Maths", "Anglais", "Histoire", "Techno", "Géographie", "Maths", "Option"}));
        QVERIFY(!widget<QLabel>(w, "timetable.day.2")->accessibleName().contains("aujourd'hui"));
        // Changing week must not lose the keyboard focus, or a pupil could not press the same
        // button again to go on.
        QCOMPARE(w.focusWidget() ? w.focusWidget()->objectName() : QString(), QString("timetable.next"));
        click(w, "timetable.this_week");
        QCOMPARE(week_title(w), QString("Semaine du 6 au 11 octobre 2025 · semaine B"));
        // Two steps back from 6 October pass 29 September and reach the 22nd, a week B again.
        click(w, "timetable.previous");
        click(w, "timetable.previous");
        QCOMPARE(week_title(w), QString("Semaine du 22 au 27 septembre 2025 · semaine B"));
        // This week runs over two months, so the title names both, where the others name the month
        // once.
        click(w, "timetable.next");
        QCOMPARE(week_title(w), QString("Semaine du 29 septembre au 4 octobre 2025 · semaine A"));

        click(w, "timetable.back");
        QVERIFY(w.findChild<QLabel*>("dashboard.title"));
        QVERIFY(pupil.platform.boxes.isEmpty());
        QVERIFY(pupil.home.read("user_lea/activity.json").contains("Emploi du temps"));
        // Moving through the weeks only reads: the file is the same to the byte, though the visit
        // is noted in activity.json.
        QCOMPARE(pupil.home.read("user_lea/timetable.json"), timetable_fixture("week.json"));
    }

    // On a school laptop's 1366×768 the whole week, 8:00 to 18:00, is in
    // sight with the sidebar and the week's buttons; nothing scrolls.
    void the_week_fits_a_laptop_screen() {
        Pupil pupil(timetable_fixture("week.json"));
        Plumora& w = *pupil.w;
        // Set before the window is shown, so that its first size already takes the small screen
        // into account.
        pupil.platform.screen_area = QRect(0, 0, 1366, 768);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        open_timetable(w);
        QCoreApplication::processEvents();
        // frameGeometry counts the title bar and borders, which have to fit on the screen too.
        QVERIFY(QRect(0, 0, 1366, 768).contains(w.frameGeometry()));
        // A part can be visible to Qt and still lie partly outside the window, so its whole
        // rectangle is checked as well.
        const auto in_sight = [&](QWidget* part) {
            return part->isVisible() && w.rect().contains(QRect(part->mapTo(&w, QPoint()), part->size()));
        };
        for (const char* name :
             {"timetable.back", "timetable.add", "timetable.import", "timetable.export", "timetable.week_a",
              "timetable.previous", "timetable.this_week", "timetable.next"})
            QVERIFY2(in_sight(widget<QPushButton>(w, name)), name);
        // Saturday is the last column, so if it fits the days before it do.
        QVERIFY(in_sight(widget<QLabel>(w, "timetable.day.5")));
        QVERIFY(in_sight(block(w, 5)));  // Musique, until 17:30
        auto* area = widget<QScrollArea>(w, "timetable.scroll");
        // A scroll bar whose maximum is 0 has nowhere to go: the content fits its area.
        QCOMPARE(area->verticalScrollBar()->maximum(), 0);
        QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(widget<QLabel>(w, "timetable.week")->text(),
                 QString("Semaine du 6 au 11 octobre 2025 · semaine B"));
        // text() gives the full title even when the label has shortened it on screen, so
        // shown_text() is what tells. The cast relies on this label really being an ElidedLabel.
        QCOMPARE(static_cast<look::ElidedLabel*>(widget<QLabel>(w, "timetable.week"))->shown_text(),
                 QString("Semaine du 6 au 11 octobre 2025 · semaine B"));  // not cut
    }

    void an_empty_timetable_says_so_and_writes_nothing() {
        Pupil pupil;
        open_timetable(*pupil.w);
        QCOMPARE(widget<QLabel>(*pupil.w, "timetable.empty")->text(), QString("Aucun cours cette semaine."));
        QVERIFY(shown_lessons(*pupil.w).isEmpty());
        // Opening the screen does not create the file; it appears with the first change saved.
        QVERIFY(!pupil.home.exists("user_lea/timetable.json"));
    }

    // What the window refuses leaves the window open and the file unwritten.
    void a_lesson_window_refuses_what_is_no_lesson_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("a start that is no time")
            << "8h"
            << "09:00"
            << "L'heure de début doit s'écrire HH:MM, par exemple 08:30.";
        // 24:00 has the right shape but is no hour of the day, so the refusal is about the way the
        // time is written, not the order of the two.
        QTest::newRow("an hour past the day") << "08:00"
                                              << "24:00"
                                              << "L'heure de fin doit s'écrire HH:MM, par exemple 09:30.";
        QTest::newRow("an end before the start") << "10:00"
                                                 << "09:00"
                                                 << "Le cours doit finir après avoir commencé.";
        // A lesson has to last some time: an end equal to the start is refused like an earlier
        // one.
        QTest::newRow("an end at the start") << "10:00"
                                             << "10:00"
                                             << "Le cours doit finir après avoir commencé.";
    }
    void a_lesson_window_refuses_what_is_no_lesson() {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, refusal);
        Pupil pupil;
        open_timetable(*pupil.w);
        // The empty last entry leaves the choice of weeks as the window proposes it.
        add_lesson(*pupil.w, {"Mardi", start, end, "Maths", "B12", {}});
        QCOMPARE(pupil.platform.boxes.size(), 1);
        QCOMPARE(pupil.platform.boxes[0].text, refusal);
        // The box belongs to the lesson window, which is still open behind it for the pupil to
        // correct the entry.
        QCOMPARE(pupil.platform.boxes[0].parent.data(), static_cast<QWidget*>(lesson_window(*pupil.w)));
        QVERIFY(!pupil.home.exists("user_lea/timetable.json"));
    }

    void a_lesson_is_added_changed_and_deleted_through_its_window() {
        Pupil pupil;
        Plumora& w = *pupil.w;
        open_timetable(w);
        // An hour before ten may be typed without its zero; the room's blanks go.
        add_lesson(w, {"Mardi", "8:30", "10:00", "Anglais", "  L2 ", "Semaine A"});
        // Polled, because a closed window may go only once the event loop has run.
        QTRY_VERIFY(!lesson_window(w));
        QVERIFY(pupil.platform.boxes.isEmpty());
        Timetable stored = timetable_on_disk(pupil.home);
        QCOMPARE(stored.lessons.size(), std::size_t(1));
        // Refers into stored, so it must not be used after stored is read again further down.
        const Lesson& added = stored.lessons[0];
        QCOMPARE(added.day, 2);
        // Times are kept as minutes since midnight: 8:30 is 510.
        QCOMPARE(added.start, 8 * 60 + 30);
        QCOMPARE(added.end, 10 * 60);
        QCOMPARE(added.subject, std::string("Anglais"));
        QCOMPARE(added.room, std::string("L2"));
        QVERIFY(added.weeks == Weeks::A);
        QVERIFY(!added.imported && !added.date);
        // A week-A lesson in a week B: shown the week after.
        QVERIFY(!block(w, 0));
        click(w, "timetable.next");

        QTest::mouseClick(block(w, 0), Qt::LeftButton);
        QDialog* window = lesson_window(w);
        QVERIFY(window && window->objectName() == "timetable.lesson_window");
        // Typed as "8:30", the time comes back with its zero, in the form the refusals ask for.
        QCOMPARE(widget<QLineEdit>(*window, "timetable.lesson.start")->text(), QString("08:30"));
        QCOMPARE(widget<QComboBox>(*window, "timetable.lesson.weeks")->currentText(), QString("Semaine A"));
        // The empty entries leave the start and the subject alone, so the lesson becomes Anglais
        // on Thursday from 8:30 to 11:00.
        fill_lesson(window, {"Jeudi", {}, "11:00", {}, "L3", "Toutes les semaines"});
        click(*window, "timetable.lesson.save");
        QTRY_VERIFY(!lesson_window(w));
        stored = timetable_on_disk(pupil.home);
        // Still one lesson: saving a change replaces the lesson instead of adding a second.
        QCOMPARE(stored.lessons.size(), std::size_t(1));
        QCOMPARE(stored.lessons[0].day, 4);
        QCOMPARE(stored.lessons[0].end, 11 * 60);
        QCOMPARE(stored.lessons[0].room, std::string("L3"));
        QVERIFY(stored.lessons[0].weeks == Weeks::All);
        QCOMPARE(week_title(w), QString("Semaine du 13 au 18 octobre 2025 · semaine A"));  // the week stays

        // Deleting asks first, "Non" ready for Return; "Non" keeps the lesson.
        QTest::mouseClick(block(w, 0), Qt::LeftButton);
        // No answer is queued, so the box gets "Non". The lesson is still on disk and its window
        // still open.
        click(*lesson_window(w), "timetable.lesson.delete");
        QCOMPARE(pupil.platform.boxes.size(), 1);
        // The sentence names no week now that the lesson is held all weeks.
        QCOMPARE(pupil.platform.boxes[0].text,
                 QString("Supprimer le cours de Anglais, le jeudi de 8:30 à 11:00 ?"));
        QVERIFY(pupil.platform.boxes[0].default_answer == Platform::DefaultAnswer::No);
        QCOMPARE(timetable_on_disk(pupil.home).lessons.size(), std::size_t(1));
        QVERIFY(lesson_window(w));
        // This time the queue holds a yes, and the same button deletes the lesson.
        pupil.platform.answers.enqueue(true);
        click(*lesson_window(w), "timetable.lesson.delete");
        QTRY_VERIFY(!lesson_window(w));
        QVERIFY(timetable_on_disk(pupil.home).lessons.empty());
        QVERIFY(!block(w, 0));
    }

    // Each window changes the file as it is, never the list it showed.
    void two_windows_adding_lessons_at_once_lose_none() {
        PupilInTwoWindows pupil({{"user_lea/timetable.json", timetable_fixture("week.json")}});
        pupil.platform.clock = wednesday_week_b;
        Plumora &first = *pupil.first, &second = *pupil.second;
        open_timetable(first);
        open_timetable(second);
        // Both windows are open before either saves, so the first one still shows the list without
        // Musique when it writes.
        click(first, "timetable.add");
        click(second, "timetable.add");
        fill_lesson(lesson_window(second), {"Jeudi", "08:00", "09:00", "Musique", "M1", {}});
        click(*lesson_window(second), "timetable.lesson.save");
        fill_lesson(lesson_window(first), {"Jeudi", "10:00", "11:00", "Arts", "A1", {}});
        click(*lesson_window(first), "timetable.lesson.save");
        QVERIFY(pupil.platform.boxes.isEmpty());

        const Timetable stored = timetable_on_disk(pupil.home);
        // Ten lessons of the fixture and the two new ones. They stand in the order of saving: the
        // second window saved first, so its M1 comes before A1.
        QCOMPARE(stored.lessons.size(), std::size_t(12));
        QCOMPARE(stored.lessons[10].room, std::string("M1"));
        QCOMPARE(stored.lessons[11].room, std::string("A1"));
        // The window that wrote last shows both.
        QVERIFY(shown_lessons(first).contains("Musique") && block(first, 10) && block(first, 11));

        // A lesson the other window deleted meanwhile: the change says so and writes nothing.
        QTest::mouseClick(block(second, 0), Qt::LeftButton);
        QTest::mouseClick(block(first, 0), Qt::LeftButton);
        pupil.platform.answers.enqueue(true);
        click(*lesson_window(first), "timetable.lesson.delete");
        QTRY_VERIFY(!lesson_window(first));
        fill_lesson(lesson_window(second), {{}, {}, {}, {}, "B13", {}});
        click(*lesson_window(second), "timetable.lesson.save");
        // Compares the first 54 characters, enough to tell this refusal from the others.
        QCOMPARE(pupil.platform.boxes.last().text.left(54),
                 QString("Ce cours a été modifié ou supprimé depuis une autre fe"));
        const Timetable after = timetable_on_disk(pupil.home);
        // 12 less the deleted one. The room B13 must be nowhere: the late change neither brings
        // the lesson back nor lands on Anglais, which has moved up to place 0.
        QCOMPARE(after.lessons.size(), std::size_t(11));
        for (const Lesson& lesson : after.lessons) QVERIFY(lesson.room != "B13");
    }

    // A damaged file is refused with the usual box and left as it is: the
    // pupil stays on the dashboard.
    void a_damaged_timetable_is_left_as_it_is() {
        // This parses as JSON; what is refused is day 7, as the days stop at Saturday, 6. The
        // message counts lessons from one, so the first is "n° 1".
        const QByteArray damaged =
            R"({"lessons": [{"day": 7, "start": "08:00", "end": "09:00", "subject": "Maths"}]})";
        Pupil pupil(damaged);
        open_timetable(*pupil.w);
        QCOMPARE(pupil.platform.boxes.size(), 1);
        QVERIFY(pupil.platform.boxes[0].text.startsWith("Le fichier « timetable.json » du dossier"));
        QVERIFY(pupil.platform.boxes[0].text.contains("est endommagé : le cours n° 1"));
        QVERIFY(pupil.w->findChild<QLabel*>("dashboard.title"));
        QCOMPARE(pupil.home.read("user_lea/timetable.json"), damaged);
    }

    void the_pupil_sets_which_weeks_are_weeks_a() {
        Pupil pupil(timetable_fixture("week.json"));
        Plumora& w = *pupil.w;
        open_timetable(w);
        // Opens the window, types the date and saves. The window of an earlier call must be gone
        // first, or findChild could return that one, hence the waits between calls.
        const auto set_week_a = [&](const QString& typed) {
            click(w, "timetable.week_a");
            QDialog* window = w.findChild<QDialog*>("timetable.week_a_window");
            widget<QLineEdit>(*window, "timetable.week_a.date")->setText(typed);
            click(*window, "timetable.week_a.save");
        };
        // Has the right form but is no real day. The refusal leaves the window open, so the test
        // closes it by hand.
        set_week_a("31/02/2025");
        QCOMPARE(pupil.platform.boxes.last().text,
                 QString("La date doit s'écrire JJ/MM/AAAA, par exemple 08/09/2025."));
        QCOMPARE(pupil.home.read("user_lea/timetable.json"), timetable_fixture("week.json"));
        w.findChild<QDialog*>("timetable.week_a_window")->close();
        QTRY_VERIFY(!w.findChild<QDialog*>("timetable.week_a_window"));

        // Any day stands for its whole week: Thursday the 9th makes 6 to 11 October a week A. The
        // day and month may be typed without a leading zero, and the date is stored as given, not
        // moved to the Monday.
        set_week_a("9/10/2025");
        QCOMPARE(timetable_on_disk(pupil.home).week_a, std::optional<DateTime>(DateTime{2025, 10, 9}));
        QCOMPARE(week_title(w), QString("Semaine du 6 au 11 octobre 2025 · semaine A"));
        // Anglais, a week-A lesson, appears in a week where it was left out before.
        QVERIFY(shown_lessons(w).contains("Anglais"));
        QTRY_VERIFY(!w.findChild<QDialog*>("timetable.week_a_window"));
        // An empty date removes the setting. The weeks count from 1 September again, and 6
        // October, five weeks later, is back to B.
        set_week_a("");
        QVERIFY(!timetable_on_disk(pupil.home).week_a);
        QCOMPARE(week_title(w), QString("Semaine du 6 au 11 octobre 2025 · semaine B"));
        // The one box is the refusal of 31 February: neither setting nor clearing the date opens
        // another.
        QCOMPARE(pupil.platform.boxes.size(), 1);
    }

    void the_export_goes_where_the_pupil_says_but_never_into_the_data_folder() {
        Pupil pupil(timetable_fixture("week.json"));
        open_timetable(*pupil.w);
        // The parent of the data folder is allowed, as the second half shows; the pupil's folder
        // inside it is not.
        const QString inside = QString::fromStdString((pupil.home.data() / "user_lea" / "edt.ics").string());
        pupil.platform.saves.enqueue(inside);
        click(*pupil.w, "timetable.export");
        QVERIFY(pupil.platform.boxes.last().text.contains("est dans le dossier de données de Plumora"));
        QVERIFY(!pupil.home.exists("user_lea/edt.ics"));

        const QString outside = QString::fromStdString((pupil.home.path() / "edt.ics").string());
        pupil.platform.saves.enqueue(outside);
        click(*pupil.w, "timetable.export");
        // The message gives the file's name without its folder.
        QCOMPARE(pupil.platform.boxes.last().text, QString("Fichier enregistré : « edt.ics »."));
        QFile written(outside);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray calendar = written.readAll();
        QVERIFY(calendar.startsWith("BEGIN:VCALENDAR\r\n"));
        // One event per lesson, ten for the ten of week.json: week-A and dated lessons are
        // exported too, whatever week is on the screen, and a repeated lesson is not written out
        // week by week.
        QCOMPARE(calendar.count("BEGIN:VEVENT"), 10);
        QVERIFY(calendar.contains("SUMMARY:Techno"));
    }
};

QTEST_MAIN(TimetableTest)
#include "timetable_test.moc"
