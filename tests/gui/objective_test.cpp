// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "app/plumora.h"
#include "pupil_fixture.h"
#include "scripted_platform.h"
#include "test_home.h"
#include "widgets.h"

namespace {

// Maths 10/20 and Anglais 45/50 (18), with the ten default tiles.
const QByteArray notes = R"([{"date": "03/03/2025", "value": 10.0, "scale": 20, "subject": "Maths"},
  {"date": "04/03/2025", "value": 45.0, "scale": 50, "subject": "Anglais"}])";

// Builds on the signed-in fixture and moves on to the gradebook at once, because the button that
// opens the objective window is on that screen.
struct Pupil : SignedInPupil {
    Pupil() : SignedInPupil({{"user_lea/notes.json", notes}}) {
        QTest::mouseClick(widget<QPushButton>(*w, "dashboard.gradebook"), Qt::LeftButton);
    }
    // Returns null when the press opened nothing, so callers check it before reaching for fields.
    // With several windows of that name the last one found is taken.
    QWidget* open_objective() {
        QTest::mouseClick(widget<QPushButton>(*w, "gradebook.objective"), Qt::LeftButton);
        const QList<QWidget*> windows = w->findChildren<QWidget*>("objective.window");
        return windows.isEmpty() ? nullptr : windows.last();
    }
};

// Picks the menu entries and types the target key by key, as a pupil does.
QString answer_for(QWidget* window, const QString& subject, const QString& target, const QString& scale) {
    window->findChild<QComboBox*>("objective.subject")->setCurrentText(subject);
    // The scale belongs to the next test, not to the target, which stays out of 20: with "20" and
    // "50" the aim is 20/20 and the test is marked out of 50.
    window->findChild<QComboBox*>("objective.scale")->setCurrentText(scale);
    auto* field = window->findChild<QLineEdit*>("objective.target");
    // Key clicks add to what the field holds, so without this the target of the previous call
    // would stay in front of the new one.
    field->clear();
    QTest::keyClicks(field, target);
    // No button is pressed before reading: the label must already have followed the last key
    // typed.
    return window->findChild<QLabel*>("objective.answer")->text();
}

// Fills the simulated grade's fields and presses the add button. The coefficient is left as it
// stands, so a test that wants another one sets it before calling.
void simulate(QWidget* window, const QString& value, const QString& scale, const QString& subject) {
    window->findChild<QLineEdit*>("objective.simulated.value")->setText(value);
    window->findChild<QComboBox*>("objective.simulated.scale")->setCurrentText(scale);
    window->findChild<QComboBox*>("objective.simulated.subject")->setCurrentText(subject);
    QTest::mouseClick(window->findChild<QPushButton*>("objective.simulated.add"), Qt::LeftButton);
}

// The whole summary as one string, with a line break between averages, so a comparison also
// catches a missing, extra or misplaced line.
QString changes(QWidget* window) { return window->findChild<QLabel*>("objective.simulated.changes")->text(); }

}  // namespace

// Each test builds its own pupil, so grades, simulated rows and recorded boxes start afresh. The
// answers are compared as full French sentences, which pins the decimal comma and the rounding
// along with the arithmetic.
class ObjectiveTest : public QObject {
    Q_OBJECT

private slots:
    void answers_as_the_fields_change() {
        Pupil pupil;
        QWidget* window = pupil.open_objective();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QString("Objectif de moyenne"));
        auto* subjects = window->findChild<QComboBox*>("objective.subject");
        // The general average comes first and the subjects follow; the cases below pick entries by
        // these exact texts.
        QCOMPARE(subjects->itemText(0), QString("Moyenne générale"));
        QCOMPARE(subjects->itemText(1), QString("Maths"));
        QCOMPARE(subjects->itemText(2), QString("Anglais"));
        QCOMPARE(window->findChild<QComboBox*>("objective.scale")->currentText(), QString("20"));

