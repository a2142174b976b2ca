// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "../plumie_pupil/pupil_fixture.h"
#include "../store/folder_snapshot.h"
#include "app/plumora.h"
#include "bot/cascade.h"
#include "pupil_fixture.h"
#include "scripted_platform.h"
#include "store/activity_recorder.h"
#include "test_home.h"
#include "widgets.h"

namespace {

// The transcript's plain text as the screen opens, with its closing blank line, so that expected
// exchanges can be appended to it directly.
const QString welcome =
    "Plumie: Bonjour ! Je suis Plumie, votre assistant scolaire intelligent.\n"
    "Je peux vous aider avec :\n"
    "  • Calculs mathématiques (ex: 15*7+32, sqrt(144), 2^10)\n"
    "  • Conversions d'unités (ex: convertir 5 km en m, 3 kg en g)\n"
    "  • Géographie (capitales, pays, fleuves, montagnes...)\n"
    "  • Sciences (biologie, physique, chimie...)\n"
    "  • Histoire (dates, événements, personnages...)\n"
    "  • Maths (théorèmes, formules, tables de multiplication...)\n"
    "  • Français (grammaire, conjugaison, figures de style...)\n"
    "  • Aide aux devoirs et explications détaillées\n"
    "\n";

// Asks the bot itself for the expected answer. The conversation test thus checks how the screen
// passes questions on and lays answers out, and does not break when an answer is reworded.
QString answer_to(const char* question) {
    return QString::fromStdString(plumora::bot::compute_response(question));
}

// A pupil with the fixture's files, signed in on its Wednesday, on the bot screen.
void open_fixture_pupil(Plumora& w, ScriptedPlatform& platform, const TestHome& home,
                        const std::string& agenda) {
    home.write("users.json", one_pupil("lea", "pw", true));
    home.write("user_lea/config.json", QByteArray::fromStdString(pupil_fixture::tiles));
    home.write("user_lea/notes.json", QByteArray::fromStdString(pupil_fixture::grades));
    home.write("user_lea/agenda.json", QByteArray::fromStdString(agenda));
    // The platform's clock is set to the fixture's day before signing in, so that whatever the
    // window does from then on sees that Wednesday and not the real date.
    const plumora::DateTime& day = pupil_fixture::wednesday;
    platform.clock = QDateTime(QDate(day.year, day.month, day.day), QTime(day.hour, day.minute));
    sign_in(w, "lea", "pw");
    w.open_bot();
    // The visit to the screen is recorded in the background. Waiting here puts activity.json in
    // place before a caller takes its snapshot; otherwise the file could change later and look
    // like an effect of a question.
    plumora::ActivityRecorder::wait_for_all();
}

// setText replaces whatever the entry held, and Return submits it as a pupil would.
void ask(Plumora& w, const QString& question) {
    auto* entry = widget<QLineEdit>(w, "bot.entry");
    entry->setText(question);
    QTest::keyClick(entry, Qt::Key_Return);
}

}  // namespace

class BotScreenTest : public QObject {
    Q_OBJECT

private slots:
    void the_plumie_tile_opens_a_conversation_that_can_be_cleared() {
        TestHome home;
        home.write("users.json", one_pupil("lea", "pw", true));
        ScriptedPlatform platform;
        Plumora w(platform);
        sign_in(w, "lea", "pw");
        // The tenth default tile is the bot's.
        QTest::mouseClick(widget<QPushButton>(w, "dashboard.tile.9"), Qt::LeftButton);

        // The same widget is used until the way back to the dashboard: asking and clearing change
        // its text without replacing it.
        auto* transcript = widget<QTextEdit>(w, "bot.transcript");
        QVERIFY(transcript->isReadOnly());
        QCOMPARE(transcript->toPlainText(), welcome);
        QCOMPARE(widget<QLineEdit>(w, "bot.entry")->placeholderText(),
                 QString("Posez votre question ou tapez un calcul..."));
        // The pupil types the first question straight away.
        QCOMPARE(w.focusWidget(), widget<QLineEdit>(w, "bot.entry"));
        QVERIFY(home.read("user_lea/activity.json").contains("\"section\": \"Plumie\""));

        // The spaces around the question must be gone from the transcript, which is compared with
        // the trimmed text below.
        ask(w, "  Qu'est-ce que la photosynthèse ?  ");
        ask(w, "Table de 7");
        // An exchange is the question's line, then the answer, then a line break. The break in
        // front of the second "Vous:" is the one that ends the first answer.
        QCOMPARE(transcript->toPlainText(), welcome + "Vous: Qu'est-ce que la photosynthèse ?\n" +
                                                answer_to("Qu'est-ce que la photosynthèse ?") +
                                                "\nVous: Table de 7\n" + answer_to("Table de 7") + "\n");
        QCOMPARE(widget<QLineEdit>(w, "bot.entry")->text(), QString());

        auto* entry = widget<QLineEdit>(w, "bot.entry");
        const QString before = transcript->toPlainText();
        // A blank question is ignored: it adds no exchange, and the entry is not emptied as it is
        // after a real question.
        ask(w, "   ");
        QCOMPARE(transcript->toPlainText(), before);
        QCOMPARE(entry->text(), QString("   "));

        QTest::mouseClick(widget<QPushButton>(w, "bot.clear"), Qt::LeftButton);
        // Clearing replaces the whole transcript, welcome included, but leaves what is being typed
        // in the entry.
        QCOMPARE(transcript->toPlainText(),
                 QString("Plumie: Conversation effacée. Comment puis-je vous aider ?\n\n"));
        QCOMPARE(entry->text(), QString("   "));

        QTest::mouseClick(widget<QPushButton>(w, "bot.back"), Qt::LeftButton);
        QVERIFY(w.findChild<QPushButton*>("dashboard.tile.9"));
    }

