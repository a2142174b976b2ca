// SPDX-License-Identifier: GPL-3.0-or-later
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTest>

#include "app/plumora.h"
#include "pupil_fixture.h"
#include "scripted_platform.h"
#include "test_home.h"
#include "widgets.h"

namespace {

// With `notes` as her notes.json and the ten default tiles ("Maths" is green).
struct Pupil : SignedInPupil {
    // An empty `notes` leaves notes.json unwritten, because the base skips empty contents. The
    // base has signed her in by the time this body runs, so the dashboard button is there to
    // click.
    explicit Pupil(const QByteArray& notes = {}) : SignedInPupil({{"user_lea/notes.json", notes}}) {
        QTest::mouseClick(widget<QPushButton>(*w, "dashboard.gradebook"), Qt::LeftButton);
    }
    // Finds the window by object name among the main window's children; null when the click opened
    // none.
    QWidget* open_chart() {
        QTest::mouseClick(widget<QPushButton>(*w, "gradebook.progress"), Qt::LeftButton);
        return w->findChild<QWidget*>("progress.window");
    }
};

// What a test compares of one series. The expected lists fill it by position, so the order of the
// members matters.
struct Line {
    QString name;
    QString color;
    bool dashed;
    int points;
    bool operator==(const Line&) const = default;
};

// Keeps the chart's own order of series, so comparing whole lists also checks that order. Empty
// when the window holds no chart.
QList<Line> lines(QWidget* window) {
    QList<Line> found;
    auto* view = window->findChild<QChartView*>("progress.chart");
    if (!view) return found;
    for (QAbstractSeries* series : view->chart()->series()) {
        auto* line = qobject_cast<QLineSeries*>(series);
        // QColor::name() gives "#rrggbb" in lower case, so expected colours must be written that
        // way.
        found.append({line->name(), line->pen().color().name(), line->pen().style() == Qt::DashLine,
                      static_cast<int>(line->count())});
    }
    return found;
}

// The label is expected in every state, even when no grade is left out.
QString left_out(QWidget* window) { return window->findChild<QLabel*>("progress.left_out")->text(); }

// Four grades can be drawn and three cannot: 31 February does not exist, one scale is 0 and one
// value is NaN. The latest valid grade comes first, so file order and date order differ.
const QByteArray grades = R"([
    {"date": "10/03/2025", "value": 8.0, "scale": 10, "subject": "Maths"},
    {"date": "05/03/2025", "value": 15.0, "scale": 20, "subject": "Ancienne matière"},
    {"date": "03/03/2025", "value": 12.0, "scale": 20, "subject": "Maths"},
    {"date": "04/03/2025", "value": 9.0, "scale": 20, "subject": "Plumie"},
    {"date": "31/02/2025", "value": 12.0, "scale": 20, "subject": "Maths"},
    {"date": "06/03/2025", "value": 12.0, "scale": 0, "subject": "Maths"},
    {"date": "07/03/2025", "value": NaN, "scale": 20, "subject": "Français"}])";

}  // namespace