        // In Maths the one grade is 10, so (10 + x) / 2 = 12 gives 14, a zero still leaves 5, and
        // a full mark reaches 15 at most. Two full marks give (10 + 20 + 20) / 3 = 16.67, enough
        // for 16. For a target of 20 no number of tests is named, since the 10 keeps the average
        // below it.
        const struct {
            const char* subject;
            const char* target;
            const char* scale;
            QString answer;
        } cases[] = {
            {"Maths", "12", "20",
             "Il vous faut au moins 14,0/20 au prochain contrôle pour atteindre 12/20 en Maths."},
            {"Maths", "4", "20", "Objectif déjà atteint : même 0/20 vous laisserait à 5,0/20."},
            {"Maths", "16", "20",
             "Objectif hors d'atteinte au prochain contrôle : même 20/20 ne donnerait que 15,0/20. "
             "Il faudrait 2 contrôles à 20/20 d'affilée pour l'atteindre."},
            {"Maths", "20", "50",
             "Objectif hors d'atteinte au prochain contrôle : même 50/50 ne donnerait que 15,0/20."},
            // (10 + 18 + x) / 3 reaches 12.5 from x = 9.5, 4.75 on 10: up to 4.8.
            {"Moyenne générale", "12,5", "10",
             "Il vous faut au moins 4,8/10 au prochain contrôle pour atteindre 12,5/20 en moyenne générale."},
            {"Moyenne générale", "1", "10", "Objectif déjà atteint : même 0/10 vous laisserait à 9,33/20."},
            {"Histoire", "12", "20",
             "Pas encore de note comptée en Histoire : le prochain contrôle fera votre moyenne. "
             "Il vous faut au moins 12,0/20 au prochain contrôle pour atteindre 12/20 en Histoire."},
            {"Maths", "douze", "20", "Entrez votre objectif sur 20, par exemple 12 ou 12,5."},
        };
        // One window serves all the cases, so an answer left over from the case before would show
        // up as a mismatch.
        for (const auto& c : cases) QCOMPARE(answer_for(window, c.subject, c.target, c.scale), c.answer);

