// SPDX-License-Identifier: GPL-3.0-or-later
// What stays in sight: windows keep their sizes and open over the program,
// long names are cut with "…" (whole in their tooltips) rather than pushing
// buttons out of view, and neighbouring controls line up.
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "admin_fixture.h"
#include "app/plumora.h"
#include "pupil_fixture.h"
#include "scripted_platform.h"
#include "store/json.h"
#include "test_home.h"
#include "ui/elided_text.h"
#include "ui/look.h"
#include "widgets.h"

using namespace plumora;

namespace {

// Serves both as the stored tile name and as the expected tooltip, so the tests compare the full
// text. It has to stay too long for a window 250 pixels wide, or nothing gets cut.
const QString long_subject = "Sciences de la vie et de la Terre, option laboratoire du jeudi";

// The bot tile, a subject of a long name, then `more` short ones.
QByteArray tiles(int more) {
    // The order of this list matters to the callers: the chooser's buttons are numbered from 0 in
    // the same order. tiles(22) gives 24 entries, with the bot at 0, the long name at 1 and
    // "Matière 21" at 23.
    json::Array list;
    const auto add = [&](const QString& name, int row) {
        json::Object tile;
        tile.set("name", name.toStdString());
        tile.set("color", "#0078d7");
        tile.set("r", row);
        tile.set("c", 0);
        tile.set("w", 1);
        tile.set("h", 1);
        list.push_back(std::move(tile));
    };
    add("Plumie", 1);
    add(long_subject, 2);
    // Rows 1 and 2 are taken by the two tiles above, so the first short one sits on row 3 and each
    // tile has a row to itself.
    for (int i = 0; i < more; ++i) add(QString("Matière %1").arg(i), 3 + i);
    return QByteArray::fromStdString(json::write(json::Value(std::move(list))));
}

// A pupil's window on screen, as the window manager would show it.
struct ShownPupil : SignedInPupil {
    explicit ShownPupil(std::initializer_list<std::pair<const char*, QByteArray>> files = {})
        : SignedInPupil(files) {
        w->show();
        // QVERIFY returns from the function it stands in when it fails, here the lambda alone. The
        // failure is recorded, but the constructor finishes and the test body still runs.
        [&] { QVERIFY(QTest::qWaitForWindowExposed(w.get())); }();
    }
};

// Finds secondary windows among the main window's children. A name may belong to a hidden window
// or to a widget inside another one, so both conditions are tested. Returns null when nothing
// matches, and callers check that before using it.
QWidget* shown_window(Plumora& w, const char* object_name) {
    for (QWidget* window : w.findChildren<QWidget*>(object_name))
        if (window->isWindow() && window->isVisible()) return window;
    return nullptr;
}

// The top of `widget` in its window.
int top_in_window(QWidget* widget) { return widget->mapTo(widget->window(), QPoint(0, 0)).y(); }

}  // namespace

// Each slot builds its own window and data folder, so the tests share no state and run in any
// order. The pattern is to bring up a screen, let pending events run so the layouts settle, then
// measure the geometry. Reading a size or a cut text before the events have run may give values
// from before the layout.
class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void the_import_chooser_keeps_its_size_and_scrolls_through_many_tiles() {
        ShownPupil pupil({{"user_lea/config.json", tiles(22)}});
        Plumora& w = *pupil.w;
        // The file answer has to be waiting in the queue before the click, because the click is
        // what asks for it.
        pupil.platform.files.enqueue(QString::fromStdString((pupil.home.path() / "x").string()));
        QTest::mouseClick(widget<QPushButton>(w, "dashboard.import"), Qt::LeftButton);
        QWidget* chooser = shown_window(w, "import.chooser");
        QVERIFY(chooser);
        QApplication::processEvents();
        QCOMPARE(chooser->size(), QSize(250, 400));

