// SPDX-License-Identifier: GPL-3.0-or-later
// A 2560×1600 screen at scale factor 2, as the toolkit's own platform reports
// it to the program: 1280×800 of the toolkit's pixels, in which the 900×900
// dashboard cannot stand. The windows take what fits.
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "app/plumora.h"
#include "pupil_fixture.h"
#include "test_home.h"
#include "ui/qt_platform.h"
#include "widgets.h"

// Runs the real Qt platform on a simulated high-density screen and checks that the windows stay
// inside it. main writes the screen's description and sets the environment, then creates the
// application, which reads both at start. The tests then compare window frames with the available
// area, all in the toolkit's scaled pixels.
class ScaledScreenTest : public QObject {
    Q_OBJECT

private slots:
    void the_platform_gives_the_area_in_the_toolkits_pixels() {
        QWidget window;
        // The configured size divided by the scale factor: 2560 / 2 = 1280 and 1600 / 2 = 800.
        QCOMPARE(QtPlatform().available_area(window), QRect(0, 0, 1280, 800));
    }

    void the_dashboard_and_its_windows_fit_the_scaled_screen() {
        TestHome home;
        home.write("users.json", one_pupil("lea", "pw", true));
        QtPlatform platform;
        Plumora w(platform);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        sign_in(w, "lea", "pw");
        QCoreApplication::processEvents();
        const QRect area = w.screen()->availableGeometry();
        // The frame counts the title bar and borders too, so the content must be smaller than the
        // area. The message gives size and position on failure.
        QVERIFY2(area.contains(w.frameGeometry()), qPrintable(QString("%1x%2 at %3,%4")
                                                                  .arg(w.frameGeometry().width())
                                                                  .arg(w.frameGeometry().height())
                                                                  .arg(w.frameGeometry().x())
                                                                  .arg(w.frameGeometry().y())));
        // Only the height has to shrink: 900 fits in a width of 1280 but not in a height of 800.
        QCOMPARE(w.width(), 900);
        auto* sign_out = widget<QPushButton>(w, "dashboard.logout");
        // The button's corner is mapped into the window's coordinates, to show that the shorter
        // window does not cut it off.
        QVERIFY(w.rect().contains(QRect(sign_out->mapTo(&w, QPoint()), sign_out->size())));

        QTest::mouseClick(widget<QPushButton>(w, "dashboard.settings"), Qt::LeftButton);
        QWidget* settings = widget<QWidget>(w, "settings.window");
        QTRY_VERIFY(settings->isVisible());
        QVERIFY(area.contains(settings->frameGeometry()));
    }
};

int main(int argc, char** argv) {
    // Set before the application starts, as a desktop session sets them.
    QTemporaryDir folder;
    // The file's dpr stays at 1, so the factor of 2 comes from QT_SCALE_FACTOR alone.
    const QString config = folder.filePath("screens.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 2560, "height": 1600,
                       "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0)
        return 1;
    // Flushes the description to disk before the platform plugin reads it.
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    ScaledScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "scaled_screen_test.moc"
