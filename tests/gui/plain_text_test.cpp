// SPDX-License-Identifier: GPL-3.0-or-later
// Text from a file or from a pupil reaches the screen character for
// character, wherever it is shown: each hostile text is stored everywhere a
// pupil's or the administrator's screen shows stored text, and each place is
// read back the way the toolkit would draw it.
#include <QComboBox>
#include <QDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QWindow>
#include <filesystem>

#include "admin_fixture.h"
#include "app/plumora.h"
#include "chat/message_rows.h"
#include "hostile_texts.h"
#include "pupil_fixture.h"
#include "scripted_platform.h"
#include "store/json.h"
#include "store/paths.h"
#include "test_home.h"
#include "ui/elided_text.h"
#include "widgets.h"

using namespace plumora;

namespace {

// Stands in for the text when the toolkit would not draw it as written, so the comparison with the
// stored text fails and the report names the cause.
const QString markup_read = "‹lu comme du balisage›";

// What a label draws: its text, unless the toolkit reads it as markup.
QString label_shows(const QLabel* label) {
    // An AutoText label is judged by the same Qt function that decides how it is drawn. Any other
    // format than these two counts as markup.
    const bool plain = label->textFormat() == Qt::PlainText ||
                       (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
    return plain ? label->text() : markup_read;
}

// What a button draws: a single "&" would become a keyboard shortcut and vanish.
QString button_shows(const QPushButton* button) {
    // The mnemonic is empty when no single "&" marks a letter: "R&D" has one and fails, while
    // "R&&D" has none.
    if (!QKeySequence::mnemonic(button->text()).isEmpty()) return markup_read;
    // A doubled "&" is drawn as one, so "R&&D" is compared as "R&D".
    return QString(button->text()).replace("&&", "&");
}

// What a tooltip shows: the toolkit reads it as markup when it looks like markup.
QString tooltip_shows(const QString& tip) {
    if (!Qt::mightBeRichText(tip)) return tip;
    // A tip may be written as escaped HTML and still be right, so it is rendered first and its
    // visible text compared. Line separators and no-break spaces become the plain characters of
    // the stored text.
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText().replace(QChar::LineSeparator, '\n').replace(QChar::Nbsp, ' ');
}

// The title the window system is given.
QString title_shows(QWidget* window) { return window->windowHandle()->title(); }

// Gives a complete JSON string with its quotes, so a text holding quotes, backslashes or line
// breaks can be joined into the documents below without breaking them.
std::string json_text(const QString& text) { return json::quote(text.toStdString()); }

// The tile under test is the second of two, which is why the tests look for index 1 in the tile,
// import and settings names.
QByteArray one_tile_config(const QString& name) {
    return QString::fromStdString(
               "[{\"name\": \"Plumie\", \"color\": \"#333333\", \"r\": 1, \"c\": 0, \"w\": 1, \"h\": 1},"
               " {\"name\": " +
               json_text(name) + ", \"color\": \"#0078d7\", \"r\": 1, \"c\": 1, \"w\": 1, \"h\": 1}]")
        .toUtf8();
}

// A closed window may linger among the children until it is deleted, so hidden ones are passed
// over, as are widgets that are not windows. Returns null when none is on screen.
QWidget* shown_window(Plumora& w, const char* object_name) {
    for (QWidget* window : w.findChildren<QWidget*>(object_name))
        if (window->isWindow() && window->isVisible()) return window;
    return nullptr;
}

}  // namespace

// Each test runs once for each hostile text its data function supplies, with fresh fixtures, so a
// failure names the text and the place that altered it.
class PlainTextTest : public QObject {
    Q_OBJECT

private slots:
    void a_pupils_screens_show_stored_text_as_it_is_data() { add_hostile_texts(); }
    // One text fills the names, dates, task, room, author and message at once, then the test goes
    // from screen to screen. The files are given to the fixture because they must be in place when
    // it signs in.
    void a_pupils_screens_show_stored_text_as_it_is() {
        QFETCH(QString, text);
        const std::string quoted = json_text(text);
        SignedInPupil pupil({
            {"user_lea/config.json", one_tile_config(text)},
            {"user_lea/notes.json", QByteArray::fromStdString("[{\"date\": " + quoted +
                                                              ", \"value\": 12.5, \"scale\": 20,"
                                                              " \"subject\": " +
                                                              quoted + "}]")},
            {"user_lea/agenda.json", QByteArray::fromStdString("[{\"date\": " + quoted + ", \"subject\": " +
                                                               quoted + ", \"task\": " + quoted + "}]")},
            {"messages.json",
             QByteArray::fromStdString("[{\"id\": \"1\", \"user\": " + quoted + ", \"text\": " + quoted +
                                       ", \"timestamp\": \"2025-03-05T14:00:00\"}]")},
            {"user_lea/timetable.json",
             QByteArray::fromStdString("{\"lessons\": [{\"day\": 3, \"start\": \"08:00\", \"end\": \"09:00\","
                                       " \"subject\": " +
                                       quoted + ", \"room\": " + quoted + "}]}")},
        });
        Plumora& w = *pupil.w;
        // Odd data must not keep the pupil out; the screens read below need a signed-in pupil.
        QVERIFY(w.current_user);

        auto* tile = widget<look::ElidedButton>(w, "dashboard.tile.1");
        QVERIFY(tile);
        QCOMPARE(button_shows(tile), text);
        // The drawn text may have "&" doubled for the toolkit, while the button's own full text
        // must be the name itself.
        QCOMPARE(tile->full_text(), text);

        // The subject screen's heading, and a file of that name in a subject.
        const bool names_a_folder = is_path_safe(text.toStdString());
        // A subject's folder carries its name, so a text that cannot serve as a path has its
        // subject screen left out here.
        if (names_a_folder) {
            // The text names both the folder and the file inside it, which puts it in the heading
            // and in the first entry.
            pupil.home.write(std::filesystem::path("user_lea") / text.toStdString() / text.toStdString(),
                             "x");
            QTest::mouseClick(tile, Qt::LeftButton);
            QCOMPARE(label_shows(widget<QLabel>(w, "subject.title")), text);
            // A file name shows its control characters as visible signs instead.
            if (!text.contains('\n')) QCOMPARE(label_shows(widget<QLabel>(w, "subject.entry.0")), text);
            // Back to the dashboard, since the import button pressed next is there.
            w.show_dashboard();
        }

        // The import chooser offers the tile under its name.
        pupil.platform.files.enqueue(QString::fromStdString((pupil.home.path() / "x").string()));
        // The path is queued before this press, which is when the program asks for a file.
        QTest::mouseClick(widget<QPushButton>(w, "dashboard.import"), Qt::LeftButton);
        QWidget* chooser = shown_window(w, "import.chooser");
        QVERIFY(chooser);
        QCOMPARE(button_shows(chooser->findChild<QPushButton*>("import.subject.1")), text);
        chooser->close();

        // The tile settings hold the name in its field.
        QTest::mouseClick(widget<QPushButton>(w, "dashboard.settings"), Qt::LeftButton);
        QWidget* settings = shown_window(w, "settings.window");
        QVERIFY(settings);
        // An input field shows its text literally, so it is compared as it is, without a helper.
        QCOMPARE(settings->findChild<QLineEdit*>("settings.name.1")->text(), text);
        settings->close();

        w.show_agenda();
        // Date, subject and task are all the same text here, so each of the three parts of the
        // line is checked.
        QCOMPARE(label_shows(widget<QLabel>(w, "agenda.task.0.text")),
                 "  " + text + "  |  " + text + "  |  " + text);

        w.show_gradebook();
        QCOMPARE(label_shows(widget<QLabel>(w, "gradebook.group.0")), text + "  (Moy: 12.5/20)");
        QCOMPARE(label_shows(widget<QLabel>(w, "gradebook.grade.0.text")), text + " | Note: 12.5/20");
        // The add window offers the tile under its name.
        QTest::mouseClick(widget<QPushButton>(w, "gradebook.add"), Qt::LeftButton);
        QWidget* add = shown_window(w, "gradebook.add_window");
        QVERIFY(add);
        // The tile under test comes first in this list, although it is second on the dashboard:
        // the Plumie tile is not offered ahead of it.
        QCOMPARE(add->findChild<QComboBox*>("gradebook.add.subject")->itemText(0), text);
        add->close();

        // A lesson's block, its tooltip and its window; today's line on the dashboard.
        w.show_dashboard();
        // The line holds the lesson stored for day 3, so that must be the day the program takes
        // for today. The stored "08:00" is shown as "8:00".
        QCOMPARE(label_shows(widget<QLabel>(w, "dashboard.today")), "Aujourd'hui : " + text + " 8:00");
        QTest::mouseClick(widget<QPushButton>(w, "dashboard.timetable"), Qt::LeftButton);
        QCOMPARE(label_shows(widget<QLabel>(w, "timetable.block.0.subject")), text);
        QCOMPARE(label_shows(widget<QLabel>(w, "timetable.block.0.room")), text);
        // The tip joins subject, hours and room on three lines; it must show the line breaks as
        // well as the text, even if it is written as markup.
        QCOMPARE(tooltip_shows(widget<QPushButton>(w, "timetable.block.0")->toolTip()),
                 text + "\n8:00 – 9:00\n" + text);
        QTest::mouseClick(widget<QPushButton>(w, "timetable.block.0"), Qt::LeftButton);
        QWidget* lesson = shown_window(w, "timetable.lesson_window");
        QVERIFY(lesson);
        QCOMPARE(lesson->findChild<QComboBox*>("timetable.lesson.subject")->currentText(), text);
        QCOMPARE(lesson->findChild<QLineEdit*>("timetable.lesson.room")->text(), text);
        lesson->close();

        w.show_dashboard();
        QTest::mouseClick(widget<QPushButton>(w, "dashboard.chat"), Qt::LeftButton);
        // The rows give their texts as a list, so this also checks that the one stored message
        // makes one row, even when it holds line breaks.
        QCOMPARE(widget<MessageRows>(w, "chat.rows")->texts(),
                 QStringList({"[14:00] " + text + ": " + text}));
    }