        auto* area = chooser->findChild<QScrollArea*>("import.subjects");
        // A scroll bar's maximum is the part of the content that does not fit, so above 0 means
        // the 24 tiles are taller than the viewport.
        QVERIFY(area->verticalScrollBar()->maximum() > 0);
        // The long name is cut within the window's width and whole in its tooltip.
        auto* named = dynamic_cast<look::ElidedButton*>(chooser->findChild<QPushButton*>("import.subject.1"));
        // The cast gives null both when there is no such button and when it is a plain one, so
        // this single check covers the two cases.
        QVERIFY(named);
        // right() is the last column the button covers, counted from 0, so in a viewport 230 wide
        // it may be 229 at most.
        QVERIFY(named->geometry().right() < area->viewport()->width());
        QVERIFY(named->shown_text().endsWith("…"));
        QCOMPARE(named->toolTip(), long_subject);
        // The last tile is reached by scrolling.
        QPushButton* last = chooser->findChild<QPushButton*>("import.subject.23");
        area->ensureWidgetVisible(last);
        // visibleRegion() is clipped by the viewport, so a button scrolled only halfway into sight
        // would give a smaller height than its own.
        QVERIFY(last->visibleRegion().boundingRect().height() == last->height());
    }

    void secondary_windows_open_over_the_main_window_data() {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("window");
        QTest::newRow("import chooser") << "dashboard.import"
                                        << "import.chooser";
        QTest::newRow("tile settings") << "dashboard.settings"
                                       << "settings.window";
        QTest::newRow("grade add window") << "gradebook.add"
                                          << "gradebook.add_window";
    }
    void secondary_windows_open_over_the_main_window() {
        QFETCH(QString, opener);
        QFETCH(QString, window);
        ShownPupil pupil;
        Plumora& w = *pupil.w;
        // With the main window away from the corner, a secondary window that opened at the
        // screen's origin would miss the centre.
        w.move(300, 200);
        // The add button belongs to the gradebook screen, which must be up before the button is
        // looked for.
        if (opener.startsWith("gradebook")) w.show_gradebook();
        pupil.platform.files.enqueue(QString::fromStdString((pupil.home.path() / "x").string()));
        QTest::mouseClick(widget<QPushButton>(w, opener.toUtf8().constData()), Qt::LeftButton);
        QWidget* opened = shown_window(w, window.toUtf8().constData());
        QVERIFY(opened);
        const QPoint offset = opened->frameGeometry().center() - w.frameGeometry().center();
        // The centres may differ by two pixels in all, as centres are rounded to whole pixels: an
        // offset of 1,1 passes and 2,1 does not.
        QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QString("%1,%2").arg(offset.x()).arg(offset.y())));
    }

    void panel_rows_keep_their_five_buttons_in_view_whatever_the_names() {
        TestHome home;
        home.write("users.json", R"({
          "Marie-Charlotte Dubois-Lefebvre": {"password_hash": "x", "birth_year": 2011},
          "Jean-Baptiste de la Roche-Aymon": {"password_hash": "x", "birth_year": 2010,
                                              "banned_until": "2099-01-01T00:00:00"},
          "Léa": {"password_hash": "x", "birth_year": 2012}
        })");
        // Each account gets a folder with an empty tile list, named "user_" and the account's
        // name, accents and spaces included.
        for (const char* folder :
             {"user_Marie-Charlotte Dubois-Lefebvre", "user_Jean-Baptiste de la Roche-Aymon", "user_Léa"})
            home.write(std::filesystem::path(folder) / "config.json", "[]");
        ScriptedPlatform platform;
        Plumora w(platform);
        w.show_admin_panel();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.size(), QSize(750, 750));
        auto* list = widget<QScrollArea>(w, "admin.list");
        // A maximum of 0 means no row is wider than the viewport, so nothing is hidden to the
        // right.
        QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
        // In the order of users.json, which is also the order of the rows. The ban running to 2099
        // is shown as a permanent one.
        const QStringList whole = {"Marie-Charlotte Dubois-Lefebvre (Né en 2011)",
                                   "Jean-Baptiste de la Roche-Aymon (Né en 2010) [BANNI DÉFINITIF]",
                                   "Léa (Né en 2012)"};
        for (int row = 0; row < 3; ++row) {
            QPushButton* remove = row_button(w, row, "delete");
            QVERIFY(remove);
            // The point at x = width() is one past the button's last column, so it may equal the
            // viewport's width and the button is still wholly inside.
            const QPoint right = remove->mapTo(list->viewport(), QPoint(remove->width(), 0));
            QVERIFY2(right.x() <= list->viewport()->width(), qPrintable(whole[row]));
            auto* info = w.findChild<look::ElidedLabel*>(QString("admin.row.%1.info").arg(row));
            QCOMPARE(info->text(), whole[row]);
            // text() keeps the full string whatever the width, while shown_text() is what is
            // drawn. A row may show its name whole, but once cut it owes the ellipsis and the
            // tooltip.
            if (info->shown_text() != whole[row]) {
                QVERIFY(info->shown_text().endsWith("…"));
                QCOMPARE(info->toolTip(), whole[row]);
            }
        }
        // The short name is whole, the long ones are cut.
        QCOMPARE(w.findChild<look::ElidedLabel*>("admin.row.2.info")->shown_text(), whole[2]);
        // Makes sure at least one name is really cut. Otherwise the branch in the loop could be
        // skipped for all three rows and the test would still pass.
        QVERIFY(w.findChild<look::ElidedLabel*>("admin.row.1.info")->shown_text().endsWith("…"));
    }

    void a_long_file_name_keeps_its_extension_and_a_long_task_its_status() {
        // 250 letters and the extension make 254 bytes, just under the 255 that common file
        // systems allow for a name.
        const QString file_name = QString("n").repeated(250) + ".pdf";
        // The last repetition leaves a space at the end. It is trimmed here so that the task and
        // the tooltip can be compared exactly.
        const QString task = QString("Une tâche très longue ").repeated(10).trimmed();
        ShownPupil pupil({{"user_lea/agenda.json",
                           QByteArray::fromStdString("[{\"date\": \"05/03/2025\", \"subject\": \"Maths\", "
                                                     "\"task\": \"" +
                                                     task.toStdString() + "\"}]")}});
        Plumora& w = *pupil.w;
        // Written before the subject is opened, so that the file is there when its entries are
        // listed.
        pupil.home.write(std::filesystem::path("user_lea") / "Maths" / file_name.toStdString(), "x");
        w.open_subject("Maths");
        QApplication::processEvents();
        auto* entry = w.findChild<look::ElidedLabel*>("subject.entry.0");
        QVERIFY(entry);
        QVERIFY(entry->shown_text().contains("…"));
        // The "n" before the extension shows that the cut falls in the middle of the name and
        // leaves some of its end.
        QVERIFY(entry->shown_text().endsWith("n.pdf"));
        QCOMPARE(entry->toolTip(), file_name);

        w.show_agenda();
        QApplication::processEvents();
        auto* text = w.findChild<look::ElidedLabel*>("agenda.task.0.text");
        auto* status = widget<QLabel>(w, "agenda.task.0.status");
        QVERIFY(text->shown_text().endsWith("…"));
        QCOMPARE(text->toolTip(), "  05/03/2025  |  Maths  |  " + task);
        QVERIFY(text->geometry().right() < status->geometry().left());
        // Exactly the hint: the long task beside it has not squeezed the status, nor has the
        // status been stretched.
        QCOMPARE(status->width(), status->sizeHint().width());
    }

    // Whatever width the row gives it, a cut file name ends with its whole
    // extension, and the ink of its last letter (the hook of the "f" of
    // ".pdf") stays inside the label, clear of the "Ouvrir" button beside it.
    void a_cut_file_name_keeps_its_whole_extension_inside_the_label() {
        const QFont font = look::font(look::Face::Regular, 13);
        for (const QString extension : {".pdf", ".docx", ".jpeg"}) {
            const QString name =
                "Compte rendu du TP de physique sur la chute libre des corps, version finale" + extension;
            // Every width is tried because the cut moves with each pixel, and an overflow of one
            // column may show at a few widths only.
            for (int width = 70; width < 500; ++width) {
                look::ElidedLabel label(name, Qt::ElideMiddle, nullptr);
                // The painter below uses this same font. With another one the measured ink would
                // not be that of the label's text.
                label.setFont(font);
                label.resize(width, 30);
                const QString shown = label.shown_text();
                const QString where = QString("%1 at %2 px: %3").arg(extension).arg(width).arg(shown);
                QVERIFY2(shown.endsWith(extension), qPrintable(where));
                // Where the drawn text's ink ends, drawn with room to spare.
                QImage ink(width + 50, 30, QImage::Format_ARGB32);
                // A new QImage holds undefined pixels, and the scan below counts any pixel that is
                // not fully transparent.
                ink.fill(Qt::transparent);
                QPainter painter(&ink);
                painter.setFont(font);
                painter.setPen(Qt::white);
                // Drawn from column 0, so a column of the image can be compared directly with the
                // label's width. The 50 spare columns keep ink that runs over from being clipped
                // away unseen.
                painter.drawText(0, 20, shown);
                painter.end();
                int last_column = -1;
                // Columns go from left to right, so the last hit is the rightmost ink. Faint
                // antialiased pixels count too.
                for (int x = 0; x < ink.width(); ++x)
                    for (int y = 0; y < ink.height(); ++y)
                        if (qAlpha(ink.pixel(x, y)) > 0) last_column = x;
                QVERIFY2(last_column < label.contentsRect().width(), qPrintable(where));
            }
        }
    }

    void the_subject_heading_sits_where_the_agenda_heading_does() {
        ShownPupil pupil;
        Plumora& w = *pupil.w;
        w.show_agenda();
        QApplication::processEvents();
        QLabel* agenda_heading = nullptr;
        for (QLabel* label : w.findChildren<QLabel*>())
            if (label->text() == "📅 Agenda") agenda_heading = label;
        QVERIFY(agenda_heading);
        // Measured while the agenda is still up, since opening the subject replaces the screen and
        // the label may go with it.
        const int agenda_top = top_in_window(agenda_heading);
        w.open_subject("Maths");
        QApplication::processEvents();
        QCOMPARE(top_in_window(widget<QLabel>(w, "subject.title")), agenda_top);
    }

    void a_settings_row_is_even_and_a_todays_delete_button_stands_out() {
        // The task is expected to show as due today further down, so this date has to match the
        // current day the fixture gives the program.
        ShownPupil pupil({{"user_lea/agenda.json",
                           R"([{"date": "05/03/2025", "subject": "Maths", "task": "Rendre le devoir"}])"}});
        Plumora& w = *pupil.w;
        QTest::mouseClick(widget<QPushButton>(w, "dashboard.settings"), Qt::LeftButton);
        QWidget* settings = shown_window(w, "settings.window");
        QVERIFY(settings);
        QApplication::processEvents();
        auto* ok = settings->findChild<QPushButton*>("settings.ok.0");
        auto* color = settings->findChild<QPushButton*>("settings.color.0");
        QCOMPARE(color->height(), ok->height());
        QCOMPARE(color->y(), ok->y());
        settings->close();

        w.show_agenda();
        QApplication::processEvents();
        QCOMPARE(widget<QLabel>(w, "agenda.task.0.status")->text(), QString("⚠️ Aujourd'hui !"));
        auto* remove = widget<QPushButton>(w, "agenda.task.0.delete");
        const QImage drawn = remove->grab().toImage();
        // The sample is taken on the left edge at half height, away from the corners and from the
        // centred text.
        QVERIFY(drawn.pixelColor(0, drawn.height() / 2) != QColor("#8B0000"));
    }
};

// The class is declared in this .cpp file, so the generated moc code has to be included after it.
QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