        // A grade deleted from the gradebook meanwhile changes the answer at once.
        answer_for(window, "Moyenne générale", "12", "20");
        QTest::mouseClick(widget<QPushButton>(*pupil.w, "gradebook.grade.0.delete"), Qt::LeftButton);
        // Deleting the 10 leaves the 18 alone: (18 + x) / 2 = 12 gives 6. No field of the window
        // was touched since the deletion, so the label had to follow the gradebook by itself.
        QCOMPARE(window->findChild<QLabel*>("objective.answer")->text(),
                 QString("Il vous faut au moins 6,0/20 au prochain contrôle pour atteindre 12/20 en moyenne "
                         "générale."));
    }

    // Two separate coefficient fields are covered: the one of the next test, whose errors appear
    // in the answer label, and the one of a simulated grade, whose errors come in a box.
    void the_next_test_and_simulated_grades_take_a_coefficient() {
        Pupil pupil;
        QWidget* window = pupil.open_objective();
        auto* coef = window->findChild<QLineEdit*>("objective.coef");
        QCOMPARE(coef->text(), QString("1"));
        const struct {
            const char* coef;
            QString answer;
        } cases[] = {
            // (10 + 13 × 2) / 3 = 12
            {"2",
             "Il vous faut au moins 13,0/20 au prochain contrôle (coef. 2) pour atteindre 12/20 en Maths."},
            // (10 + 16 × 0.5) / 1.5 = 12
            {"0,5",
             "Il vous faut au moins 16,0/20 au prochain contrôle (coef. 0,5) pour atteindre 12/20 en Maths."},
            {"1", "Il vous faut au moins 14,0/20 au prochain contrôle pour atteindre 12/20 en Maths."},
            {"0", "Veuillez entrer un coefficient entre 0,25 et 10."},
            {"deux", "Veuillez entrer un coefficient entre 0,25 et 10."},
        };
        // The coefficient is typed before the target, so the answer read back takes both into
        // account. A coefficient of 1 is left out of the sentence, while 2 and 0,5 are named in
        // it.
        for (const auto& c : cases) {
            coef->clear();
            QTest::keyClicks(coef, c.coef);
            QCOMPARE(answer_for(window, "Maths", "12", "20"), c.answer);
        }

        auto* simulated_coef = window->findChild<QLineEdit*>("objective.simulated.coef");
        QCOMPARE(simulated_coef->text(), QString("1"));
        // Just above the upper limit of 10: the grade must be refused whole, with a box and no row
        // added.
        simulated_coef->setText("10,5");
        simulate(window, "8", "10", "Maths");
        // Exactly one box: the bad coefficients typed above were answered in the label and opened
        // none.
        QCOMPARE(pupil.platform.boxes.size(), 1);
        QCOMPARE(pupil.platform.boxes[0].text, QString("Veuillez entrer un coefficient entre 0,25 et 10."));
        QVERIFY(window->findChildren<QWidget*>("objective.simulated.row").isEmpty());
        simulated_coef->setText("2");
        // The next test's field still holds "deux" here, which must not prevent a simulated grade
        // from being counted. 8/10 counts as 16/20, with the weight 2.
        simulate(window, "8", "10", "Maths");
        // (10 + 16 × 2) / 3 and (10 + 18 + 32) / 4
        QCOMPARE(changes(window),
                 QString("Maths : 10,0/20 → 14,0/20\nMoyenne générale : 14,00/20 → 15,00/20"));
        QWidget* row = window->findChild<QWidget*>("objective.simulated.row");
        QVERIFY(row->findChild<QLabel*>()->text().startsWith("8/10 (coef. 2) en "));
    }

    void simulated_grades_change_two_averages_and_are_never_written() {
        Pupil pupil;
        // The bytes are kept before the window opens, so that the later comparisons catch even a
        // rewrite with the same grades in another layout.
        const QByteArray stored = pupil.home.read("user_lea/notes.json");
        QWidget* window = pupil.open_objective();
        QCOMPARE(changes(window),
                 QString("Ajoutez une note simulée pour voir ce qu'elle change à vos moyennes."));

        // Maths becomes (10 + 5) / 2 = 7.5 and the general average (10 + 18 + 5) / 3 = 11. Anglais
        // has no line, as its average does not move.
        simulate(window, "5", "20", "Maths");
        QCOMPARE(changes(window),
                 QString("Maths : 10,0/20 → 7,5/20\nMoyenne générale : 14,00/20 → 11,00/20"));
        // 8,5/10 is 17/20, and the general average becomes (10 + 18 + 5 + 17) / 4 = 12.5. Histoire
        // had no grade, so a dash stands for its average before.
        simulate(window, "8,5", "10", "Histoire");
        QCOMPARE(changes(window), QString("Maths : 10,0/20 → 7,5/20\nHistoire : — → 17,0/20\n"
                                          "Moyenne générale : 14,00/20 → 12,50/20"));
        // The grades in memory must stay at the two stored ones, otherwise a later save could
        // write the simulated ones too.
        QCOMPARE(pupil.w->notes_data.size(), std::size_t(2));
        const QList<QWidget*> rows = window->findChildren<QWidget*>("objective.simulated.row");
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[1]->findChild<QLabel*>()->text(), QString("8,5/10 en Histoire"));
        QCOMPARE(rows[0]->findChild<QLabel*>()->text(), QString("5/20 en Maths"));

        simulate(window, "beaucoup", "20", "Maths");
        QCOMPARE(pupil.platform.boxes.size(), 1);
        QCOMPARE(pupil.platform.boxes[0].title, QString("Erreur"));
        QCOMPARE(pupil.platform.boxes[0].text, QString("Veuillez entrer une note valide."));
        // The box belongs to the objective window, not to the main window behind it.
        QCOMPARE(pupil.platform.boxes[0].parent.data(), window);

        // Taking the first one back leaves the second.
        QTest::mouseClick(window->findChildren<QPushButton*>("objective.simulated.remove").first(),
                          Qt::LeftButton);
        // Without the 5 the Maths line goes, and the general average is (10 + 18 + 17) / 3 = 15.
        QCOMPARE(changes(window), QString("Histoire : — → 17,0/20\nMoyenne générale : 14,00/20 → 15,00/20"));
        QCOMPARE(pupil.home.read("user_lea/notes.json"), stored);

        // Pressing again brings the same window forward; closing it forgets them.
        QCOMPARE(pupil.open_objective(), window);
        // A QPointer turns null once its widget is destroyed, so it can be tested after the close
        // where a plain pointer would dangle.
        QPointer<QWidget> closed = window;
        window->close();
        // The deletion may wait for the event loop, so the check is retried while events are
        // processed.
        QTRY_VERIFY(!closed);
        QWidget* again = pupil.open_objective();
        QVERIFY(again->findChildren<QWidget*>("objective.simulated.row").isEmpty());
        QCOMPARE(pupil.home.read("user_lea/notes.json"), stored);
    }

    // Tab visits what acts, each named and in sight; the list of simulated
    // grades only once it holds some, and then with its frame.
    void tab_goes_through_the_controls_that_act() {
        Pupil pupil;
        QWidget* window = pupil.open_objective();
        window->activateWindow();
        // Keyboard focus exists only in an active window; without this wait the walk could start
        // with no focused widget.
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Walks from the focused widget until the first name comes round again, and returns the
        // names in order. A walk that goes wrong ends with a note in brackets, which makes the
        // comparison fail and says why. The limit of 20 presses stops a walk that never returns to
        // its start.
        const auto tab_round = [&] {
            QStringList stops;
            for (int presses = 0; presses < 20; ++presses) {
                QWidget* focused = QApplication::focusWidget();
                if (!focused) return stops << "(nothing)";
                if (!stops.isEmpty() && focused->objectName() == stops.first()) return stops;
                stops << focused->objectName();
                if (focused->accessibleName().isEmpty() || !focused->isVisible() ||
                    focused->focusPolicy() == Qt::NoFocus)
                    return stops << "(unnamed or unseen)";
                QTest::keyClick(focused, Qt::Key_Tab);
            }
            return stops << "(no way round)";
        };
        // The order starts at the target, so this also checks that the window opens with the focus
        // there. The subject menu is the last stop before the round closes.
        const QStringList controls{"objective.target",
                                   "objective.scale",
                                   "objective.coef",
                                   "objective.simulated.value",
                                   "objective.simulated.scale",
                                   "objective.simulated.coef",
                                   "objective.simulated.subject",
                                   "objective.simulated.add",
                                   "objective.subject"};
        QCOMPARE(tab_round(), controls);

        simulate(window, "12", "20", "Maths");
        QCoreApplication::processEvents();  // the new row is shown
        // The walk begins wherever the focus is, and adding a grade may have moved it, so it is
        // put back on the first expected stop.
        window->findChild<QLineEdit*>("objective.target")->setFocus();
        QStringList with_rows = controls;
        // Index 8 lies between the add button and the subject menu. With a single simulated grade
        // there is one remove button to visit, right after the list.
        with_rows.insert(8, "objective.simulated.list");
        with_rows.insert(9, "objective.simulated.remove");
        const QStringList seen = tab_round();
        // The names are joined into the failure message, so a wrong order can be read at a glance.
        QVERIFY2(seen == with_rows, qPrintable(seen.join(", ")));
        auto* list = window->findChild<QWidget*>("objective.simulated.list");
        QCOMPARE(list->accessibleName(), QString("Notes simulées"));
    }
};

QTEST_MAIN(ObjectiveTest)
#include "objective_test.moc"
