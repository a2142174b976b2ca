// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include "app/plumora.h"
#include "pupil_fixture.h"
#include "scripted_platform.h"
#include "store/json.h"
#include "test_home.h"
#include "widgets.h"

using namespace plumora;

namespace {

// A cell and its spans in the order getItemPosition reports them, rows before columns. Stored
// tiles give width first, so r 1, c 2, w 2, h 1 becomes {1, 2, 1, 2}.
struct Place {
    int row, column, rows, columns;
    bool operator==(const Place&) const = default;
};

// QCOMPARE finds this overload by argument-dependent lookup and prints its result on failure, for
// example "(1, 2, 1x2)". Qt Test frees the returned string, so it must come from QTest::toString
// or new[].
char* toString(const Place& p) {
    return QTest::toString(QString("(%1, %2, %3x%4)").arg(p.row).arg(p.column).arg(p.rows).arg(p.columns));
}

// The index is the tile's position in the stored list, counted from 0.
QPushButton* tile(Plumora& w, int index) {
    return widget<QPushButton>(w, QString("dashboard.tile.%1").arg(index).toUtf8().constData());
}

QGridLayout* grid(Plumora& w) { return w.findChild<QGridLayout*>("dashboard.grid"); }

Place place_of(Plumora& w, QWidget* item) {
    Place p{};
    // An item that is not in the grid has index -1, and getItemPosition then leaves the zeros of p
    // alone. The resulting 0x0 span matches no expected place, so the comparison fails cleanly.
    grid(w)->getItemPosition(grid(w)->indexOf(item), &p.row, &p.column, &p.rows, &p.columns);
    return p;
}

// Null when no notice exists. Look it up again after show_dashboard or a close rather than keeping
// the pointer.
QDialog* notice(Plumora& w) { return w.findChild<QDialog*>("dashboard.notice"); }

// Starts with a comma because the text is added after the other members of the account object that
// one_pupil writes.
QString popup_member(const QByteArray& popup) { return R"(, "admin_popup": )" + QString::fromUtf8(popup); }

}  // namespace

// Checks the dashboard a pupil sees: its tile grid, its sidebar, the administration's notice and
// what signing out leaves behind. Each test writes the account and any settings or tiles first,
// then builds the window and reaches the dashboard through sign_in or through a remembered user.
// Widgets are found by object name, and the files are read back to show what the program did or
// did not write. A notice goes away through the event loop, so those checks use the QTRY macros.
class DashboardTest : public QObject {
    Q_OBJECT

private slots:
    // No config.json is written here, so the pupil gets the ten default tiles, with their names
    // shown in English.
    void default_tiles_take_their_grid_places_in_english() {
        TestHome home;
        home.write("users.json", one_pupil("lea", "pw", true));
        home.write("settings.json", R"({"language": "English"})");
        ScriptedPlatform platform;
        Plumora w(platform);
        sign_in(w, "lea", "pw");

        const struct {
            const char* text;
            Place place;
        } expected[] = {
            {"Math", {1, 0, 2, 2}},    {"French", {1, 2, 1, 2}},    {"English", {2, 2, 1, 2}},
            {"History", {3, 0, 1, 2}}, {"Geography", {3, 2, 1, 2}}, {"Technology", {4, 0, 1, 1}},
            {"Arts", {4, 1, 1, 1}},    {"Music", {4, 2, 1, 1}},     {"Option", {4, 3, 1, 1}},
            {"Plumie", {5, 0, 2, 4}},
        };
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(tile(w, i)->text(), QString(expected[i].text));
            QCOMPARE(place_of(w, tile(w, i)), expected[i].place);
        }
        // The loop covers indexes 0 to 9; this rules out an eleventh tile.
        QVERIFY(!w.findChild<QPushButton*>("dashboard.tile.10"));
        QCOMPARE(place_of(w, widget<QLabel>(w, "dashboard.title")), Place({0, 0, 1, 4}));
        QCOMPARE(widget<QLabel>(w, "dashboard.title")->text(), QString("Main menu"));
        // Each row in which a tile starts is at least 140 high. Plumie starts on row 5 with a
        // height of 2, so it reaches into row 6.
        for (int row = 1; row <= 5; ++row) QCOMPARE(grid(w)->rowMinimumHeight(row), 140);
        QCOMPARE(grid(w)->rowMinimumHeight(6), 0);  // only spanned into

