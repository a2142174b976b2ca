// SPDX-License-Identifier: GPL-3.0-or-later
// The shared look as a pupil sees it: drawn pixels and resolved fonts, with
// the application's style sheet applied as the program applies it.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>

#include "admin_fixture.h"
#include "app/plumora.h"
#include "pupil_fixture.h"
#include "scripted_platform.h"
#include "test_home.h"
#include "ui/look.h"
#include "widgets.h"

namespace {

// The colour at the middle of the widget's left edge, where its frame is.
QColor left_edge(QWidget* w) {
    // The grab is an image in device pixels, so half of its own height is the middle row at any
    // screen scale. Column 0 is the outermost one: a frame drawn even one pixel further in would
    // not be seen here.
    const QImage image = w->grab().toImage();
    return image.pixelColor(0, image.height() / 2);
}

// The pixels inside the check box's indicator that are near white.
int light_pixels_in_indicator(QCheckBox* box) {
    QStyleOptionButton option;
    // This copies the widget's size, font and state but not whether it is ticked. That is enough,
    // because the option serves only to locate the indicator; the tick itself comes from the grab.
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    const QImage image = box->grab().toImage();
    // Lightness runs from 0 to 255 and is the mean of the largest and smallest colour channels, so
    // #c8c8c8 (200) is not counted and #c9c9c9 (201) is.
    int light = 0;
    // QRect's bottom and right are the last row and column inside it, hence the inclusive bounds.
    for (int y = indicator.top(); y <= indicator.bottom(); ++y)
        for (int x = indicator.left(); x <= indicator.right(); ++x)
            if (image.pixelColor(x, y).lightness() > 200) ++light;
    return light;
}

}  // namespace

