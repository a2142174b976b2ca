// SPDX-License-Identifier: GPL-3.0-or-later
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "../workspace/export_readers.h"
#include "app/plumora.h"
#include "folder_lock.h"
#include "pupil_fixture.h"
#include "scripted_platform.h"
#include "store/json.h"
#include "store/record_fields.h"
#include "test_home.h"
#include "ui/look.h"
#include "widgets.h"

using namespace plumora;

namespace {

// With `notes` as her notes.json.
struct Pupil : SignedInPupil {
    // Each argument becomes one file of her home. Without `notes` she starts with no notes.json at
    // all, which the test of refused grades relies on when it checks that the file still does not
    // exist.
    explicit Pupil(const QByteArray& notes = {}, const QByteArray& settings = {})
        : SignedInPupil({{"settings.json", settings}, {"user_lea/notes.json", notes}}) {}
    // Clicks the dashboard's own button, so the dashboard must be the screen on show when this is
    // called.
    void open_gradebook() {
        QTest::mouseClick(widget<QPushButton>(*w, "dashboard.gradebook"), Qt::LeftButton);
    }
    // Read again from the disk at each call, so it shows what was really saved and not what the
    // window holds in memory. The result of as_array() is dereferenced unchecked: notes.json must
    // exist and hold a list.
    json::Array file() const { return *read_json(home, "user_lea/notes.json").as_array(); }
};

// `value` goes in as bare text, which lets a test write 14, 8.0 or NaN exactly as the file should
// have it. Nothing is escaped, so a subject with a double quote would break the record. The first
// arg() fills %1 and %2 together, and the next two take the lowest markers left, %3 and then %4.
QByteArray grade_json(const char* date, const char* value, int scale, const char* subject) {
    return QString(R"({"date": "%1", "value": %2, "scale": %3, "subject": "%4"})")
        .arg(date, value)
        .arg(scale)
        .arg(subject)
        .toUtf8();
}

// The records must already be JSON text; they are only joined, so no record at all gives "[]".
QByteArray list_of(std::initializer_list<QByteArray> records) {
    QByteArrayList items(records);
    return "[" + items.join(",") + "]";
}

// The column as shown: group headings and rows, top to bottom.
QStringList shown(Plumora& w) {
    QStringList lines;
    // findChildren follows the object tree, which says nothing of where a label stands on the
    // screen; hence the sort below.
    const QList<QLabel*> labels = w.findChildren<QLabel*>();
    QList<QLabel*> ordered;
    for (QLabel* label : labels) {
        const QString name = label->objectName();
        // The ".text" ending keeps a grade's line and leaves out any other label named under the
        // same row.
        if (name.startsWith("gradebook.group.") ||
            (name.startsWith("gradebook.grade.") && name.endsWith(".text")))
            ordered << label;
    }
    // Labels may sit in different parents, where their own y() values cannot be compared, so each
    // position is first brought to window coordinates.
    std::sort(ordered.begin(), ordered.end(), [](QLabel* a, QLabel* b) {
        return a->mapTo(a->window(), QPoint()).y() < b->mapTo(b->window(), QPoint()).y();
    });
    for (QLabel* label : ordered) lines << label->text();
    return lines;
}

// Finds every add window that still exists, visible or not. A closed one counts until it is
// destroyed, which is why tests wait with QTRY_ before expecting fewer.
QList<QDialog*> add_windows(Plumora& w) { return w.findChildren<QDialog*>("gradebook.add_window"); }

// All add windows share one object name, so the new one is recognised by its absence from the list
// taken before the click. Gives nullptr when the click opened nothing.
QDialog* open_add_window(Plumora& w) {
    const QList<QDialog*> before = add_windows(w);
    QTest::mouseClick(widget<QPushButton>(w, "gradebook.add"), Qt::LeftButton);
    for (QDialog* window : add_windows(w))
        if (!before.contains(window)) return window;
    return nullptr;
}

// Date and coefficient are left as they stand, and an empty `subject` keeps the one the window has
// selected. Once a save is accepted the window goes away, so its pointer must not be used after
// that; a refused save leaves it open and usable again.
void fill_and_save(QDialog* window, const QString& value, const QString& scale = "20",
                   const QString& subject = {}) {
    window->findChild<QLineEdit*>("gradebook.add.value")->setText(value);
    window->findChild<QComboBox*>("gradebook.add.scale")->setCurrentText(scale);
    if (!subject.isEmpty()) window->findChild<QComboBox*>("gradebook.add.subject")->setCurrentText(subject);
    QTest::mouseClick(window->findChild<QPushButton*>("gradebook.add.save"), Qt::LeftButton);
}

// On 20 these are 16, 18 and 12. Maths averages (16 + 12) / 2 = 14 and Anglais 18.
const QByteArray example =
    list_of({grade_json("01/03/2025", "8.0", 10, "Maths"), grade_json("02/03/2025", "45.0", 50, "Anglais"),
             grade_json("03/03/2025", "12.0", 20, "Maths")});

}  // namespace

