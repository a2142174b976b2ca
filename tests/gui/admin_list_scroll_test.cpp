// SPDX-License-Identifier: GPL-3.0-or-later
// The panel at a school's size: 2,000 accounts gone through with the wheel
// and the keys to the last row and back, the view never pulled back to where
// the keyboard was, and an action leaving the administrator where they were.
#include <QAccessible>
#include <QApplication>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <string>

#include "admin_fixture.h"
#include "app/plumora.h"
#include "pupil_fixture.h"
#include "scripted_platform.h"
#include "store/json.h"
#include "test_home.h"
#include "widgets.h"

using namespace plumora;

namespace {

constexpr int accounts = 2000;

QByteArray many_pupils() {
    json::Object users;
    for (int i = 0; i < accounts; ++i)
        users.set("pupil_" + std::to_string(i), json::parse(R"({"birth_year": 2010})").value());
    return QByteArray::fromStdString(json::write(users));
}

QString focused_name() {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString("(nothing)");
}

// The account index of the row holding the keyboard; -1 when it is on no row.
int focused_row() {
    static const QRegularExpression row_name("^admin\\.row\\.(\\d+)\\.");
    const auto match = row_name.match(focused_name());
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

void press(Qt::Key key) {
    QWidget* target = QApplication::focusWidget();
    QVERIFY2(target, "nothing has the keyboard focus");
    QTest::keyClick(target, key);
    QCoreApplication::processEvents();
}

// Notches of the wheel over the middle of the list, as the rows under the
// pointer pass them on to the list's view.
void wheel(QScrollArea* list, int notches) {
    const QPoint middle = list->viewport()->rect().center();
    QWheelEvent event(middle, list->viewport()->mapToGlobal(middle), QPoint(), QPoint(0, -120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list->viewport(), &event);
    QCoreApplication::processEvents();
}

// Every account row that exists is shown exactly when it lies in the view,
// and is reported as showing to a screen reader exactly then.
bool rows_shown_only_in_view(QScrollArea* list) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QRect view = list->viewport()->rect();
    for (QWidget* row : list->findChildren<QWidget*>(QRegularExpression("^admin\\.row\\.\\d+\\.frame$"))) {
        const bool in_view = QRect(row->mapTo(list->viewport(), QPoint()), row->size()).intersects(view);
        const bool showing = !QAccessible::queryAccessibleInterface(row)->state().invisible;
        if (row->isVisible() != in_view || showing != in_view) return false;
    }
    return true;
}

struct Panel {
    TestHome home;
    ScriptedPlatform platform;
    Plumora w{platform};
    QScrollArea* list = nullptr;
    QScrollBar* bar = nullptr;

    Panel() {
        home.write("users.json", many_pupils());
        w.show();
        w.activateWindow();
        if (!QTest::qWaitForWindowActive(&w)) return;
        w.show_admin_panel();
        QCoreApplication::processEvents();
        list = widget<QScrollArea>(w, "admin.list");
        bar = list->verticalScrollBar();
    }
};

}  // namespace

class AdminListScrollTest : public QObject {
    Q_OBJECT

private slots:
    // The keyboard starts on the first row; the wheel goes on down regardless,
    // spun a few notches at a time.
    void the_wheel_goes_steadily_to_the_last_account_and_back() {
        Panel panel;
        QCOMPARE(focused_name(), QString("admin.row.0.files"));
        int steps = 0;
        while (panel.bar->value() < panel.bar->maximum()) {
            const int before = panel.bar->value();
            wheel(panel.list, 6);
            QVERIFY2(
                panel.bar->value() > before,
                qPrintable(
                    QString("step %1 went from %2 to %3").arg(steps).arg(before).arg(panel.bar->value())));
            QVERIFY(++steps < 1000);
            if (steps % 50 == 0) QVERIFY(rows_shown_only_in_view(panel.list));
        }
        QTRY_VERIFY(panel.w.findChild<QWidget*>("admin.row.1999.frame"));
        QVERIFY(panel.w.findChild<QWidget*>("admin.row.1999.frame")->isVisible());
        QVERIFY(rows_shown_only_in_view(panel.list));
        // The first row went out of view with the keyboard on it: the list holds it now.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(panel.list));

        while (panel.bar->value() > 0) {
            const int before = panel.bar->value();
            wheel(panel.list, -6);
            QVERIFY(panel.bar->value() < before);
        }
        QVERIFY(panel.w.findChild<QWidget*>("admin.row.0.frame")->isVisible());
    }