    void both_sidebar_buttons_span_the_sidebar() {
        TestHome home;
        home.write("users.json", one_pupil("lea", "pw", true));
        ScriptedPlatform platform;
        Plumora w(platform);
        sign_in(w, "lea", "pw");
        w.open_bot();
        w.show();
        // The layout gives the buttons their final geometry when the window is shown, so widths
        // and positions are read only after that.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (const char* name : {"bot.back", "bot.clear"}) {
            auto* button = widget<QPushButton>(w, name);
            QCOMPARE(button->width(), 180);
            // mapTo converts the button's corner to window coordinates: x = 0 with a width of 180
            // means that it runs from the window's left edge with no margin.
            QCOMPARE(button->mapTo(&w, QPoint(0, 0)).x(), 0);
        }
    }

    // Plumie answers from the pupil's own files on the platform's day; asking
    // writes nothing and records nothing beyond the screen's own visit.
    void plumie_answers_from_the_pupils_agenda_and_grades() {
        TestHome home;
        ScriptedPlatform platform;
        Plumora w(platform);
        open_fixture_pupil(w, platform, home,
                           pupil_fixture::dated(pupil_fixture::agenda, pupil_fixture::wednesday));
        const FolderSnapshot before = snapshot(home.data());
        // Shows that the visit is already part of the snapshot; without it, the equality at the
        // end could fail on a late write or say nothing about the recorder.
        QVERIFY(before.contains("user_lea/activity.json"));
        auto* transcript = widget<QTextEdit>(w, "bot.transcript");
        // Questions and expected answers go through dated() with the same Wednesday as the clock,
        // so the days they mention agree with the agenda. endsWith looks at the latest exchange
        // only, since the transcript keeps growing through the loop.
        for (const pupil_fixture::Question& q : pupil_fixture::questions) {
            const QString question =
                QString::fromStdString(pupil_fixture::dated(q.question, pupil_fixture::wednesday));
            ask(w, question);
            const QString answer =
                QString::fromStdString(pupil_fixture::dated(q.answer, pupil_fixture::wednesday));
            QVERIFY2(transcript->toPlainText().endsWith("Vous: " + question + "\n" + answer + "\n"),
                     qPrintable(question));
        }
        // Gives any recording started by a question the time to reach the disk, where the
        // comparison would see it.
        plumora::ActivityRecorder::wait_for_all();
        QVERIFY(snapshot(home.data()) == before);
        QVERIFY(platform.boxes.isEmpty());
    }

    void a_damaged_agenda_is_plumies_answer_and_stays_as_it_was() {
        TestHome home;
        ScriptedPlatform platform;
        Plumora w(platform);
        // The agenda is cut off in the middle of an object, so it cannot be parsed.
        open_fixture_pupil(w, platform, home, "[{\"date\": ");
        const FolderSnapshot before = snapshot(home.data());
        ask(w, "mes devoirs pour demain");
        // The expected text stops at the opening parenthesis, leaving out the detail that follows
        // it.
        QVERIFY(widget<QTextEdit>(w, "bot.transcript")
                    ->toPlainText()
                    .contains("Vous: mes devoirs pour demain\nPlumie: Je ne peux pas lire votre agenda : le "
                              "fichier « agenda.json » "
                              "est endommagé ("));
        plumora::ActivityRecorder::wait_for_all();
        // The damaged file is neither repaired nor moved aside: asking a question only reads.
        QVERIFY(snapshot(home.data()) == before);
        QVERIFY(platform.boxes.isEmpty());
    }

    void a_sum_typed_with_no_break_spaces_is_computed() {
        TestHome home;
        home.write("users.json", one_pupil("lea", "pw", true));
        ScriptedPlatform platform;
        Plumora w(platform);
        sign_in(w, "lea", "pw");
        w.open_bot();
        ask(w, QString::fromUtf8("2\u00A0+\u202F2"));
        QVERIFY(widget<QTextEdit>(w, "bot.transcript")
                    ->toPlainText()
                    .endsWith(QString::fromUtf8("Plumie: Le résultat est 4\n")));
    }
};

QTEST_MAIN(BotScreenTest)
#include "bot_screen_test.moc"
