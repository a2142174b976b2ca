// The shared look as a pupil sees it: drawn pixels and resolved fonts, with
// the application's style sheet applied as the program applies it.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>

#include "app/plumora.h"
#include "scripted_platform.h"
#include "test_home.h"
#include "ui/look.h"
#include "widgets.h"

namespace {

// The colour at the middle of the widget's left edge, where its frame is.
QColor left_edge(QWidget* w) {
    const QImage image = w->grab().toImage();
    return image.pixelColor(0, image.height() / 2);
}

// The pixels inside the check box's indicator that are near white.
int light_pixels_in_indicator(QCheckBox* box) {
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    const QImage image = box->grab().toImage();
    int light = 0;
    for (int y = indicator.top(); y <= indicator.bottom(); ++y)
        for (int x = indicator.left(); x <= indicator.right(); ++x)
            if (image.pixelColor(x, y).lightness() > 200) ++light;
    return light;
}

}  // namespace

class LookTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { look::apply(*qobject_cast<QApplication*>(QCoreApplication::instance())); }

    void the_control_with_the_keyboard_focus_is_framed_data() {
        QTest::addColumn<bool>("creation");
        QTest::addColumn<QString>("control");
        QTest::newRow("name field") << false << "login.user";
        QTest::newRow("language menu") << false << "login.language";
        QTest::newRow("eye button") << false << "login.eye";
        QTest::newRow("check box") << false << "login.remember";
        QTest::newRow("sign-in button") << false << "login.submit";
        QTest::newRow("password field") << true << "create.password";
        QTest::newRow("year menu") << true << "create.year";
        QTest::newRow("back button") << true << "create.back";
    }
    void the_control_with_the_keyboard_focus_is_framed() {
        QFETCH(bool, creation);
        QFETCH(QString, control);
        TestHome home;
        ScriptedPlatform platform;
        Plumora w(platform);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        if (creation) w.show_create_account();
        auto* target = widget<QWidget>(w, control.toUtf8().constData());
        auto* elsewhere = widget<QWidget>(w, creation ? "create.user" : "login.password");
        elsewhere->setFocus();
        const QColor unfocused = left_edge(target);
        target->setFocus();
        QVERIFY(target->hasFocus());
        QCOMPARE(left_edge(target), QColor(look::focus_ring));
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
        QCOMPARE(light_pixels_in_indicator(box), 0);
        box->setChecked(true);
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
        QTRY_VERIFY(list->isVisible());
        QCOMPARE(list->viewport()->height() / list->sizeHintForRow(0), 12);
        QVERIFY(list->verticalScrollBar()->maximum() > 0);
        menu->hidePopup();
    }

    // A requested weight is reported back even when only a synthesised face
    // draws it, so the face's own style name is what tells.
    void headings_are_drawn_in_an_installed_light_face() {
        const QFontInfo light(look::font(look::Face::Light, 40));
        QCOMPARE(light.styleName(), QString("Light"));
        QCOMPARE(QFontInfo(look::font(look::Face::Regular, 13)).styleName(), QString("Regular"));
        QCOMPARE(QFontInfo(look::font(look::Face::Regular, 16, true)).styleName(), QString("Bold"));
    }
};

QTEST_MAIN(LookTest)
#include "look_test.moc"