// Each test signs in a pupil of its own and drives the real window by clicks on named widgets.
// Results are then compared in three places: the labels on the screen, the message boxes kept by
// the scripted platform, and notes.json on the disk. A slot ending in _data supplies the rows for
// the test of the same name.
class GradebookTest : public QObject {
    Q_OBJECT

private slots:
    void groups_are_headed_by_their_average_and_every_grade_weighs_the_same() {
        Pupil pupil(example, R"({"language": "English"})");
        Plumora& w = *pupil.w;
        pupil.open_gradebook();
        QCOMPARE(w.size(), QSize(900, 900));  // as the dashboard left it
        // Groups come in the order their subject first appears in the list, so the third grade
        // moves up under the first heading. The headings are translated for display while the
        // stored subjects stay "Maths" and "Anglais".
        QCOMPARE(shown(w), QStringList({"Math  (Moy: 14.0/20)", "01/03/2025 | Note: 8.0/10",
                                        "03/03/2025 | Note: 12.0/20", "English  (Moy: 18.0/20)",
                                        "02/03/2025 | Note: 45.0/50"}));
        QTest::mouseClick(widget<QPushButton>(w, "gradebook.average"), Qt::LeftButton);
        QCOMPARE(pupil.platform.boxes.size(), 1);
        QCOMPARE(pupil.platform.boxes[0].title, QString("Moyenne Générale"));
        // (16 + 18 + 12) / 3 = 15.33. The average of the two group averages would be 16, so this
        // figure tells the two ways of counting apart.
        QCOMPARE(pupil.platform.boxes[0].text, QString("Votre moyenne générale est de : 15.33/20"));
        // The activity is recorded under the French name even when the interface is in English.
        QVERIFY(pupil.home.read("user_lea/activity.json").contains("\"Carnet de Notes\""));
    }

    void odd_grades_are_listed_and_left_out_of_the_averages() {
        // One oddity per grade: "maths" differs from "Maths" only by its case and gets its own
        // group, a scale of 0 cannot be divided by, NaN and -Infinity are not marks, and 25 on 20
        // exceeds its scale but still counts.
        Pupil pupil(list_of({grade_json("a", "12.0", 20, "Maths"), grade_json("b", "12.5", 20, "Maths"),
                             grade_json("c", "14", 20, "maths"), grade_json("d", "10.0", 0, "Maths"),
                             grade_json("e", "NaN", 20, "Arts"), grade_json("f", "-Infinity", 20, "Arts"),
                             grade_json("g", "25.0", 20, "Ancienne matière")}));
        Plumora& w = *pupil.w;
        pupil.open_gradebook();
        // Maths is (12 + 12.5) / 2 = 12.25, shown as 12.2: the exact half goes to the even digit.
        // Arts has no grade that counts, so its average is a dash and not 0.
        QCOMPARE(shown(w), QStringList({"Maths  (Moy: 12.2/20)", "a | Note: 12.0/20", "b | Note: 12.5/20",
                                        "d | Note: 10.0/0 (non comptée)", "maths  (Moy: 14.0/20)",
                                        "c | Note: 14/20", "Arts  (Moy: —/20)",
                                        "e | Note: ?/20 (non comptée)", "f | Note: ?/20 (non comptée)",
                                        "Ancienne matière  (Moy: 25.0/20)", "g | Note: 25.0/20"}));
        QTest::mouseClick(widget<QPushButton>(w, "gradebook.average"), Qt::LeftButton);
        // Four grades count: (12 + 12.5 + 14 + 25) / 4 = 15.875, shown as 15.88.
        QCOMPARE(pupil.platform.boxes[0].text, QString("Votre moyenne générale est de : 15.88/20"));

        // Only such grades: nothing to average.
        w.notes_data = plumora::record::read_list<plumora::Grade>(
            *json::parse(list_of({grade_json("d", "10.0", 0, "Maths")}).toStdString())->as_array());
        // Called directly because only the list in memory was replaced: the screen still shows the
        // earlier grades, and notes.json still holds all seven.
        w.calc_overall_average();
        QCOMPARE(pupil.platform.boxes[1].title, QString("Moyenne"));
        QCOMPARE(pupil.platform.boxes[1].text, QString("Aucune note pour calculer."));
        // The NaN grade can still be deleted.
        w.notes_data = plumora::record::read_list<plumora::Grade>(pupil.file());
        // The rows must be built again from the restored list before one of them is clicked.
        w.show_gradebook();
        // NaN is not equal even to itself, so a deletion that looked for its grade by plain
        // comparison of numbers would never find this one.
        QTest::mouseClick(widget<QPushButton>(w, "gradebook.grade.4.delete"), Qt::LeftButton);
        QCOMPARE(pupil.file().size(), std::size_t(6));
        QVERIFY(!shown(w).contains("e | Note: ?/20 (non comptée)"));
    }