// Each test builds its own Pupil, with its own home folder and window, so none depends on what
// another left behind.
class ProgressChartTest : public QObject {
    Q_OBJECT

private slots:
    void one_line_per_subject_in_its_tiles_colour_and_the_running_average_dashed() {
        Pupil pupil(grades);
        QWidget* window = pupil.open_chart();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QString("Évolution de mes notes"));
        QCOMPARE(window->size(), QSize(800, 500));
        QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Maths keeps two of its four grades, and Français, whose only grade is NaN, gets no line
        // at all. Subjects do not follow the dates: Plumie's grade is a day older than that of
        // Ancienne matière.
        QCOMPARE(lines(window), QList<Line>({{"Maths", "#008a00", false, 2},
                                             {"Ancienne matière", "#9e9e9e", false, 1},
                                             {"Plumie", "#9e9e9e", false, 1},
                                             {"Moyenne générale", "#dce4ee", true, 4}}));
        // The average after each grade by day: 12, 10.5, 12, 13 (after the 16 of the 10th).
        auto* view = window->findChild<QChartView*>("progress.chart");
        auto* overall = qobject_cast<QLineSeries*>(view->chart()->series().last());
        QList<double> figures;
        for (const QPointF& point : overall->points()) figures << point.y();
        // On 20, by day: 12, 9, 15, then 8/10 as 16. So 12, 21/2, 36/3 and 52/4. Taken in file
        // order the figures would start at 16, and only the last would still be 13.
        QCOMPARE(figures, QList<double>({12, 10.5, 12, 13}));
        QCOMPARE(
            left_out(window),
            QString("3 notes non affichées : date illisible, barème de 0 ou moins, ou valeur non finie."));
        QVERIFY(!window->findChild<QLabel*>("progress.empty")->isVisibleTo(window));
        // Pressing again brings the same window forward.
        QCOMPARE(pupil.open_chart(), window);
        // findChild returns a single match, so the comparison above could pass with a second
        // window open; the count rules that out.
        QCOMPARE(pupil.w->findChildren<QWidget*>("progress.window").size(), 1);
    }

    void a_grade_added_or_deleted_while_open_shows_at_once_and_sign_out_closes_it() {
        Pupil pupil(R"([{"date": "03/03/2025", "value": 12.0, "scale": 20, "subject": "Maths"}])");
        // A QPointer turns null when its window is destroyed, which the last check relies on.
        QPointer<QWidget> window = pupil.open_chart();
        QCOMPARE(lines(window).size(), 2);
        QCOMPARE(left_out(window), QString("Toutes les notes sont affichées."));

        QTest::mouseClick(widget<QPushButton>(*pupil.w, "gradebook.add"), Qt::LeftButton);
        auto* add = pupil.w->findChild<QDialog*>("gradebook.add_window");
        add->findChild<QLineEdit*>("gradebook.add.date")->setText("04/03/2025");
        add->findChild<QLineEdit*>("gradebook.add.value")->setText("16");
        add->findChild<QComboBox*>("gradebook.add.subject")->setCurrentText("Français");
        QTest::mouseClick(add->findChild<QPushButton*>("gradebook.add.save"), Qt::LeftButton);
        // The chart was not reopened: the same window must have taken in the new grade.
        QCOMPARE(lines(window), QList<Line>({{"Maths", "#008a00", false, 1},
                                             {"Français", "#a20021", false, 1},
                                             {"Moyenne générale", "#dce4ee", true, 2}}));

        // Row 0 is the Maths grade. With its only grade gone, the subject's line must disappear,
        // not stay with no points.
        QTest::mouseClick(widget<QPushButton>(*pupil.w, "gradebook.grade.0.delete"), Qt::LeftButton);
        QCOMPARE(lines(window),
                 QList<Line>({{"Français", "#a20021", false, 1}, {"Moyenne générale", "#dce4ee", true, 1}}));

        pupil.w->logout();
        // Retries while running the event loop, so a deferred deletion has time to happen.
        QTRY_VERIFY(!window);
    }

    void without_a_grade_to_draw_it_says_so() {
        Pupil pupil(R"([{"date": "hier", "value": 12.0, "scale": 20, "subject": "Maths"}])");
        QWidget* window = pupil.open_chart();
        // isVisibleTo asks whether the label would show if `window` did, so the answer does not
        // depend on the window itself being on screen.
        QVERIFY(window->findChild<QLabel*>("progress.empty")->isVisibleTo(window));
        QCOMPARE(window->findChild<QLabel*>("progress.empty")->text(), QString("Aucune note à afficher."));
        QVERIFY(!window->findChild<QChartView*>("progress.chart")->isVisibleTo(window));
        QVERIFY(!window->findChild<QPushButton*>("progress.save")->isEnabled());
        QCOMPARE(left_out(window),
                 QString("1 note non affichée : date illisible, barème de 0 ou moins, ou valeur non finie."));
    }

    void the_picture_is_saved_where_chosen_but_never_inside_the_data_folder() {
        Pupil pupil(grades);
        QWidget* window = pupil.open_chart();
        auto* save = window->findChild<QPushButton*>("progress.save");
        const QString inside =
            QString::fromStdString((pupil.home.data() / "user_lea" / "notes.png").string());
        const QString outside = QString::fromStdString((pupil.home.path() / "notes.png").string());
        // Each click on save takes the next queued path: first the one inside, then the one
        // outside. The third finds none left, which counts as cancelling.
        pupil.platform.saves.enqueue(inside);
        pupil.platform.saves.enqueue(outside);
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(pupil.platform.boxes.size(), 1);
        QCOMPARE(pupil.platform.boxes[0].title, QString("Erreur"));
        QVERIFY(pupil.platform.boxes[0].text.contains("dossier de données"));
        QVERIFY(!QFile::exists(inside));

        QTest::mouseClick(save, Qt::LeftButton);
        // Boxes pile up over the test, so the second click's message is at index 1.
        QCOMPARE(pupil.platform.boxes.size(), 2);
        QCOMPARE(pupil.platform.boxes[1].title, QString("Succès"));
        QFile picture(outside);
        QVERIFY(picture.open(QIODevice::ReadOnly));
        // The eight bytes that open every PNG file, so a real picture was written and not just an
        // empty file.
        QCOMPARE(picture.read(8), QByteArray("\x89PNG\r\n\x1a\n"));
        // Cancelling writes nothing and shows nothing.
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(pupil.platform.boxes.size(), 2);
    }
};

QTEST_MAIN(ProgressChartTest)
#include "progress_chart_test.moc"