        const std::pair<const char*, const char*> sidebar[] = {
            {"dashboard.import", "📥 Import"}, {"dashboard.gradebook", "📝 Gradebook"},
            {"dashboard.agenda", "📅 Agenda"}, {"dashboard.timetable", "🕘 Timetable"},
            {"dashboard.chat", "💬 PlumChat"}, {"dashboard.settings", "⚙️ Settings"},
            {"dashboard.logout", "Log out"},
        };
        for (const auto& [name, text] : sidebar)
            QCOMPARE(widget<QPushButton>(w, name)->text(), QString::fromUtf8(text));

        QCOMPARE(w.size(), QSize(900, 900));
        // Unlike the tutorial, the dashboard can be resized.
        QVERIFY(w.minimumSize() != w.maximumSize());
        w.show();
        // Widths, heights and positions are settled only once the window is shown, so all geometry
        // checks come after this wait.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const int single_width = tile(w, 5)->width();
        // Tiles 5 to 8 take one column each. One pixel of difference is allowed because the width
        // may not divide evenly by four.
        for (int i = 6; i <= 8; ++i) QVERIFY(qAbs(tile(w, i)->width() - single_width) <= 1);
        QCOMPARE(widget<QPushButton>(w, "dashboard.import")->width(), 180);
        QVERIFY(tile(w, 0)->height() >= 2 * 140);
        // The sidebar from the top, in that order.
        int above = -1;
        for (const auto& [name, text] : sidebar) {
            // y is relative to the parent, so the comparison relies on the buttons sharing one.
            // Starting from -1 lets the first button sit at 0.
            QVERIFY2(widget<QPushButton>(w, name)->y() > above, name);
            above = widget<QPushButton>(w, name)->y();
        }
    }

    void stored_tiles_are_shown_as_given_with_odd_places_brought_onto_the_grid() {
        TestHome home;
        home.write("users.json", one_pupil("lea", "pw", true));
        const QByteArray tiles = R"([
            {"name": "Euro", "color": "#123456", "r": 1, "c": 0, "w": 4, "h": 2},
            {"name": "../evil", "color": "red; } *{", "r": 2, "c": 1, "w": 1, "h": 1},
            {"name": "Odd", "color": "#000000", "r": -3, "c": 9, "w": 0, "h": 1000000000}])";
        home.write("user_lea/config.json", tiles);
        ScriptedPlatform platform;
        Plumora w(platform);
        sign_in(w, "lea", "pw");
        // Neither the odd colour nor the out-of-range places make signing in show a box.
        QVERIFY(platform.boxes.isEmpty());

        // The stored name "Euro" is only a key: the tile shows another text, while its folder
        // below keeps the stored name.
        QCOMPARE(tile(w, 0)->text(), QString("Physique-Chimie"));
        QCOMPARE(place_of(w, tile(w, 0)), Place({1, 0, 2, 4}));
        QCOMPARE(tile(w, 1)->text(), QString("../evil"));
        QCOMPARE(place_of(w, tile(w, 1)), Place({2, 1, 1, 1}));
        // Row -3 is raised to 0 and width 0 to 1, height 1000000000 is cut to 100, and column 9
        // stays as stored.
        QCOMPARE(place_of(w, tile(w, 2)), Place({0, 9, 100, 1}));
        // Drawn later, so above the tile it overlaps.
        const QObjectList stacking = tile(w, 0)->parentWidget()->children();
        // Qt paints siblings in the order of the children list. The first tile covers rows 1 and 2
        // over all four columns, so a tile at row 2, column 1 would be hidden if it came earlier.
        QVERIFY(stacking.indexOf(tile(w, 1)) > stacking.indexOf(tile(w, 0)));

        // Places are adjusted for display only; the stored file keeps its odd values.
        QCOMPARE(home.read("user_lea/config.json"), tiles);
        // Seen from user_lea, "../evil" would be a folder beside it. Neither listing contains one,
        // so that tile is shown without a folder being made.
        QCOMPARE(folder_entries(home.data()), QStringList({"settings.json", "user_lea", "users.json"}));
        QCOMPARE(folder_entries(home.data() / "user_lea"),
                 QStringList({"Euro", "Odd", "activity.json", "config.json"}));
    }

    // An empty list is a valid choice and must not be mistaken for a missing config.json, which
    // gives the default tiles.
    void an_empty_tile_list_stays_empty() {
        TestHome home;
        home.write("users.json", one_pupil("lea", "pw", true));
        home.write("user_lea/config.json", "[]");
        ScriptedPlatform platform;
        Plumora w(platform);
        sign_in(w, "lea", "pw");
        QVERIFY(w.findChild<QLabel*>("dashboard.title"));
        QVERIFY(!w.findChild<QPushButton*>("dashboard.tile.0"));
        QCOMPARE(home.read("user_lea/config.json"), QByteArray("[]"));
        QCOMPARE(folder_entries(home.data() / "user_lea"), QStringList({"activity.json", "config.json"}));
    }

    void a_long_tile_list_shows_the_first_tiles_and_says_how_many_are_left_out_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("line");
        // Exactly at the limit nothing is left out, and the empty text stands for no line at all.
        QTest::newRow("24") << 24 << QString();
        QTest::newRow("25")
            << 25 << QString("1 autre tuile n'est pas affichée : le tableau de bord en montre 24 au plus.");
        QTest::newRow("20000") << 20000
                               << QString(
                                      "19976 autres tuiles ne sont pas affichées : le tableau de bord en "
                                      "montre 24 au plus.");
    }

    void a_long_tile_list_shows_the_first_tiles_and_says_how_many_are_left_out() {
        QFETCH(int, stored);
        QFETCH(QString, line);
        TestHome home;
        home.write("users.json", one_pupil("lea", "pw", true));
        json::Array tiles;
        for (int i = 0; i < stored; ++i) {
            json::Object tile;
            tile.set("name", "Plumie");  // no folder to make: the list alone is measured
            tile.set("color", "#008a00");
            // Four tiles to a row, starting at row 1: tile 23 lands on row 1 + 5 = 6, column 3.
            tile.set("r", 1 + i / 4);
            tile.set("c", i % 4);
            tile.set("w", 1);
            tile.set("h", 1);
            tiles.push_back(std::move(tile));
        }
        home.write("user_lea/config.json", QByteArray::fromStdString(json::write(tiles)));
        ScriptedPlatform platform;
        Plumora w(platform);
        sign_in(w, "lea", "pw");
        QVERIFY(platform.boxes.isEmpty());
        // The limit applies to what is drawn; every stored tile stays in memory.
        QCOMPARE(w.subjects_data.size(), std::size_t(stored));
        QVERIFY(tile(w, 23));
        QVERIFY(!w.findChild<QPushButton*>("dashboard.tile.24"));
        auto* left_out = w.findChild<QLabel*>("dashboard.left_out");
        // A missing label reads as an empty string, so a single comparison covers both outcomes.
        QCOMPARE(left_out ? left_out->text() : QString(), line);
    }

    void signing_out_ends_the_log_and_forgets_the_pupil() {
        TestHome home;
        home.write("users.json", one_pupil("lea", "pw", true));
        home.write("settings.json", R"({"remember_me": true, "saved_user": "lea"})");
        ScriptedPlatform platform;
        Plumora w(platform);
        // The remembered user opens the dashboard from the constructor, without a call to sign_in.
        QVERIFY(w.findChild<QLabel*>("dashboard.title"));
        QTest::mouseClick(widget<QPushButton>(w, "dashboard.logout"), Qt::LeftButton);
        QVERIFY(w.findChild<QLineEdit*>("login.user"));
        // Signing out clears both members, so the next start has no remembered user to open.
        QCOMPARE(home.read("settings.json"),
                 QByteArray("{\n  \"remember_me\": false,\n  \"saved_user\": null\n}"));
        // Taken after signing out, as the reference for showing that a later call adds nothing.
        const QByteArray log = home.read("user_lea/activity.json");
        QVERIFY(log.contains("Menu Principal"));
        w.log_activity("Agenda");  // nobody signed in: nothing is recorded
        QCOMPARE(home.read("user_lea/activity.json"), log);
    }

    void the_notice_opens_until_confirmed_then_never_again() {
        TestHome home;
        // In a raw string, \n stays two characters, which the JSON parser later turns into the
        // line break expected in the message.
        home.write("users.json",
                   one_pupil("lea", "pw", true,
                             popup_member(R"({"message": "Bonjour Léa,\nà demain.", )"
                                          R"("sent_at": "2025-03-01T08:05:09.250000", "read": false})")));
        ScriptedPlatform platform;
        Plumora w(platform);
        w.show();
        sign_in(w, "lea", "pw");
        QDialog* shown = notice(w);
        QVERIFY(shown);
        QVERIFY(shown->isVisible());
        QVERIFY(shown->isModal());
        QVERIFY(shown->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(shown->windowTitle(), QString("📨 Message de l'administration"));
        QCOMPARE(shown->size(), QSize(420, 280));
        // The seconds and their fraction are dropped: 08:05:09.250000 is shown as 08:05.
        QCOMPARE(shown->findChild<QLabel*>("notice.received")->text(), QString("Reçu le 01/03/2025 à 08:05"));
        auto* message = shown->findChild<QTextEdit*>("notice.message");
        QCOMPARE(message->toPlainText(), QString("Bonjour Léa,\nà demain."));
        QVERIFY(message->isReadOnly());
        QVERIFY(w.findChild<QLabel*>("dashboard.title"));  // built behind the open notice

        const QByteArray unread = home.read("users.json");
        shown->close();  // the title bar's close leaves it unread
        // QTRY runs the event loop until the dialog can no longer be found, as it may outlive the
        // call to close.
        QTRY_VERIFY(!notice(w));
        QCOMPARE(home.read("users.json"), unread);
        w.show_dashboard();  // any return to the dashboard, e.g. from the agenda
        QVERIFY(notice(w));

        // Confirmed from the keyboard: the button has the focus from the start.
        QTRY_COMPARE(notice(w)->focusWidget(), notice(w)->findChild<QWidget*>("notice.confirm"));
        // The key goes to the dialog itself, and QDialog answers Return by clicking its default
        // button.
        QTest::keyClick(notice(w), Qt::Key_Return);
        QTRY_VERIFY(!notice(w));
        // Copied out because the account is a temporary that ends with this statement; a pointer
        // into it would dangle.
        const json::Object popup = *account_on_disk(home, "lea").find("admin_popup")->as_object();
        QCOMPARE(*popup.find("read"), json::Value(true));
        // Confirming changes the read mark and leaves the message in the account.
        QCOMPARE(*popup.find("message"), json::Value("Bonjour Léa,\nà demain."));
        w.show_dashboard();
        QVERIFY(!notice(w));
        QCOMPARE(platform.boxes.size(), 0);
    }

    // The administrator sends a second message while the first is open:
    // confirming the first leaves the second unread, and it shows next.
    void confirming_a_notice_never_marks_a_newer_message_read() {
        TestHome home;
        home.write(
            "users.json",
            one_pupil(
                "lea", "pw", true,
                popup_member(R"({"message": "Premier", "sent_at": "2025-03-01T08:05:00", "read": false})")));
        ScriptedPlatform platform;
        Plumora w(platform);
        sign_in(w, "lea", "pw");
        QVERIFY(notice(w));
        // The file changes while the window still shows the first message, so memory and disk now
        // disagree.
        home.write(
            "users.json",
            one_pupil(
                "lea", "pw", true,
                popup_member(R"({"message": "Second", "sent_at": "2025-03-02T09:00:00", "read": false})")));
        // The confirmation has to go by the file as it is now. Writing back the account as read at
        // sign-in would restore "Premier", and setting read without comparing messages would hide
        // "Second" for good.
        QTest::mouseClick(notice(w)->findChild<QPushButton*>("notice.confirm"), Qt::LeftButton);
        QTRY_VERIFY(!notice(w));
        const json::Object popup = *account_on_disk(home, "lea").find("admin_popup")->as_object();
        QCOMPARE(*popup.find("message"), json::Value("Second"));
        QCOMPARE(*popup.find("read"), json::Value(false));
        w.show_dashboard();
        QVERIFY(notice(w));
        QCOMPARE(notice(w)->findChild<QTextEdit*>("notice.message")->toPlainText(), QString("Second"));
    }

    void at_a_cold_start_the_notice_opens_over_the_window_where_it_is_placed() {
        TestHome home;
        home.write("users.json",
                   one_pupil("lea", "pw", true, popup_member(R"({"message": "m", "read": false})")));
        // The remembered user makes the constructor build the dashboard, and with it the notice,
        // before the window has been shown.
        home.write("settings.json", R"({"remember_me": true, "saved_user": "lea"})");
        ScriptedPlatform platform;
        Plumora w(platform);
        QVERIFY(notice(w));
        QVERIFY(!notice(w)->isVisible());  // not before the window it belongs over
        w.move(300, 40);                   // where a window manager might place it
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(notice(w)->isVisible());
        QVERIFY(notice(w)->isModal());
        // Placement depends on window events that arrive later, so the centres are compared until
        // they agree.
        QTRY_COMPARE(notice(w)->frameGeometry().center(), w.frameGeometry().center());
        w.move(100, 60);  // and it stays over the window moved away
        QTRY_COMPARE(notice(w)->frameGeometry().center(), w.frameGeometry().center());
        w.show_dashboard();  // a rebuild resizes the window to the dashboard's size
        QTRY_COMPARE(notice(w)->frameGeometry().center(), w.frameGeometry().center());
    }

    void a_narrow_dashboard_keeps_everything_within_reach() {
        TestHome home;
        home.write("users.json", one_pupil("lea", "pw", true));
        ScriptedPlatform platform;
        Plumora w(platform);
        sign_in(w, "lea", "pw");
        // Resized after signing in, because building the dashboard sets its own size.
        w.resize(500, 450);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The window must accept this size: its contents may not force a larger minimum.
        QCOMPARE(w.size(), QSize(500, 450));
        auto* title = widget<QLabel>(w, "dashboard.title");
        QVERIFY(title->width() >= title->sizeHint().width());
        // No tile is squeezed below the width its content needs; the scroll bars make up for the
        // missing room.
        for (int i = 0; i < 10; ++i) QVERIFY(tile(w, i)->width() >= tile(w, i)->minimumSizeHint().width());
        auto* area = widget<QScrollArea>(w, "dashboard.tiles");
        for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
            QVERIFY(bar->isVisible());
            // Moving both bars to their end brings the bottom right corner of the grid into view.
            bar->setValue(bar->maximum());
        }
        // Scrolled to the far corner, the last tile's right and bottom edges are in view.
        const QRect last(tile(w, 9)->mapTo(area->viewport(), QPoint(0, 0)), tile(w, 9)->size());
        // Only the corner is tested, since a tile four columns wide and two rows high may be
        // larger than the viewport.
        QVERIFY(area->viewport()->rect().contains(QPoint(last.right(), last.bottom())));
        auto* sign_out = widget<QPushButton>(w, "dashboard.logout");
        // The sign-out button must be visible in full without any scrolling.
        QVERIFY(w.rect().contains(QRect(sign_out->mapTo(&w, QPoint(0, 0)), sign_out->size())));
    }

    void which_records_open_a_notice_data() {
        QTest::addColumn<QByteArray>("popup");
        QTest::addColumn<QString>("received");  // empty: no notice
        // A date that cannot be parsed does not hold the message back; a question mark stands in
        // for it.
        QTest::newRow("unreadable date")
            << QByteArray(R"({"message": "m", "sent_at": "hier", "read": false})") << "Reçu le ?";
        QTest::newRow("no date") << QByteArray(R"({"message": "m", "read": false})") << "Reçu le ?";
        // The number 0 counts as unread, just like false.
        QTest::newRow("read zero is false")
            << QByteArray(R"({"message": "m", "sent_at": "2025-03-05T14:07:00", "read": 0})")
            << "Reçu le 05/03/2025 à 14:07";
        QTest::newRow("read") << QByteArray(R"({"message": "m", "read": true})") << "";
        // Without a read member no notice opens: only an explicit false value does that.
        QTest::newRow("without read") << QByteArray(R"({"message": "m"})") << "";
        QTest::newRow("empty") << QByteArray("{}") << "";
    }
    void which_records_open_a_notice() {
        QFETCH(QByteArray, popup);
        QFETCH(QString, received);
        TestHome home;
        home.write("users.json", one_pupil("lea", "pw", true, popup_member(popup)));
        ScriptedPlatform platform;
        Plumora w(platform);
        sign_in(w, "lea", "pw");
        // An empty received column means no notice, so the same column decides whether one must
        // exist and what it says.
        QCOMPARE(bool(notice(w)), !received.isEmpty());
        if (notice(w)) QCOMPARE(notice(w)->findChild<QLabel*>("notice.received")->text(), received);
    }
};

QTEST_MAIN(DashboardTest)
#include "dashboard_test.moc"
