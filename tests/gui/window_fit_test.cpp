// SPDX-License-Identifier: GPL-3.0-or-later
// On a school laptop (1366×768) every window fits, frame included: a screen
// larger than the desktop's area takes what fits and its content scrolls, with
// the sidebar and the undo bar in sight; a maximised window stays maximised.
#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "app/plumora.h"
#include "pupil_fixture.h"
#include "scripted_platform.h"
#include "test_home.h"
#include "ui/window_fit.h"
#include "widgets.h"

using namespace plumora;

namespace {

const QRect laptop(0, 0, 1366, 768);

// Wholly inside the window's own rectangle, and shown.
bool in_sight(QWidget* part) {
    const QRect in_window(part->mapTo(part->window(), QPoint()), part->size());
    return part->isVisible() && part->window()->rect().contains(in_window);
}

QSize frame_of(const QWidget& window) { return window.frameGeometry().size() - window.geometry().size(); }

// The window on screen at the laptop's size, as a test has to: the
// offscreen desktop is another size, the Platform says which area to fit.
struct LaptopPupil : SignedInPupil {
    explicit LaptopPupil(std::initializer_list<std::pair<const char*, QByteArray>> files = {})
        : SignedInPupil(files) {
        platform.screen_area = laptop;
        w->show();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(w.get())); }();
        w->show_dashboard();  // the first one was fitted before the test set the area
        QCoreApplication::processEvents();
    }
};

}  // namespace

class WindowFitTest : public QObject {
    Q_OBJECT

private slots:
    void the_fitting_rule_data() {
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("fitted");
        const QMargins titled(1, 29, 1, 1);
        QTest::newRow("dashboard on 1366x768") << QSize(900, 900) << titled << laptop << QSize(900, 738);
        QTest::newRow("sign-in fits as it is") << QSize(450, 600) << titled << laptop << QSize(450, 600);
        QTest::newRow("panel: 750 + frame > 768") << QSize(750, 750) << titled << laptop << QSize(750, 738);
        QTest::newRow("under a top panel")
            << QSize(900, 700) << titled << QRect(0, 32, 1366, 736) << QSize(900, 700);
        QTest::newRow("2560x1600 at scale 2, a bottom panel")
            << QSize(900, 900) << titled << QRect(0, 0, 1280, 776) << QSize(900, 746);
        QTest::newRow("too narrow too")
            << QSize(900, 900) << titled << QRect(0, 0, 800, 600) << QSize(798, 570);
        QTest::newRow("never nothing") << QSize(900, 900) << titled << QRect(0, 0, 10, 10) << QSize(8, 1);
    }
    void the_fitting_rule() {
        QFETCH(QSize, wanted);
        QFETCH(QMargins, frame);
        QFETCH(QRect, available);
        QFETCH(QSize, fitted);
        QCOMPARE(look::fitted_size(wanted, frame, available), fitted);
    }

    void a_window_is_moved_back_inside_as_little_as_it_can() {
        // At y 20 the fitted dashboard's frame would end below the screen.
        QCOMPARE(look::placed_inside(QRect(300, 20, 902, 768), laptop), QPoint(300, 0));
        QCOMPARE(look::placed_inside(QRect(1000, 100, 902, 600), laptop), QPoint(464, 100));
        QCOMPARE(look::placed_inside(QRect(-50, -10, 400, 300), QRect(0, 32, 1366, 736)), QPoint(0, 32));
        // Larger than the area: its title bar at the top-left corner.
        QCOMPARE(look::placed_inside(QRect(200, 200, 2000, 2000), laptop), QPoint(0, 0));
    }

    void the_dashboard_fits_with_its_sidebar_in_sight() {
        LaptopPupil pupil;
        Plumora& w = *pupil.w;
        QCOMPARE(w.size(), QSize(900, laptop.height() - frame_of(w).height()));
        QVERIFY(in_sight(widget<QPushButton>(w, "dashboard.logout")));
        QVERIFY(in_sight(widget<QPushButton>(w, "dashboard.settings")));
        // A screen that grows from where the window stands stays inside.
        w.move(200, 300);
        w.show_agenda();
        w.show_dashboard();
        QTRY_VERIFY(laptop.contains(w.frameGeometry()));
    }

    void in_the_gradebook_the_undo_bar_stays_in_sight() {
        QByteArray grades = "[";
        for (int i = 0; i < 40; ++i)
            grades += QString(R"(%1{"date": "01/03/2025", "value": %2, "scale": 20, "subject": "Maths"})")
                          .arg(i ? ", " : "")
                          .arg(i % 20)
                          .toUtf8();
        LaptopPupil pupil({{"user_lea/notes.json", grades + "]"}});
        Plumora& w = *pupil.w;
        QTest::mouseClick(widget<QPushButton>(w, "dashboard.gradebook"), Qt::LeftButton);
        QTest::mouseClick(widget<QPushButton>(w, "gradebook.grade.0.delete"), Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(in_sight(widget<QWidget>(w, "gradebook.undo_bar")));
        QVERIFY(in_sight(widget<QPushButton>(w, "gradebook.undo")));
        auto* list = widget<QScrollArea>(w, "gradebook.list");
        QVERIFY(list->verticalScrollBar()->maximum() > 0);  // the grades scroll above it
    }

    void a_maximised_window_stays_maximised_from_screen_to_screen() {
        LaptopPupil pupil;
        Plumora& w = *pupil.w;
        w.showMaximized();
        QTRY_VERIFY(w.isMaximized());
        for (const char* tool : {"dashboard.agenda", "agenda.back", "dashboard.chat"}) {
            QTest::mouseClick(widget<QPushButton>(w, tool), Qt::LeftButton);
            QCoreApplication::processEvents();
            QVERIFY2(w.isMaximized(), tool);
        }
        // The sign-in screen has a fixed size: the window comes back to normal for it.
        w.logout();
        QTRY_VERIFY(!w.isMaximized());
        QCOMPARE(w.size(), QSize(450, 600));
    }

    void secondary_windows_fit_too() {
        LaptopPupil pupil;
        Plumora& w = *pupil.w;
        pupil.platform.screen_area = QRect(0, 0, 1024, 520);
        QTest::mouseClick(widget<QPushButton>(w, "dashboard.gradebook"), Qt::LeftButton);
        QTest::mouseClick(widget<QPushButton>(w, "gradebook.objective"), Qt::LeftButton);
        QTest::mouseClick(widget<QPushButton>(w, "gradebook.add"), Qt::LeftButton);
        for (const char* name : {"objective.window", "gradebook.add_window"}) {
            QWidget* window = widget<QWidget>(w, name);
            QTRY_VERIFY(window->isVisible());
            const QSize outer = window->size() + frame_of(w);
            QVERIFY2(outer.height() <= 520 && outer.width() <= 1024, name);
            QVERIFY2(QRect(0, 0, 1024, 520).contains(QRect(window->pos(), outer)), name);
        }
    }
};

QTEST_MAIN(WindowFitTest)
#include "window_fit_test.moc"