// The look is applied once for the whole run, while each test that needs a window builds its own
// home, platform and Plumora, so no accounts or settings carry over between them.
class LookTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this slot before the others. The style sheet has to be in place before a
    // widget is grabbed, and the cast is needed because instance() returns the base
    // QCoreApplication.
    void initTestCase() { look::apply(*qobject_cast<QApplication*>(QCoreApplication::instance())); }

    // Qt Test pairs this with the test of the same name through the _data suffix and runs that
    // test once per row. In a row, control and elsewhere must be two different widgets that exist
    // together on the screen named first, both able to take the focus.
    void the_control_with_the_keyboard_focus_is_framed_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("elsewhere");
        QTest::newRow("name field") << "login"
                                    << "login.user"
                                    << "login.password";
        QTest::newRow("language menu") << "login"
                                       << "login.language"
                                       << "login.password";
        QTest::newRow("eye button") << "login"
                                    << "login.eye"
                                    << "login.password";
        QTest::newRow("check box") << "login"
                                   << "login.remember"
                                   << "login.password";
        QTest::newRow("sign-in button") << "login"
                                        << "login.submit"
                                        << "login.password";
        QTest::newRow("password field") << "create"
                                        << "create.password"
                                        << "create.user";
        QTest::newRow("year menu") << "create"
                                   << "create.year"
                                   << "create.user";
        QTest::newRow("back button") << "create"
                                     << "create.back"
                                     << "create.user";
        QTest::newRow("panel row button") << "admin"
                                          << "admin.row.0.delete"
                                          << "admin.row.0.files";
        QTest::newRow("tile name") << "settings"
                                   << "settings.name.0"
                                   << "settings.ok.0";
        QTest::newRow("tile rename") << "settings"
                                     << "settings.ok.0"
                                     << "settings.name.0";
        QTest::newRow("grade field") << "grade"
                                     << "grade.value"
                                     << "grade.subject";
        QTest::newRow("grade button") << "grade"
                                      << "grade.add"
                                      << "grade.subject";
        QTest::newRow("activity log") << "activity"
                                      << "activity.log"
                                      << "activity.message";
        QTest::newRow("chat messages") << "chat"
                                       << "chat.rows"
                                       << "chat.entry";
        QTest::newRow("a long list parked") << "agenda"
                                            << "agenda.list"
                                            << "agenda.add";
        QTest::newRow("simulated grades") << "objective"
                                          << "objective.simulated.list"
                                          << "objective.target";
    }
    // Each row starts the program afresh, goes to its screen, then compares the control's edge
    // without and with the focus.
    void the_control_with_the_keyboard_focus_is_framed() {
        QFETCH(QString, screen);
        QFETCH(QString, control);
        QFETCH(QString, elsewhere);
        TestHome home;
        home.write("settings.json", admin_settings());
        home.write("users.json", one_pupil("lea", "pw", true));
        // This single tile is what gives the settings window a row 0, which the "tile name" and
        // "tile rename" rows look for.
        home.write("user_lea/config.json",
                   "[{\"name\": \"Maths\", \"color\": \"#333333\", "
                   "\"r\": 1, \"c\": 0, \"w\": 1, \"h\": 1}]");
        home.write("messages.json",
                   "[{\"id\": \"1\", \"user\": \"tom\", \"text\": \"Salut\", "
                   "\"timestamp\": \"2025-03-05T14:10:00\"}]");
        ScriptedPlatform platform;
        Plumora w(platform);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The grade and activity windows are opened through the administrator's actions on a
        // pupil, so they need the administrator's sign-in just as the panel does.
        const bool administrator = screen == "admin" || screen == "grade" || screen == "activity";
        // The login rows need no step at all, and account creation is reached from there without
        // signing in.
        if (screen == "create") w.show_create_account();
        if (screen == "settings" || screen == "chat" || screen == "agenda" || screen == "objective" ||
            administrator)
            sign_in(w, administrator ? "Admin" : "lea", administrator ? "root pw" : "pw");
        if (screen == "settings") w.show_settings();
        if (screen == "grade") w.admin_add_note("lea");
        if (screen == "activity") w.admin_view_activity("lea");
        if (screen == "chat") w.show_plumchat();
        if (screen == "agenda") w.show_agenda();
        // The objective screen is opened by a button of the gradebook, so that comes first. A
        // simulated grade of 12 is then added before the list of simulated grades is examined.
        if (screen == "objective") {
            w.show_gradebook();
            QTest::mouseClick(widget<QPushButton>(w, "gradebook.objective"), Qt::LeftButton);
            widget<QLineEdit>(w, "objective.simulated.value")->setText("12");
            QTest::mouseClick(widget<QPushButton>(w, "objective.simulated.add"), Qt::LeftButton);
        }
        // The search goes down through all descendants of the main window, so it also finds
        // controls in the secondary windows it owns.
        auto* target = w.findChild<QWidget*>(control);
        QVERIFY(target);
        // The window it is in is the one the pupil works in, once what its
        // opening set going has settled.
        QCoreApplication::processEvents();
        target->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(target->window()));
        // Some screens open with the control already focused, as the login screen does with its
        // name field. Moving the focus away first makes the next reading a true unfocused one.
        w.findChild<QWidget*>(elsewhere)->setFocus();
        const QColor unfocused = left_edge(target);
        target->setFocus();
        // hasFocus() is true only in the active window, which is why the window was activated
        // above. Without this check, a focus that was refused would look like a missing frame.
        QVERIFY(target->hasFocus());
        QCOMPARE(left_edge(target), QColor(look::focus_ring));
        // A control framed in the ring colour all the time would pass the comparison above, so the
        // colour must also differ without the focus.
        QVERIFY(unfocused != QColor(look::focus_ring));
    }

    void a_ticked_box_shows_a_tick() {
        TestHome home;
        ScriptedPlatform platform;
        Plumora w(platform);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* box = widget<QCheckBox>(w, "login.remember");
        box->setChecked(false);
        // Exactly zero means the empty indicator, its border included, has no near-white pixel, so
        // those counted next can only come from the tick.
        QCOMPARE(light_pixels_in_indicator(box), 0);
        box->setChecked(true);
        // A threshold rather than an exact count leaves room for differences in how the tick's
        // edges are smoothed.
        QVERIFY(light_pixels_in_indicator(box) > 10);
    }

    void the_birth_year_menu_shows_twelve_years_and_scrolls() {
        TestHome home;
        ScriptedPlatform platform;
        Plumora w(platform);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.show_create_account();
        auto* menu = widget<QComboBox>(w, "create.year");
        menu->showPopup();
        QAbstractItemView* list = menu->view();
        // The popup may not be visible as soon as showPopup() returns; this keeps running the
        // event loop until it is, so that the heights below are those of a laid-out list.
        QTRY_VERIFY(list->isVisible());
        // Whole-number division ignores a partial row: with rows 20 pixels high, a viewport of 240
        // to 259 pixels gives 12, and 239 gives 11.
        QCOMPARE(list->viewport()->height() / list->sizeHintForRow(0), 12);
        // A maximum above zero means that the list holds more years than the popup shows.
        QVERIFY(list->verticalScrollBar()->maximum() > 0);
        menu->hidePopup();
    }

    // A requested weight is reported back even when only a synthesised face
    // draws it, so the face's own style name is what tells.
    void headings_are_drawn_in_an_installed_light_face() {
        // QFontInfo describes the font actually matched on this machine, where QFont would only
        // repeat the request.
        const QFontInfo light(look::font(look::Face::Light, 40));
        QCOMPARE(light.styleName(), QString("Light"));
        QCOMPARE(QFontInfo(look::font(look::Face::Regular, 13)).styleName(), QString("Regular"));
        QCOMPARE(QFontInfo(look::font(look::Face::Regular, 16, true)).styleName(), QString("Bold"));
        // Only installed families are named, the colour emoji last.
        for (const look::Face face : {look::Face::Light, look::Face::Regular}) {
            // Two is the least that leaves a text family ahead of the emoji one, which must come
            // last so that it serves only for characters the others lack.
            const QStringList families = look::font(face, 13).families();
            QVERIFY(families.size() >= 2);
            QCOMPARE(families.last(), QString("Noto Color Emoji"));
            for (const QString& family : families)
                QVERIFY2(QFontDatabase::hasFamily(family), qPrintable(family));
        }
    }
};

// The generated main creates the QApplication that initTestCase casts to. The moc file is included
// after it because a Q_OBJECT class defined in a .cpp needs its generated code in the same file.
QTEST_MAIN(LookTest)
#include "look_test.moc"
