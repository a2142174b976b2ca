// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "admin_fixture.h"
#include "app/plumora.h"
#include "pupil_fixture.h"
#include "scripted_platform.h"
#include "store/json.h"
#include "test_home.h"
#include "ui/look.h"
#include "widgets.h"

using namespace plumora;
using Kind = Platform::BoxKind;

namespace {

// Lea's is the single account, so she stands at row 0 of the panel. The tests that use it open the
// panel or the grade window directly and never sign lea in, so the hash is not put to use. Written
// over a fuller users.json, it also plays the part of another window deleting tom.
const QByteArray lea_only = R"({"lea": {"password_hash": "x"}})";

// Takes the last visible window in child order, so a test that still has lea's window open gets
// the one it opened after it. Null when none is visible, which is how a closed window is
// recognised.
QWidget* grade_window(Plumora& w) {
    const QList<QWidget*> shown = open_windows(w, "grade.window");
    return shown.isEmpty() ? nullptr : shown.last();
}

// Null when the window has no line edit of that name. The callers use the result at once, so the
// names here must match the ones the grade window gives its fields.
QLineEdit* field(QWidget* window, const char* name) { return window->findChild<QLineEdit*>(name); }

// Sets each text whole instead of typing it, so odd input such as "1e999" stands in the field
// exactly as given when the button is clicked. All four fields are replaced, the prefilled scale
// and coefficient too.
void fill_and_add(QWidget* window, const QString& subject, const QString& value, const QString& scale,
                  const QString& coef = "1") {
    field(window, "grade.subject")->setText(subject);
    field(window, "grade.value")->setText(value);
    field(window, "grade.scale")->setText(scale);
    field(window, "grade.coef")->setText(coef);
    QTest::mouseClick(window->findChild<QPushButton*>("grade.add"), Qt::LeftButton);
}

// The colours of `widget`'s top-left corner and of a point of its fill clear of
// any text, as drawn in its window.
QColor corner_and_centre(QWidget* widget, QColor* centre) {
    // The whole window is drawn, not the widget alone: where a rounded corner leaves the pixel
    // uncovered, the image then holds what lies behind the widget.
    QWidget* window = widget->window();
    const QImage image = window->grab().toImage();
    // The widget's own (0, 0) has to be turned into window coordinates, as the image starts at the
    // window's corner. The other sample lies 8 pixels in at half height, away from the rounding.
    const QPoint origin = widget->mapTo(window, QPoint(0, 0));
    *centre = image.pixelColor(origin + QPoint(8, widget->height() / 2));
    return image.pixelColor(origin);
}

}  // namespace