    // 24 tiles is the largest number that needs no line about tiles left out. With 2000, the line
    // counts 2000 - 24 = 1976.
    void a_long_list_offers_the_subjects_of_its_first_tiles_and_keeps_the_others_grades_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("line");
        QTest::newRow("24") << 24 << QString();
        QTest::newRow("2000")
            << 2000 << QString("1976 autres tuiles ne sont pas affichées : ce menu en montre 24 au plus.");
    }

    void a_long_list_offers_the_subjects_of_its_first_tiles_and_keeps_the_others_grades() {
        QFETCH(int, stored);
        QFETCH(QString, line);
        // A grade of the last tile, listed or not.
        const QString last = QString("T%1").arg(stored - 1);
        // The last tile is T23 in the first row, the last one offered, and T1999 in the second,
        // which the box does not offer.
        const QByteArray grade = grade_json("01/03/2025", "12.0", 20, qPrintable(last));
        SignedInPupil pupil(
            {{"user_lea/config.json", tiles_of(stored)}, {"user_lea/notes.json", list_of({grade})}});
        Plumora& w = *pupil.w;
        QTest::mouseClick(widget<QPushButton>(w, "dashboard.gradebook"), Qt::LeftButton);
        QDialog* window = open_add_window(w);
        QVERIFY(window);
        auto* subjects = widget<QComboBox>(*window, "gradebook.add.subject");
        QCOMPARE(subjects->count(), 24);
        QCOMPARE(subjects->itemText(23), QString("T23"));
        QCOMPARE(left_out_line(window, "gradebook.add.left_out"), line);
        // The same sentence is attached to the box itself, so that a screen reader announces it
        // there.
        QCOMPARE(subjects->accessibleDescription(), line);

        // No subject is given, so the grade goes to the first one offered, T0.
        fill_and_save(window, "15");
        QCOMPARE(shown(w), QStringList({last + "  (Moy: 12.0/20)", "01/03/2025 | Note: 12.0/20",
                                        "T0  (Moy: 15.0/20)", "05/03/2025 | Note: 15.0/20"}));
        const json::Array grades = *read_json(pupil.home, "user_lea/notes.json").as_array();
        QCOMPARE(grades.size(), 2u);
        // Saving a new grade must keep the older one whole, even when its subject is not among
        // those offered.
        QCOMPARE(grades[0], *json::parse(grade.toStdString()));
    }

    void without_grades_the_heading_stands_alone() {
        Pupil pupil;
        Plumora& w = *pupil.w;
        pupil.open_gradebook();
        QVERIFY(shown(w).isEmpty());
        QCOMPARE(widget<QPushButton>(w, "gradebook.back")->text(), QString("←"));
        QTest::mouseClick(widget<QPushButton>(w, "gradebook.average"), Qt::LeftButton);
        QCOMPARE(pupil.platform.boxes.size(), 1);
        QCOMPARE(pupil.platform.boxes[0].title, QString("Moyenne"));
        QCOMPARE(pupil.platform.boxes[0].text, QString("Aucune note pour calculer."));
    }

    void the_coloured_sidebar_buttons_answer_the_pointer_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("add") << "gradebook.add";
        QTest::newRow("average") << "gradebook.average";
    }
    void the_coloured_sidebar_buttons_answer_the_pointer() {
        QFETCH(QString, button);
        Pupil pupil;
        pupil.open_gradebook();
        Plumora& w = *pupil.w;
        w.show();
        // The pointer can only enter a window that is really on the screen, hence the wait before
        // any move.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* shown = widget<QPushButton>(w, button.toUtf8().constData());
        // Takes the colour two pixels below the top edge, at mid-width, to read the button's
        // background rather than its text.
        const auto middle = [shown] {
            const QImage image = shown->grab().toImage();
            return image.pixelColor(image.width() / 2, 2);
        };
        const QColor resting = middle();
        QTest::mouseMove(shown);
        QTRY_VERIFY(shown->underMouse());
        QCOMPARE(middle(), QColor(look::theme_button_hover));
        // Without this, a button that always had the hover colour would pass.
        QVERIFY(resting != QColor(look::theme_button_hover));
    }

    void grades_are_added_from_several_windows_and_refused_when_unreadable() {
        Pupil pupil;
        Plumora& w = *pupil.w;
        pupil.open_gradebook();
        QDialog* first = open_add_window(w);
        // Not modal, so that a second window can be opened beside the first.
        QVERIFY(first && !first->isModal());
        QVERIFY(first->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(first->windowTitle(), QString("Ajouter une note"));
        QCOMPARE(first->size(), QSize(350, 450));
        QCOMPARE(first->findChild<QLineEdit*>("gradebook.add.date")->text(), QString("05/03/2025"));
        QCOMPARE(first->findChild<QComboBox*>("gradebook.add.scale")->currentText(), QString("20"));
        auto* scales = first->findChild<QComboBox*>("gradebook.add.scale");
        QStringList offered;
        for (int i = 0; i < scales->count(); ++i) offered << scales->itemText(i);
        QCOMPARE(offered, QStringList({"10", "20", "30", "50", "100"}));

        // The tiles change while the first window is open; each keeps its own list.
        json::Object renamed;
        renamed.set("name", "Physique");
        // Only the list in memory changes; the first window keeps the subjects it was filled with
        // when it opened.
        w.subjects_data = {plumora::Tile::read(renamed)};
        QDialog* second = open_add_window(w);
        QCOMPARE(second->findChild<QComboBox*>("gradebook.add.subject")->itemText(0), QString("Physique"));
        QCOMPARE(first->findChild<QComboBox*>("gradebook.add.subject")->itemText(0), QString("Maths"));

        // Two commas, nothing, and a word: none of them reads as a number.
        for (const char* refused : {"12,5,0", "", "douze"}) {
            fill_and_save(first, refused);
            QCOMPARE(pupil.platform.boxes.last().text, QString("Veuillez entrer une note valide."));
            // Over the always-on-top add window, not under it where no click could reach it.
            QCOMPARE(pupil.platform.boxes.last().parent.data(), static_cast<QWidget*>(first));
            QVERIFY(first->isVisible());
        }
        // She began without a notes.json, so a refusal that saved anything would have created it.
        QVERIFY(!pupil.home.exists("user_lea/notes.json"));
        // Spaces around the mark are dropped and the decimal comma is read as a point, giving 12.5
        // in the file.
        fill_and_save(first, " 12,5 ", "20", "Anglais");
        QTRY_COMPARE(add_windows(w).size(), 1);
        QCOMPARE(
            pupil.home.read("user_lea/notes.json"),
            QByteArray("[\n  {\n    \"date\": \"05/03/2025\",\n    \"value\": 12.5,\n    \"scale\": 20,\n"
                       "    \"subject\": \"Anglais\"\n  }\n]"));
        // The date is free text and a mark may exceed its scale: both are stored as typed.
        second->findChild<QLineEdit*>("gradebook.add.date")->setText("lundi");
        fill_and_save(second, "25", "20");
        QTRY_VERIFY(add_windows(w).isEmpty());
        QCOMPARE(shown(w), QStringList({"Anglais  (Moy: 12.5/20)", "05/03/2025 | Note: 12.5/20",
                                        "Physique  (Moy: 25.0/20)", "lundi | Note: 25.0/20"}));
        QCOMPARE(pupil.file().size(), std::size_t(2));
        // Only the three refusals spoke; the two accepted grades showed no box.
        QCOMPARE(pupil.platform.boxes.size(), 3);
    }

    void coefficients_are_entered_shown_and_weighed() {
        Pupil pupil(list_of({grade_json("04/03/2025", "12.0", 20, "Maths")}));
        Plumora& w = *pupil.w;
        pupil.open_gradebook();
        const QByteArray before = pupil.home.read("user_lea/notes.json");
        QDialog* window = open_add_window(w);
        auto* coef = window->findChild<QLineEdit*>("gradebook.add.coef");
        QCOMPARE(coef->text(), QString("1"));
        // 2,3 is refused although it lies between the bounds; the others are out of range or not
        // numbers.
        for (const char* refused : {"0", "0,2", "10,25", "2,3", "-1", "", "deux"}) {
            coef->setText(refused);
            fill_and_save(window, "8", "10", "Maths");
            QCOMPARE(pupil.platform.boxes.last().title, QString("Erreur"));
            QCOMPARE(pupil.platform.boxes.last().text,
                     QString("Veuillez entrer un coefficient entre 0,25 et 10."));
            QCOMPARE(pupil.platform.boxes.last().parent.data(), static_cast<QWidget*>(window));
            QVERIFY(window->isVisible());
        }
        QCOMPARE(pupil.home.read("user_lea/notes.json"), before);
        coef->setText("2");
        fill_and_save(window, "8", "10", "Maths");
        QDialog* english = open_add_window(w);
        english->findChild<QLineEdit*>("gradebook.add.coef")->setText("0,5");
        fill_and_save(english, "9", "10", "Anglais");
        // (12 + 16 × 2) / 3 for Maths; (12 + 32 + 18 × 0.5) / 3.5 for all.
        QCOMPARE(shown(w), QStringList({"Maths  (Moy: 14.7/20)", "04/03/2025 | Note: 12.0/20",
                                        "05/03/2025 | Note: 8.0/10 (coef. 2)", "Anglais  (Moy: 18.0/20)",
                                        "05/03/2025 | Note: 9.0/10 (coef. 0,5)"}));
        QTest::mouseClick(widget<QPushButton>(w, "gradebook.average"), Qt::LeftButton);
        QCOMPARE(pupil.platform.boxes.last().text, QString("Votre moyenne générale est de : 15.14/20"));
        // "coef" comes last in the record. The 8 and the 2 typed here are stored as 8.0 and 2.0,
        // while the scale stays a whole number.
        QCOMPARE(json::write(pupil.file()[1]),
                 std::string("{\n  \"date\": \"05/03/2025\",\n  \"value\": 8.0,\n  \"scale\": 10,\n"
                             "  \"subject\": \"Maths\",\n  \"coef\": 2.0\n}"));

        // The same mark again at coefficient 1: its row deletes it, not the one
        // of coefficient 2 that comes first in the file.
        fill_and_save(open_add_window(w), "8", "10", "Maths");
        // The number in a row's name is the grade's place in the list, not on the screen: this one
        // is fourth in the file but stands third, under Maths.
        QTest::mouseClick(widget<QPushButton>(w, "gradebook.grade.3.delete"), Qt::LeftButton);
        QCOMPARE(pupil.file().size(), std::size_t(3));
        QCOMPARE(*pupil.file()[1].as_object()->find("coef"), json::Value(2.0));
    }

    // Who never touches "Coef." keeps the very bytes she had before coefficients.
    void without_coefficients_the_file_stays_as_it_was_through_add_delete_and_undo() {
        Pupil pupil;
        Plumora& w = *pupil.w;
        pupil.open_gradebook();
        fill_and_save(open_add_window(w), "12", "20", "Maths");
        fill_and_save(open_add_window(w), "8,5", "10", "Anglais");
        const QByteArray maths =
            "  {\n    \"date\": \"05/03/2025\",\n    \"value\": 12.0,\n    \"scale\": 20,\n"
            "    \"subject\": \"Maths\"\n  }";
        const QByteArray english =
            "  {\n    \"date\": \"05/03/2025\",\n    \"value\": 8.5,\n    \"scale\": 10,\n"
            "    \"subject\": \"Anglais\"\n  }";
        const QByteArray both = "[\n" + maths + ",\n" + english + "\n]";
        QCOMPARE(pupil.home.read("user_lea/notes.json"), both);
        QTest::mouseClick(widget<QPushButton>(w, "gradebook.grade.0.delete"), Qt::LeftButton);
        QCOMPARE(pupil.home.read("user_lea/notes.json"), "[\n" + english + "\n]");
        // The undo must put the grade back in its former first place, since at the end of the list
        // the bytes would differ.
        QTest::mouseClick(widget<QPushButton>(w, "gradebook.undo"), Qt::LeftButton);
        QCOMPARE(pupil.home.read("user_lea/notes.json"), both);
    }

    void two_equal_grades_lose_one_at_a_time() {
        const QByteArray twice = grade_json("01/03/2025", "15.0", 20, "Maths");
        Pupil pupil(list_of({twice, grade_json("02/03/2025", "9.0", 10, "Arts"), twice}));
        Plumora& w = *pupil.w;
        pupil.open_gradebook();
        // Of the list Maths, Arts, Maths, the last is clicked but the first equal one is removed.
        // That leaves Arts first.
        QTest::mouseClick(widget<QPushButton>(w, "gradebook.grade.2.delete"), Qt::LeftButton);
        QCOMPARE(pupil.file(),
                 *json::parse(list_of({grade_json("02/03/2025", "9.0", 10, "Arts"), twice}).toStdString())
                      ->as_array());
        // The first equal one went, so the groups follow the list as it is now.
        QCOMPARE(shown(w), QStringList({"Arts  (Moy: 18.0/20)", "02/03/2025 | Note: 9.0/10",
                                        "Maths  (Moy: 15.0/20)", "01/03/2025 | Note: 15.0/20"}));
        // The list in memory and the file must agree, or the next save would write something else.
        QCOMPARE(plumora::record::write_list(w.notes_data), pupil.file());
    }

    void a_save_from_an_open_window_leaves_the_screen_shown_first() {
        Pupil pupil;
        Plumora& w = *pupil.w;
        pupil.open_gradebook();
        QDialog* window = open_add_window(w);
        w.show_dashboard();
        int left = 0;
        // Set only after the dashboard is shown, since changing screens is what runs the step.
        w.leave_step = [&] { ++left; };  // as a screen with something to stop would set it
        fill_and_save(window, "14");
        // The save brings the gradebook back, so the step of the screen being left must run, once,
        // and then be cleared.
        QCOMPARE(left, 1);
        QVERIFY(!w.leave_step);
        QVERIFY(w.findChild<QPushButton*>("gradebook.average"));
        QCOMPARE(shown(w), QStringList({"Maths  (Moy: 14.0/20)", "05/03/2025 | Note: 14.0/20"}));
    }

    void a_save_that_fails_changes_nothing() {
        Pupil pupil(example);
        Plumora& w = *pupil.w;
        pupil.open_gradebook();
        const json::Array before = plumora::record::write_list(w.notes_data);
        QDialog* window = open_add_window(w);
        // Taken only when the window is open and the list noted. It is destroyed before `pupil`,
        // so the lock is released before her home is cleaned up.
        HeldFolderLock other_copy(pupil.home.data() / "user_lea");
        QVERIFY(other_copy.held());
        fill_and_save(window, "17");
        QCOMPARE(pupil.platform.boxes.size(), 1);
        QCOMPARE(pupil.platform.boxes[0].parent.data(), static_cast<QWidget*>(window));
        // The window stays with what was typed, so that she can try again.
        QVERIFY(window->isVisible());
        QCOMPARE(window->findChild<QLineEdit*>("gradebook.add.value")->text(), QString("17"));
        QTest::mouseClick(widget<QPushButton>(w, "gradebook.grade.0.delete"), Qt::LeftButton);
        QCOMPARE(pupil.platform.boxes.size(), 2);
        QCOMPARE(plumora::record::write_list(w.notes_data), before);
        QCOMPARE(pupil.file(), before);
        // Two headings and three grades: the failed deletion took no row away.
        QCOMPARE(shown(w).size(), 5);
    }

    void signing_out_closes_the_open_windows() {
        Pupil pupil;
        Plumora& w = *pupil.w;
        pupil.open_gradebook();
        open_add_window(w);
        open_add_window(w);
        QCOMPARE(add_windows(w).size(), 2);
        // The sign-out button is on the dashboard, so the gradebook is left first.
        QTest::mouseClick(widget<QPushButton>(w, "gradebook.back"), Qt::LeftButton);
        QTest::mouseClick(widget<QPushButton>(w, "dashboard.logout"), Qt::LeftButton);
        QTRY_VERIFY(add_windows(w).isEmpty());
    }

    void an_export_into_the_data_folder_is_refused_and_replaces_nothing() {
        Pupil pupil(list_of({grade_json("01/03/2025", "8.0", 10, "Maths")}));
        Plumora& w = *pupil.w;
        pupil.home.write("user_tom/notes.json", "[]");
        std::filesystem::create_directory_symlink(pupil.home.data(), pupil.home.path() / "raccourci");
        pupil.open_gradebook();
        // Another pupil's file, her own, one reached through a link whose path does not look like
        // the data folder, and a new name where there is nothing to replace: all must be refused.
        const std::filesystem::path targets[] = {
            pupil.home.data() / "users.json",
            pupil.home.data() / "user_tom" / "notes.json",
            pupil.home.data() / "user_lea" / "notes.json",
            pupil.home.path() / "raccourci" / "settings.json",
            pupil.home.data() / "nouveau.csv",
        };
        for (const std::filesystem::path& target : targets) {
            const bool existed = std::filesystem::exists(target);
            const QByteArray before = existed ? pupil.home.read(target) : QByteArray();
            // Emptied at each turn, so that the single box counted below belongs to this target.
            pupil.platform.boxes.clear();
            // The answer to the file dialog must be queued before the click that opens it.
            pupil.platform.saves.enqueue(QString::fromStdString(target.string()));
            QTest::mouseClick(widget<QPushButton>(w, "gradebook.export"), Qt::LeftButton);
            QCOMPARE(pupil.platform.boxes.size(), 1);
            QCOMPARE(pupil.platform.boxes[0].title, QString("Erreur"));
            QVERIFY(pupil.platform.boxes[0].text.contains("dossier de données de Plumora"));
            // A refusal must neither create the file nor remove it.
            QCOMPARE(std::filesystem::exists(target), existed);
            if (existed) QCOMPARE(pupil.home.read(target), before);
        }
        // Next to the data folder is not inside it.
        pupil.platform.saves.enqueue(
            QString::fromStdString((pupil.home.data().parent_path() / "notes.csv").string()));
        QTest::mouseClick(widget<QPushButton>(w, "gradebook.export"), Qt::LeftButton);
        QCOMPARE(pupil.platform.boxes.last().title, QString("Succès"));
    }

    void the_grades_export_as_csv_in_list_order() {
        Pupil pupil(list_of({grade_json("01/03/2025", "8.0", 10, "Maths"),
                             grade_json("02/03/2025", "12.5", 20, "Histoire, géo"),
                             grade_json("03/03/2025", "7.0", 0, "Maths")}));
        Plumora& w = *pupil.w;
        pupil.open_gradebook();
        const std::filesystem::path target = pupil.home.path() / "notes.csv";
        pupil.platform.saves.enqueue(QString::fromStdString(target.string()));
        QTest::mouseClick(widget<QPushButton>(w, "gradebook.export"), Qt::LeftButton);
        QCOMPARE(pupil.platform.boxes.size(), 1);
        QCOMPARE(pupil.platform.boxes[0].title, QString("Succès"));
        QFile file(QString::fromStdString(target.string()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const export_readers::Table table = export_readers::read_csv(file.readAll().toStdString());
        QVERIFY(table.faults.empty());
        // 8 on 10 becomes 16.00. A scale of 0 leaves the cell empty but keeps the row. The
        // coefficient is written even when it is 1, unlike in notes.json. "Histoire, géo" has to
        // come back as one cell despite its comma, and it stays between the two Maths grades
        // instead of being grouped.
        const std::vector<std::vector<std::string>> expected = {
            {"date", "matière", "note", "sur", "note sur 20", "Coefficient"},
            {"01/03/2025", "Maths", "8.0", "10", "16.00", "1"},
            {"02/03/2025", "Histoire, géo", "12.5", "20", "12.50", "1"},
            {"03/03/2025", "Maths", "7.0", "0", "", "1"},
        };
        QVERIFY(table.records == expected);
    }
};

QTEST_MAIN(GradebookTest)
#include "gradebook_test.moc"