    void the_keys_go_through_every_account_and_back() {
        Panel panel;
        press(Qt::Key_End);
        QCOMPARE(focused_row(), accounts - 1);
        QCOMPARE(panel.bar->value(), panel.bar->maximum());
        press(Qt::Key_Home);
        QCOMPARE(focused_row(), 0);
        QCOMPARE(panel.bar->value(), 0);

        // Page Down moves the keyboard with the view; the next arrow goes on from there.
        for (int pages = 1; pages <= 5; ++pages) {
            const int row_before = focused_row(), value_before = panel.bar->value();
            press(Qt::Key_PageDown);
            QVERIFY(focused_row() > row_before);
            QVERIFY(panel.bar->value() > value_before);
        }
        const int paged_to = focused_row();
        const int value = panel.bar->value();
        press(Qt::Key_Down);
        QCOMPARE(focused_row(), paged_to + 1);
        QVERIFY(panel.bar->value() >= value);
        press(Qt::Key_Up);
        press(Qt::Key_Up);
        QCOMPARE(focused_row(), paged_to - 1);

        // Row after row for more than a view, the view following.
        for (int presses = 0; presses < 40; ++presses) {
            const int before = focused_row();
            press(Qt::Key_Down);
            QCOMPARE(focused_row(), before + 1);
            QWidget* row = QApplication::focusWidget()->parentWidget();
            QVERIFY(panel.list->viewport()->rect().contains(
                QRect(row->mapTo(panel.list->viewport(), QPoint()), row->size())));
        }
        // Then by pages to the last account.
        while (focused_row() < accounts - 1) {
            const int before = focused_row();
            press(Qt::Key_PageDown);
            QVERIFY(focused_row() > before);
        }
        QCOMPARE(panel.bar->value(), panel.bar->maximum());
        QVERIFY(rows_shown_only_in_view(panel.list));
        // And back up by pages to the first.
        while (focused_row() > 0) {
            const int before = focused_row();
            press(Qt::Key_PageUp);
            QVERIFY(focused_row() < before);
        }
        QCOMPARE(panel.bar->value(), 0);
    }

    // Scrolled away from the keyboard's row, a key carries on from the view.
    void a_key_after_the_wheel_starts_from_the_view_not_from_the_old_row() {
        Panel panel;
        for (int notch = 0; notch < 40; ++notch) wheel(panel.list, 1);
        const int value = panel.bar->value();
        QVERIFY(value > 0);
        press(Qt::Key_Down);
        QVERIFY(panel.bar->value() >= value);
        QWidget* row = QApplication::focusWidget()->parentWidget();
        QVERIFY(QRect(row->mapTo(panel.list->viewport(), QPoint()), row->size())
                    .intersects(panel.list->viewport()->rect()));
        QVERIFY(focused_row() > 20);
    }

    void after_a_lock_or_a_deletion_the_list_opens_where_it_was() {
        Panel panel;
        for (int page = 0; page < 30; ++page) press(Qt::Key_PageDown);
        press(Qt::Key_Down);
        const int row = focused_row();
        const int value = panel.bar->value();
        QVERIFY(row > 300 && value > 0);
        QCOMPARE(focused_name(), QString("admin.row.%1.files").arg(row));
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        QCOMPARE(focused_name(), QString("admin.row.%1.ban").arg(row));

        press(Qt::Key_Return);  // "🚫 Bannir 3j"
        QCOMPARE(panel.platform.boxes.last().text,
                 QString("L'application de pupil_%1 a été bloquée.").arg(row));
        QCoreApplication::processEvents();
        auto* list = widget<QScrollArea>(panel.w, "admin.list");
        QVERIFY(list != panel.list);  // rebuilt
        QCOMPARE(list->verticalScrollBar()->value(), value);
        QCOMPARE(focused_name(), QString("admin.row.%1.unban").arg(row));

        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        QCOMPARE(focused_name(), QString("admin.row.%1.delete").arg(row));
        panel.platform.answers.enqueue(true);
        press(Qt::Key_Return);
        QVERIFY(!account_on_disk(panel.home, "pupil_" + std::to_string(row)).contains("birth_year"));
        QCoreApplication::processEvents();
        list = widget<QScrollArea>(panel.w, "admin.list");
        QCOMPARE(list->verticalScrollBar()->value(), value);
        // The next pupil now stands in that row; the keyboard is on its harmless button.
        QCOMPARE(focused_name(), QString("admin.row.%1.files").arg(row));
        QCOMPARE(QApplication::focusWidget()->accessibleName(), QString("Fichiers de pupil_%1").arg(row + 1));
    }
};

QTEST_MAIN(AdminListScrollTest)
#include "admin_list_scroll_test.moc"