// The tests fill a home folder, build the main window over a scripted platform, and add grades
// through the panel's row button or by calling admin_add_note. They judge the outcome by the
// recorded boxes, the files left in the home and the windows still open. Home and platform are
// declared before the window, so they outlive it when the locals are destroyed in reverse order.
class AdminGradeTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots. The style belongs to the whole application,
    // and the test of the rounded look needs it in place to compare the grade window with the
    // square corners elsewhere.
    void initTestCase() { look::apply(*qobject_cast<QApplication*>(QCoreApplication::instance())); }

    void a_grade_creates_notes_json_then_appends_to_it() {
        TestHome home;
        home.write("users.json", lea_only);
        // This file is there to make the folder user_lea exist: without the folder the grade is
        // refused, as a_pupil_without_a_folder_or_an_account_gets_no_file shows.
        home.write("user_lea/config.json", "[]");
        ScriptedPlatform platform;
        Plumora w(platform);
        w.show_admin_panel();
        click_row(w, 0, "grade");
        QWidget* window = grade_window(w);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QString("Noter lea"));
        QCOMPARE(window->size(), QSize(300, 400));
        QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(field(window, "grade.scale")->text(), QString("20"));
        QCOMPARE(field(window, "grade.coef")->text(), QString("1"));
        QCOMPARE(window->focusWidget(), field(window, "grade.subject"));

        // The decimal comma is accepted and "15,5" is stored as 15.5. The subject keeps its
        // blanks, and a coefficient of 1 is left out of the record.
        fill_and_add(window, " Maths ", "15,5", "20");
        QCOMPARE(platform.boxes.size(), 1);
        QCOMPARE(platform.boxes[0].title, QString("Succès"));
        QCOMPARE(platform.boxes[0].text, QString("Note ajoutée."));
        // The check is repeated while the event loop runs, so the window may close a little after
        // the box is recorded.
        QTRY_VERIFY(!grade_window(w));
        // Compared byte for byte, so the order of the keys, the two-space indent and the missing
        // final newline are all part of what is checked.
        QCOMPARE(home.read("user_lea/notes.json"),
                 QByteArray("[\n  {\n    \"date\": \"05/03/2025\",\n    \"value\": 15.5,\n"
                            "    \"scale\": 20,\n    \"subject\": \" Maths \"\n  }\n]"));

        // The date comes from the platform's clock, day first: one day on, 05/03/2025 becomes
        // 06/03/2025.
        platform.clock = platform.clock.addDays(1);
        w.admin_add_note("lea");
        // A grade above its scale and an empty subject are both accepted: 25 out of 20 is stored
        // as 25.0 over 20. A coefficient other than 1 is written, "0,5" becoming 0.5 in a last key
        // "coef".
        fill_and_add(grade_window(w), "", "25", "20", "0,5");
        const json::Array grades = *read_json(home, "user_lea/notes.json").as_array();
        QCOMPARE(grades.size(), std::size_t(2));
        QCOMPARE(*grades[0].as_object()->find("subject"), json::Value(" Maths "));
        QCOMPARE(json::write(grades[1]),
                 std::string("{\n  \"date\": \"06/03/2025\",\n  \"value\": 25.0,\n  \"scale\": 20,\n"
                             "  \"subject\": \"\",\n  \"coef\": 0.5\n}"));
        // Grading neither signs the pupil in nor leaves a trace in the pupil's activity.
        QVERIFY(!w.current_user);
        QVERIFY(!home.exists("user_lea/activity.json"));
    }

    // The rows about input spoil one of the good values 15, 20 and 1. The rows about damaged notes
    // give good input, so that only the file can be the reason for the refusal. The last column is
    // a fragment the error must contain.
    void what_cannot_be_saved_gives_an_error_and_keeps_the_window_as_it_was_data() {
        QTest::addColumn<QByteArray>("notes");  // empty: no notes.json
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QString>("coef");
        QTest::addColumn<QString>("says");
        const QString off_coef = "Veuillez entrer un coefficient entre 0,25 et 10.";
        // The scale has to be written as a whole number: "20.0" is refused although its value is
        // 20.
        QTest::newRow("scale with a fraction") << QByteArray() << "15"
                                               << "20.0"
                                               << "1"
                                               << "« 20.0 »";
        QTest::newRow("empty grade") << QByteArray() << ""
                                     << "20"
                                     << "1"
                                     << "La note est vide";
        QTest::newRow("scale 0") << QByteArray() << "15"
                                 << "0"
                                 << "1"
                                 << "supérieur à zéro";
        QTest::newRow("infinite") << QByteArray() << "inf"
                                  << "20"
                                  << "1"
                                  << "« inf »";
        // Too big for a double, and refused with the text quoted as it was entered.
        QTest::newRow("too large") << QByteArray() << "1e999"
                                   << "20"
                                   << "1"
                                   << "« 1e999 »";
        QTest::newRow("coef 0") << QByteArray() << "15"
                                << "20"
                                << "0" << off_coef;
        // 1,3 lies between 0,25 and 10 but falls between the quarters 1,25 and 1,5. It gets the
        // same message as a coefficient outside the range.
        QTest::newRow("coef off a quarter") << QByteArray() << "15"
                                            << "20"
                                            << "1,3" << off_coef;
        QTest::newRow("coef above 10") << QByteArray("[]") << "15"
                                       << "20"
                                       << "12" << off_coef;
        QTest::newRow("notes not JSON") << QByteArray("[{\"date\": ") << "15"
                                        << "20"
                                        << "1"
                                        << "endommagé";
        QTest::newRow("notes of another shape") << QByteArray(R"({"value": 1})") << "15"
                                                << "20"
                                                << "1"
                                                << "endommagé";
        // The coefficient entered, 2, is valid. It is the 0 already in the file that makes the
        // notes count as damaged, so nothing is appended to them.
        QTest::newRow("notes with a coef of 0") << QByteArray(R"([{"date": "d", "value": 1, "scale": 20,
            "subject": "Maths", "coef": 0}])") << "15"
                                                << "20"
                                                << "2"
                                                << "endommagé";
    }
    void what_cannot_be_saved_gives_an_error_and_keeps_the_window_as_it_was() {
        QFETCH(QByteArray, notes);
        QFETCH(QString, value);
        QFETCH(QString, scale);
        QFETCH(QString, coef);
        QFETCH(QString, says);
        TestHome home;
        home.write("users.json", lea_only);
        home.write("user_lea/config.json", "[]");
        // An empty column must leave the file absent, since an empty notes.json would be a
        // different case.
        if (!notes.isEmpty()) home.write("user_lea/notes.json", notes);
        ScriptedPlatform platform;
        Plumora w(platform);
        w.admin_add_note("lea");
        QWidget* window = grade_window(w);
        fill_and_add(window, "Maths", value, scale, coef);
        QCOMPARE(platform.boxes.size(), 1);
        QCOMPARE(platform.boxes[0].kind, Kind::Error);
        QCOMPARE(platform.boxes[0].title, QString("Erreur"));
        QVERIFY2(platform.boxes[0].text.contains(says), qPrintable(platform.boxes[0].text));
        // A damaged file must keep its bytes. In the rows without a file both sides are empty.
        QCOMPARE(home.read("user_lea/notes.json"), notes);
        // The same window, not a new one opened in its place, so the administrator can correct the
        // entry and try again.
        QCOMPARE(grade_window(w), window);
        QCOMPARE(field(window, "grade.value")->text(), value);
        QCOMPARE(field(window, "grade.scale")->text(), scale);
        QCOMPARE(field(window, "grade.coef")->text(), coef);
        QCOMPARE(field(window, "grade.subject")->text(), QString("Maths"));
    }

    void a_pupil_without_a_folder_or_an_account_gets_no_file() {
        TestHome home;
        home.write("users.json", R"({"lea": {"password_hash": "x"}, "tom": {"password_hash": "y"}})");
        ScriptedPlatform platform;
        Plumora w(platform);
        w.show_admin_panel();
        click_row(w, 0, "grade");  // lea has no user folder
        fill_and_add(grade_window(w), "Maths", "12", "20");
        QCOMPARE(platform.boxes.last().kind, Kind::Error);
        QVERIFY(platform.boxes.last().text.contains("notes.json"));
        // A refused grade must not create the missing folder as a side effect.
        QVERIFY(!home.exists("user_lea"));
        QVERIFY(grade_window(w));

        // With a folder in place for tom, the deleted account is the one reason left for refusing
        // the grade.
        home.write("user_tom/config.json", "[]");
        click_row(w, 1, "grade");
        home.write("users.json", lea_only);  // another window deleted tom
        // Lea's window is still open too; grade_window picks tom's, opened last. The account is
        // looked up in users.json when the grade is added, not only when the window opens.
        fill_and_add(grade_window(w), "Maths", "12", "20");
        QVERIFY(platform.boxes.last().text.startsWith("Le compte « tom » n'existe plus"));
        QVERIFY(!home.exists("user_tom/notes.json"));
    }

    void the_grade_window_keeps_the_default_rounded_look() {
        TestHome home;
        home.write("users.json", lea_only);
        ScriptedPlatform platform;
        Plumora w(platform);
        w.show_admin_panel();
        w.show();
        click_row(w, 0, "grade");
        QWidget* window = grade_window(w);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QColor centre;
        const QColor corner = corner_and_centre(window->findChild<QPushButton*>("grade.add"), &centre);
        QCOMPARE(centre.name(), look::theme_button);
        QVERIFY(corner != centre);  // rounded: the corner shows the window behind
        // A square entry would show its border colour at this pixel.
        const QColor entry_corner = corner_and_centre(field(window, "grade.value"), &centre);
        QCOMPARE(centre.name(), look::theme_entry);
        QVERIFY(entry_corner.name() != look::theme_entry_border);
        // Elsewhere the application's square corners hold.
        QWidget* logout = widget<QPushButton>(w, "admin.logout");
        // QCOMPARE takes its arguments by reference, so the call has already filled centre when
        // the two colours are compared.
        QCOMPARE(corner_and_centre(logout, &centre), centre);
    }

    void the_administrators_sign_out_closes_every_window_opened_from_the_panel() {
        TestHome home;
        home.write("users.json", lea_only);
        ScriptedPlatform platform;
        Plumora w(platform);
        w.show_admin_panel();
        click_row(w, 0, "grade");
        click_row(w, 0, "activity");
        click_row(w, 0, "grade");
        // A second click for the same pupil opens a second window; the first is not reused.
        QCOMPARE(open_windows(w, "grade.window").size(), 2);
        // Signing out then has to cope with a window that is already closed as well as with those
        // still open.
        open_windows(w, "grade.window").first()->close();  // closed by hand before
        QTest::mouseClick(widget<QPushButton>(w, "admin.logout"), Qt::LeftButton);
        QVERIFY(open_windows(w, "grade.window").isEmpty());
        QVERIFY(open_windows(w, "activity.window").isEmpty());
        QVERIFY(w.admin_windows.isEmpty());
        QVERIFY(w.findChild<QLineEdit*>("login.user"));
        QVERIFY(platform.boxes.isEmpty());
    }
};

// Creates the QApplication that the widgets need. The moc file is included below because the
// Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(AdminGradeTest)
#include "admin_grade_test.moc"
