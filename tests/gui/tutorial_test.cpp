// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <iostream>
#include <sstream>

#include "app/plumora.h"
#include "pupil_fixture.h"
#include "scripted_platform.h"
#include "store/json.h"
#include "test_home.h"
#include "widgets.h"

using namespace plumora;

namespace {

// Drives the tutorial in a Plumora window over a scripted platform, finding labels and buttons by
// object name and checking both the screen and the stored files. The tests put an account whose
// tutorial is still to be read into a fresh TestHome, build the window on it and sign in, in that
// order. They then move through the pages by mouse, by keyboard, or by setting tutorial_page and
// calling display_tutorial_step. The dashboard's title label is the sign that the tutorial has
// ended.
QString shown_title(Plumora& w) { return widget<QLabel>(w, "tutorial.title")->text(); }

// The title label is looked up among the window's children, so the test relies on the dashboard's
// widgets not existing while a tutorial page is shown.
bool on_dashboard(Plumora& w) { return w.findChild<QLabel*>("dashboard.title") != nullptr; }

// What the program prints while `action` runs.
template <class Action>
std::string console_of(Action action) {
    // The buffer has to outlive the swap: std::cout gets its old one back before this stream is
    // destroyed, or later output would go to a dead object. Only text sent through std::cout in
    // this process is caught.
    std::ostringstream captured;
    std::streambuf* const old = std::cout.rdbuf(captured.rdbuf());
    action();
    std::cout.rdbuf(old);
    return captured.str();
}

}  // namespace

class TutorialTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this slot first and then calls the slot of the same name without "_data" once
    // per row, so each language gets its own data folder and window.
    void three_pages_in_each_language_then_the_dashboard_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("first_line");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("skip");
        QTest::addColumn<QString>("last");
        QTest::newRow("Español") << "Español"
                                 << QStringList{"Bienvenido a Plumora", "Tus herramientas del día a día",
                                                "¡Vamos!"}
                                 << "Bienvenido a tu nueva herramienta de trabajo llamada Plumora, "
                                    "desarrollada por Orvanel, Inc."
                                 << "Siguiente"
                                 << "Omitir"
                                 << "Finish";
        QTest::newRow("English") << "English"
                                 << QStringList{"Welcome to Plumora", "Your Everyday Tools", "Let's Go!"}
                                 << "Welcome to your new work tool called Plumora, brought to you by "
                                    "Orvanel, Inc."
                                 << "Next"
                                 << "Skip"
                                 << "Finish";
        QTest::newRow("Deutsch") << "Deutsch"
                                 << QStringList{"Willkommen bei Plumora", "Deine täglichen Werkzeuge",
                                                "Los geht's!"}
                                 << "Willkommen bei deinem neuen Arbeitstool namens Plumora, entwickelt "
                                    "von Orvanel, Inc."
                                 << "Weiter"
                                 << "Überspringen"
                                 << "Finish";
    }
    void three_pages_in_each_language_then_the_dashboard() {
        QFETCH(QString, language);
        QFETCH(QStringList, titles);
        QFETCH(QString, first_line);
        QFETCH(QString, next);
        QFETCH(QString, skip);
        QFETCH(QString, last);
        TestHome home;
        home.write("users.json", one_pupil("lea", "pw", false));
        // The language is stored before the window is built, so the pupil's first page already
        // appears in it.
        home.write("settings.json", QString(R"({"language": "%1"})").arg(language).toUtf8());
        ScriptedPlatform platform;
        Plumora w(platform);
        sign_in(w, "lea", "pw");
        for (int page = 0; page < 3; ++page) {
            QCOMPARE(shown_title(w), titles[page]);
            QCOMPARE(w.size(), QSize(800, 600));
            // Equal minimum and maximum sizes mean the window cannot be resized, on top of having
            // the right size now.
            QCOMPARE(w.minimumSize(), w.maximumSize());
            QCOMPARE(widget<QPushButton>(w, "tutorial.skip")->text(), skip);
            // Pages 0 and 1 carry the row's word for "next"; page 2 carries the closing label,
            // which is "Finish" in all three rows.
            QCOMPARE(widget<QPushButton>(w, "tutorial.next")->text(), page < 2 ? next : last);
            QVERIFY(!on_dashboard(w));
            if (page == 0) {
                const QString text = widget<QLabel>(w, "tutorial.text")->text();
                // Section 0 is the text before the first line break and section 1 the text between
                // the first and second, which must be empty.
                QCOMPARE(text.section('\n', 0, 0), first_line);
                QCOMPARE(text.section('\n', 1, 1), QString());  // the blank line after it
            }
            // The button is looked up again on each pass, since a click may have replaced the
            // page's widgets. The third click, on page 2, leaves the tutorial.
            QTest::mouseClick(widget<QPushButton>(w, "tutorial.next"), Qt::LeftButton);
        }
        QVERIFY(on_dashboard(w));
        // The stored value must be the JSON boolean true; a string or a number would not compare
        // equal.
        QCOMPARE(*account_on_disk(home, "lea").find("tutorial_done"), json::Value(true));
    }

    void skipping_on_the_first_page_records_the_tutorial_as_done() {
        TestHome home;
        // The extra text starts with a comma because it continues the account's JSON record. The
        // member "x" stands for data the program does not know, which has to survive the rewrite
        // of the account.
        home.write("users.json", one_pupil("lea", "pw", false, R"(, "x": [1])"));
        ScriptedPlatform platform;
        Plumora w(platform);
        w.tutorial_page = 2;  // left on the last page before: the tutorial starts over
        sign_in(w, "lea", "pw");
        // This title belongs to page 0, so the 2 set above was dropped at sign-in. No
        // settings.json was written here, and the texts come out in French.
        QCOMPARE(shown_title(w), QString("Bienvenue dans Plumora"));
        QCOMPARE(widget<QPushButton>(w, "tutorial.skip")->text(), QString("Passer"));
        QTest::mouseClick(widget<QPushButton>(w, "tutorial.skip"), Qt::LeftButton);
        QVERIFY(on_dashboard(w));
        const json::Object lea = account_on_disk(home, "lea");
        QCOMPARE(*lea.find("tutorial_done"), json::Value(true));
        QVERIFY(lea.contains("x"));
    }

    void the_keyboard_alone_reads_through_to_the_dashboard() {
        TestHome home;
        home.write("users.json", one_pupil("lea", "pw", false));
        ScriptedPlatform platform;
        Plumora w(platform);
        w.show();
        // Keyboard focus is only reported for a window that is really on screen, so the test waits
        // before it asks for the focus widget.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        sign_in(w, "lea", "pw");
        for (int page = 0; page < 3; ++page) {
            // No Tab is sent, so each new page must itself give the focus to its "next" button;
            // Space then presses it.
            QCOMPARE(QApplication::focusWidget(), widget<QWidget>(w, "tutorial.next"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        }
        QVERIFY(on_dashboard(w));
    }

    void every_page_shows_its_whole_text_and_a_longer_one_scrolls_in_its_card() {
        TestHome home;
        home.write("users.json", one_pupil("lea", "pw", false));
        ScriptedPlatform platform;
        Plumora w(platform);
        sign_in(w, "lea", "pw");
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (int page = 0; page < 3; ++page) {
            w.tutorial_page = page;
            // Drawing a page directly avoids the clicks, so the third page can be measured without
            // moving on to the dashboard.
            w.display_tutorial_step();
            auto* text = widget<QLabel>(w, "tutorial.text");
            QTRY_VERIFY(text->isVisible());
            // heightForWidth is the height the wrapped text needs at the label's present width. A
            // label that is shorter would cut off its last lines; the page's title is printed on
            // failure.
            QVERIFY2(text->height() >= text->heightForWidth(text->width()), qPrintable(shown_title(w)));
        }
        auto* label = widget<QLabel>(w, "tutorial.text");
        // Six copies of the last page's text are more than the card can show, which forces the
        // scrolling case.
        label->setText(label->text().repeated(6));
        auto* card = widget<QScrollArea>(w, "tutorial.card");
        // The top left corner of the button in window coordinates, noted before the event loop has
        // laid out the longer text. It must be the same afterwards: the card scrolls and does not
        // push the buttons down.
        const QPoint buttons_at = widget<QPushButton>(w, "tutorial.next")->mapTo(&w, QPoint());
        // The scroll range grows above 0 only once the layout has found the content taller than
        // the visible area, hence the retry.
        QTRY_VERIFY(card->verticalScrollBar()->maximum() > 0);
        card->verticalScrollBar()->setValue(card->verticalScrollBar()->maximum());
        QCOMPARE(widget<QPushButton>(w, "tutorial.next")->mapTo(&w, QPoint()), buttons_at);
        QCOMPARE(w.size(), QSize(800, 600));
    }

    // Each row breaks one thing only: an unknown language with the valid page 0, or a known
    // language with a page just outside 0 to 2. The lines are compared whole, down to the spacing
    // before the colon and the final line break.
    void a_missing_language_or_page_prints_its_line_and_shows_the_dashboard_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("line");
        QTest::newRow("language") << "Klingon" << 0 << "Erreur: 'Langue non supportée: Klingon'\n";
        QTest::newRow("page") << "Français" << 3 << "Erreur : Page de tutoriel inexistante.\n";
        QTest::newRow("negative page") << "Français" << -1 << "Erreur : Page de tutoriel inexistante.\n";
    }
    void a_missing_language_or_page_prints_its_line_and_shows_the_dashboard() {
        QFETCH(QString, language);
        QFETCH(int, page);
        QFETCH(QString, line);
        TestHome home;
        home.write("users.json", one_pupil("lea", "pw", false));
        ScriptedPlatform platform;
        Plumora w(platform);
        sign_in(w, "lea", "pw");
        // Taken after sign-in, so that the comparison at the end covers display_tutorial_step
        // alone.
        const QByteArray users = home.read("users.json");
        w.current_lang = language;
        w.tutorial_page = page;
        const std::string printed = console_of([&] { w.display_tutorial_step(); });
        QCOMPARE(QString::fromStdString(printed), line);
        QVERIFY(on_dashboard(w));
        QVERIFY(platform.boxes.isEmpty());
        // Falling back to the dashboard is not finishing the tutorial: the accounts file stays the
        // same byte for byte, so tutorial_done is not set.
        QCOMPARE(home.read("users.json"), users);
    }
};

// The class is declared in a .cpp file, so its moc output has to be included at the end for the
// signals and slots code to be built.
QTEST_MAIN(TutorialTest)
#include "tutorial_test.moc"