    void a_cut_text_is_whole_in_its_tooltip_data() { add_hostile_texts(); }
    void a_cut_text_is_whole_in_its_tooltip() {
        QFETCH(QString, text);
        // Thirty repeats add 360 characters, far more than 200 pixels can show, so even the
        // shortest text is cut.
        const QString whole = text + QString(" et la suite").repeated(30);
        look::ElidedLabel label(whole, Qt::ElideMiddle, nullptr);
        label.resize(200, 40);
        label.show();
        // Makes sure the text really was cut; otherwise the tooltip check would prove nothing
        // about a shortened label.
        QVERIFY(label.shown_text().contains("…"));
        QCOMPARE(tooltip_shows(label.toolTip()), whole);
        // The button repeats the check because it has its own drawing, where "&" has a meaning it
        // lacks in the label.
        look::ElidedButton button(whole, nullptr);
        button.resize(200, 40);
        button.show();
        QVERIFY(button.shown_text().contains("…"));
        QCOMPARE(tooltip_shows(button.toolTip()), whole);
    }

    void the_administrators_screens_show_stored_names_as_they_are_data() { add_hostile_texts(); }
    void the_administrators_screens_show_stored_names_as_they_are() {
        QFETCH(QString, text);
        TestHome home;
        // The name is the key of the account, so it reaches the screens from there and not from a
        // field of the account.
        home.write("users.json",
                   QByteArray::fromStdString("{" + json_text(text) +
                                             ": {\"password_hash\": \"x\", \"birth_year\": 2010}}"));
        const bool has_folder = is_path_safe(text.toStdString());
        // Both windows opened further down work on the pupil's folder, so it must exist before the
        // panel is shown.
        if (has_folder)
            home.write(std::filesystem::path("user_" + text.toStdString()) / "activity.json", "[]");
        ScriptedPlatform platform;
        Plumora w(platform);
        w.show_admin_panel();
        w.show();
        // The windows' titles are read from their native handles later, so the main window is
        // really put on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        auto* info = widget<look::ElidedLabel>(w, "admin.row.0.info");
        // Only the start is compared, as the row goes on with details that do not matter here.
        QVERIFY(label_shows(info).startsWith(text + " (Né en 2010)"));

        click_row(w, 0, "ban");
        QCOMPARE(platform.boxes.last().text, "L'application de " + text + " a été bloquée.");
        if (!has_folder) return;  // such an account offers no window about its files

        click_row(w, 0, "activity");
        QWidget* review = shown_window(w, "activity.window");
        QVERIFY(review);
        QCOMPARE(title_shows(review), "Activité de " + text + " — 30 derniers jours");
        // The label is looked for by what it shows, among all those of the window, so its position
        // and name may change freely.
        bool band_found = false;
        for (QLabel* label : review->findChildren<QLabel*>())
            band_found |= label_shows(label) == "📊 Activité de " + text;
        QVERIFY(band_found);

        click_row(w, 0, "grade");
        QWidget* entry = shown_window(w, "grade.window");
        QVERIFY(entry);
        QCOMPARE(title_shows(entry), "Noter " + text);
        bool heading_found = false;
        for (QLabel* label : entry->findChildren<QLabel*>())
            heading_found |= label_shows(label) == "Ajouter une note pour " + text;
        QVERIFY(heading_found);
        w.admin_logout();
    }

    void the_administrators_notice_is_shown_as_written_data() { add_hostile_texts(); }
    void the_administrators_notice_is_shown_as_written() {
        QFETCH(QString, text);
        TestHome home;
        // The last argument is a piece of JSON added inside the account, hence its leading comma.
        // The notice is marked unread so that signing in brings it up.
        home.write(
            "users.json",
            one_pupil("lea", "pw", true,
                      QString::fromStdString(", \"admin_popup\": {\"message\": " + json_text(text) +
                                             ", \"sent_at\": \"2025-03-05T14:07:00\", \"read\": false}")));
        ScriptedPlatform platform;
        Plumora w(platform);
        sign_in(w, "lea", "pw");
        auto* notice = w.findChild<QDialog*>("dashboard.notice");
        QVERIFY(notice);
        // The plain text is what remains after any reading as HTML: tags taken as markup would be
        // missing from it and the comparison would fail.
        QCOMPARE(notice->findChild<QTextEdit*>("notice.message")->toPlainText(), text);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the test class is declared in this source file, not in a header.
QTEST_MAIN(PlainTextTest)
#include "plain_text_test.moc"
