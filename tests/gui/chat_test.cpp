// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <memory>

#include "app/plumora.h"
#include "chat/message_rows.h"
#include "pupil_fixture.h"
#include "scripted_platform.h"
#include "store/json.h"
#include "test_home.h"
#include "widgets.h"

using namespace plumora;

namespace {

// The scripted clock reads 2025-03-05 14:30:00.
QByteArray message_json(const QString& user, const QString& text, const QString& timestamp) {
    // The messages all share one id; only the sender, text and time vary. The three-argument arg()
    // fills the places in one pass, so a "%1" inside a text stays as it is, but nothing is
    // escaped: a quote or a backslash in a text would give invalid JSON.
    return QString(R"({"id": "1741181400.0", "user": "%1", "text": "%2", "timestamp": "%3"})")
        .arg(user, text, timestamp)
        .toUtf8();
}

QByteArray list_of(const QList<QByteArray>& messages) {
    QByteArray out = "[";
    // Only the opening bracket is there before the first message, so it gets no comma. An empty
    // list gives "[]", and a and b give "[a, b]".
    for (const QByteArray& m : messages) out += (out.size() > 1 ? ", " : "") + m;
    return out + "]";
}

// Joins two one-account lists by dropping the closing bracket of the first and the opening bracket
// of the second. It relies on one_pupil ending and starting with exactly those characters.
QByteArray two_pupils() {
    const QByteArray lea = one_pupil("lea", "pw", true);
    const QByteArray tom = one_pupil("tom", "pw", true);
    return lea.left(lea.size() - 1) + ", " + tom.mid(1);
}

// The lines as drawn on the screen, to be set against stored(), which reads what is in the file.
QStringList rows(Plumora& w) { return widget<MessageRows>(w, "chat.rows")->texts(); }

// isVisibleTo tells whether the label would show if the window did, so this works before w.show()
// as well. A label that does not exist counts as not shown.
bool shows(Plumora& w, const char* line) {
    auto* label = w.findChild<QLabel*>(line);
    return label && label->isVisibleTo(&w);
}

QLineEdit* entry(Plumora& w) { return widget<QLineEdit>(w, "chat.entry"); }

// Reads the file again at each call and returns a copy, so a result kept in a variable does not
// follow later writes. A file that is not a list gives an empty array, which makes a size check
// fail instead of dereferencing null.
json::Array stored(const TestHome& home) {
    const json::Value file = read_json(home, "messages.json");
    return file.as_array() ? *file.as_array() : json::Array();
}

// The message must be an object whose text is a string; nothing is checked before dereferencing.
std::string text_of(const json::Value& message) { return *message.as_object()->find_string("text"); }

// From the dashboard to the chat, the window active so that Escape reaches it.
void open_chat(Plumora& w) {
    QTest::mouseClick(widget<QPushButton>(w, "dashboard.chat"), Qt::LeftButton);
    w.show();
    w.activateWindow();
    // QVERIFY in a helper returns from the helper only: the failure is recorded, but the calling
    // test carries on.
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

// A signed-in window showing the chat, active so that Escape reaches it;
// `on_dashboard` runs on the dashboard first.
std::unique_ptr<Plumora> chat_window(ScriptedPlatform& platform, const QString& user = "lea",
                                     const std::function<void(Plumora&)>& on_dashboard = {}) {
    auto w = std::make_unique<Plumora>(platform);
    sign_in(*w, user, "pw");
    // Has to come before open_chat, since the callback presses buttons that belong to the
    // dashboard.
    if (on_dashboard) on_dashboard(*w);
    open_chat(*w);
    return w;
}

// Léa signed in and showing the chat (as chat_window shows it), after
// `messages` was written as messages.json when it is not empty.
struct PupilInChat : SignedInPupil {
    // The tests unpack this struct as home, platform and w. A structured binding needs the data
    // members to sit in a single class, so adding one here, beside those of SignedInPupil, would
    // stop these tests from compiling.
    explicit PupilInChat(const QByteArray& messages = {}) : SignedInPupil({{"messages.json", messages}}) {
        open_chat(*w);
    }
};

void send(Plumora& w, const QString& text) {
    entry(w)->setText(text);
    QTest::keyClick(entry(w), Qt::Key_Return);
}

}  // namespace

class ChatTest : public QObject {
    Q_OBJECT

private slots:
    void the_first_entry_writes_an_empty_list_and_shows_the_screen() {
        TestHome home;
        home.write("users.json", one_pupil("lea", "pw", true));
        ScriptedPlatform platform;
        Plumora w(platform);
        sign_in(w, "lea", "pw");
        // Another window creates an account meanwhile: the count is of the file as it is now.
        home.write("users.json", two_pupils());
        QTest::mouseClick(widget<QPushButton>(w, "dashboard.chat"), Qt::LeftButton);

        QCOMPARE(home.read("messages.json"), QByteArray("[]"));
        QCOMPARE(widget<QLabel>(w, "chat.empty")->text(),
                 QString("Conversation vide. Commencez à discuter dès maintenant."));
        // The window has not been shown yet; shows() can still tell the label from a hidden one.
        QVERIFY(shows(w, "chat.empty"));
        QVERIFY(!shows(w, "chat.notice"));
        QCOMPARE(widget<QLabel>(w, "chat.title")->text(), QString("💬 PlumChat"));
        QCOMPARE(widget<QLabel>(w, "chat.user")->text(), QString("Connecté :\nlea"));
        QCOMPARE(widget<QLabel>(w, "chat.accounts")->text(), QString("👥 Élèves :\n2"));
        QCOMPARE(widget<QPushButton>(w, "chat.back")->text(), QString("← Retour"));
        QCOMPARE(widget<QPushButton>(w, "chat.send")->text(), QString("Envoyer ➤"));
        QCOMPARE(entry(w)->placeholderText(), QString("Écrire un message..."));
        QCOMPARE(w.size(), QSize(900, 700));
        QVERIFY(home.read("user_lea/activity.json").contains("\"PlumChat\""));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Unlike the label checks above, the application's focus widget exists only once the
        // window is on the screen.
        QCOMPARE(QApplication::focusWidget(), entry(w));
        QCOMPARE(widget<QPushButton>(w, "chat.send")->size(), QSize(110, 40));
        QVERIFY(platform.boxes.isEmpty());
    }

    void entry_rewrites_the_file_without_what_has_expired() {
        // At 14:30:00 on the clock, a message of 12:30:00 is exactly two hours old and goes, while
        // one sent half a second later stays: reaching two hours is enough to expire. A time still
        // to come, 18:00, is kept.
        PupilInChat chat(list_of({message_json("tom", "vieux", "2025-03-05T12:30:00"),
                                  message_json("tom", "récent", "2025-03-05T12:30:00.5"),
                                  message_json("tom", "futur", "2025-03-05T18:00:00")}));
        auto& [home, platform, w] = chat;
        const json::Array kept = stored(home);
        QCOMPARE(kept.size(), std::size_t(2));
        QCOMPARE(text_of(kept[0]), std::string("récent"));
        QCOMPARE(rows(*w), QStringList({"[12:30] tom: récent", "[18:00] tom: futur"}));
        // Written in the program's layout even when nothing more expires.
        const QByteArray once = home.read("messages.json");
        // list_of wrote everything on one line, so the line breaks and the indentation show that
        // the program itself wrote the file again.
        QVERIFY(once.startsWith("[\n  {\n    \"id\": \"1741181400.0\",\n    \"user\": \"tom\""));
    }

    void sending_stores_the_trimmed_text_and_ignores_blanks() {
        PupilInChat chat;
        auto& [home, platform, w] = chat;
        // A quarter of a second past 14:30, to see how fractions are written: the timestamp has
        // six decimals, .250000, while the id ends in .25.
        platform.clock = QDateTime(QDate(2025, 3, 5), QTime(14, 30, 0, 250));

        // The tag and the entity must be stored and drawn as typed, not read as formatting.
        send(*w, "  Bonjour <b>&amp; à tous  ");
        const json::Array after_first = stored(home);
        QCOMPARE(after_first.size(), std::size_t(1));
        const json::Object& message = *after_first[0].as_object();
        QCOMPARE(*message.find_string("user"), std::string("lea"));
        QCOMPARE(*message.find_string("text"), std::string("Bonjour <b>&amp; à tous"));
        QCOMPARE(*message.find_string("timestamp"), std::string("2025-03-05T14:30:00.250000"));
        // The integer division drops the 250 ms, which the suffix puts back. The seconds are
        // computed from the clock because the epoch value of a local time depends on the machine's
        // time zone.
        QCOMPARE(*message.find_string("id"),
                 std::to_string(platform.clock.toMSecsSinceEpoch() / 1000) + ".25");
        QCOMPARE(entry(*w)->text(), QString());
        QCOMPARE(rows(*w), QStringList({"[14:30] lea: Bonjour <b>&amp; à tous"}));
        QVERIFY(!shows(*w, "chat.empty"));

        const QByteArray before = home.read("messages.json");
        entry(*w)->setText("   ");
        QTest::mouseClick(widget<QPushButton>(*w, "chat.send"), Qt::LeftButton);
        // A blank message is not sent: the entry keeps its spaces, and the file stays the same to
        // the byte.
        QCOMPARE(entry(*w)->text(), QString("   "));
        QCOMPARE(home.read("messages.json"), before);

        // The button sends just as Return does, and the second message is added to the first.
        entry(*w)->setText("encore");
        QTest::mouseClick(widget<QPushButton>(*w, "chat.send"), Qt::LeftButton);
        QCOMPARE(stored(home).size(), std::size_t(2));
        QVERIFY(platform.boxes.isEmpty());
    }

    void the_last_fifty_of_sixty_messages_are_drawn_in_order() {
        // The sixty share one time, so only their place in the file can give the order. Being half
        // an hour old, none of them expires.
        QList<QByteArray> sixty;
        for (int i = 1; i <= 60; ++i)
            sixty << message_json("tom", QString("m%1").arg(i), "2025-03-05T14:00:00");
        PupilInChat chat(list_of(sixty));
        auto& [home, platform, w] = chat;
        const QStringList shown = rows(*w);
        QCOMPARE(shown.size(), 50);
        // 60 - 50 = 10 messages are left out, so the first one drawn is m11.
        QCOMPARE(shown.first(), QString("[14:00] tom: m11"));
        QCOMPARE(shown.last(), QString("[14:00] tom: m60"));
    }

    void the_area_opens_on_the_newest_message_and_follows_only_a_reader_at_the_bottom() {
        QList<QByteArray> forty;
        for (int i = 1; i <= 40; ++i)
            forty << message_json("tom", QString("m%1").arg(i), "2025-03-05T14:00:00");
        PupilInChat chat(list_of(forty));
        auto& [home, platform, w] = chat;
        QScrollBar* bar = widget<QScrollArea>(*w, "chat.messages")->verticalScrollBar();
        // The scroll range is known only once the rows have been laid out, which takes a turn of
        // the event loop, hence the retry. A range of zero would also make the next check pass for
        // nothing.
        QTRY_VERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());

        // Stands in for another window: writes the file with one more message, then runs the poll
        // by hand instead of waiting for its timer. The list keeps growing from call to call, and
        // processEvents lets the new row be laid out.
        const auto arrives = [&](const QString& text) {
            forty << message_json("tom", text, "2025-03-05T14:00:00");
            home.write("messages.json", list_of(forty));
            w->auto_refresh_loop();
            QApplication::processEvents();
        };
        // Resting at the bottom, a message from another window comes into view.
        const int before = bar->maximum();
        arrives("m41");
        // The range has to grow before the position is compared, or the old bottom would be taken
        // for the new one.
        QTRY_VERIFY(bar->maximum() > before);
        QCOMPARE(bar->value(), bar->maximum());

        // A reader of older messages stays where they are.
        bar->setValue(0);
        // The poll draws m42 below the visible part; following it here would take the reader away
        // from the page being read.
        arrives("m42");
        QCOMPARE(bar->value(), 0);

        // The pupil's own message shows, wherever the pupil was reading.
        const int reading = bar->maximum();
        send(*w, "le mien");
        // The bar still stands at the top from the step before, so ending at the maximum means
        // that sending moved it all the way down.
        QTRY_VERIFY(bar->maximum() > reading);
        QTRY_COMPARE(bar->value(), bar->maximum());
        QCOMPARE(rows(*w).last(), QString("[14:30] lea: le mien"));
    }

    void the_signed_in_name_and_the_empty_line_are_drawn_whole() {
        TestHome home;
        home.write("users.json", one_pupil("Marie-Charlotte Dubois-Lefebvre", "pw", true));
        ScriptedPlatform platform;
        auto w = chat_window(platform, "Marie-Charlotte Dubois-Lefebvre");
        QApplication::processEvents();
        for (const char* name : {"chat.user", "chat.empty"}) {
            auto* label = widget<QLabel>(*w, name);
            // heightForWidth gives the height the wrapped text needs at the label's present width;
            // a lower label would cut off its last lines.
            QVERIFY2(label->height() >= label->heightForWidth(label->width()), name);
        }
        // The name wraps at 160 onto more lines than the two of the label's text.
        auto* user = widget<QLabel>(*w, "chat.user");
        QVERIFY(user->contentsRect().width() <= 160);
        QVERIFY(user->height() >= 3 * user->fontMetrics().lineSpacing());
    }

    void a_message_longer_than_the_toolkits_default_limit_is_sent_whole() {
        PupilInChat chat;
        auto& [home, platform, w] = chat;
        // 8000 times 5 characters, less the final space, is above QLineEdit's default maximum of
        // 32767. The text is trimmed here because sending trims it too, and the comparison is with
        // the whole text.
        const QString pasted = QString("long ").repeated(8000).trimmed();  // 39,999 characters
        entry(*w)->insert(pasted);
        QTest::keyClick(entry(*w), Qt::Key_Return);
        QCOMPARE(QString::fromStdString(text_of(stored(home).back())), pasted);
    }

    void escape_asks_before_emptying_the_conversation() {
        PupilInChat chat(list_of({message_json("tom", "salut", "2025-03-05T14:00:00")}));
        auto& [home, platform, w] = chat;
        const QByteArray before = home.read("messages.json");

        // Answering no must leave both the file and the drawn rows as they were.
        platform.answers.enqueue(false);
        QTest::keyClick(entry(*w), Qt::Key_Escape);
        QCOMPARE(platform.boxes.size(), 1);
        QCOMPARE(platform.boxes[0].title, QString("PlumChat"));
        QCOMPARE(platform.boxes[0].text, QString("Supprimer toute la conversation pour tout le monde ?"));
        // Escape then Return does not empty everyone's conversation.
        QVERIFY(platform.boxes[0].default_answer == Platform::DefaultAnswer::No);
        QCOMPARE(home.read("messages.json"), before);
        QCOMPARE(rows(*w).size(), 1);

        platform.answers.enqueue(true);
        QTest::keyClick(w.get(), Qt::Key_Escape);  // anywhere in the window
        // Only the question is added: emptying the conversation shows no box of its own
        // afterwards.
        QCOMPARE(platform.boxes.size(), 2);
        QCOMPARE(home.read("messages.json"), QByteArray("[]"));
        QVERIFY(rows(*w).isEmpty());
        QVERIFY(shows(*w, "chat.empty"));
    }

    void backspace_removes_the_last_message_only_from_an_empty_entry() {
        PupilInChat chat(list_of({message_json("tom", "un", "2025-03-05T14:00:00"),
                                  message_json("zoe", "deux", "2025-03-05T14:01:00")}));
        auto& [home, platform, w] = chat;

        // With text in the entry, the key erases a character, "ab" becoming "a", and the stored
        // messages are left alone.
        entry(*w)->setText("ab");
        QTest::keyClick(entry(*w), Qt::Key_Backspace);
        QCOMPARE(entry(*w)->text(), QString("a"));
        QCOMPARE(stored(home).size(), std::size_t(2));

        entry(*w)->clear();
        QTest::keyClick(entry(*w), Qt::Key_Backspace);  // whoever sent it, no question
        QCOMPARE(stored(home).size(), std::size_t(1));
        QCOMPARE(text_of(stored(home)[0]), std::string("un"));
        QCOMPARE(rows(*w), QStringList({"[14:00] tom: un"}));

        // Removing the only message left writes an empty list; the file is not deleted.
        QTest::keyClick(entry(*w), Qt::Key_Backspace);
        QCOMPARE(home.read("messages.json"), QByteArray("[]"));
        QVERIFY(shows(*w, "chat.empty"));
        QTest::keyClick(entry(*w), Qt::Key_Backspace);  // nothing left: the key only edits
        QCOMPARE(home.read("messages.json"), QByteArray("[]"));
        QVERIFY(platform.boxes.isEmpty());
    }

    void backspace_removes_nothing_else_when_another_window_removed_the_message() {
        PupilInChat chat(list_of({message_json("tom", "un", "2025-03-05T14:00:00")}));
        auto& [home, platform, w] = chat;
        // Another window removed "un" and stored a new message: same count, so not drawn yet.
        const QByteArray other = list_of({message_json("zoe", "deux", "2025-03-05T14:02:00")});
        home.write("messages.json", other);
        // The window still shows "un" as the last message, and that is the one the key stands for.
        // Since it is gone from the file, nothing is removed: "deux", which the pupil has not
        // seen, must survive and is drawn instead.
        QTest::keyClick(entry(*w), Qt::Key_Backspace);
        // The one-line layout from list_of is still there, so the file was not even rewritten with
        // the same content.
        QCOMPARE(home.read("messages.json"), other);
        QCOMPARE(rows(*w), QStringList({"[14:02] zoe: deux"}));
    }

    // Qt Test calls this function first, then runs the test of the same name once for each row,
    // handing it the row's value through QFETCH.
    void leaving_stops_the_poll_and_the_escape_key_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("back button") << "back";
        // Secondary windows opened before the chat rebuild the container from over it.
        QTest::newRow("tile settings change") << "settings";
        QTest::newRow("grade saved from an open window") << "grade";
    }

    void leaving_stops_the_poll_and_the_escape_key() {
        QFETCH(QString, way);
        TestHome home;
        home.write("users.json", one_pupil("lea", "pw", true));
        ScriptedPlatform platform;
        // A QPointer turns null by itself if the window it follows is deleted, where a plain
        // pointer would be left dangling.
        QPointer<QWidget> secondary;
        // The callback runs inside chat_window, before it returns, so capturing way and secondary
        // by reference is sound.
        auto w = chat_window(platform, "lea", [&](Plumora& dashboard) {
            if (way == "settings") {
                QTest::mouseClick(widget<QPushButton>(dashboard, "dashboard.settings"), Qt::LeftButton);
                secondary = widget<QWidget>(dashboard, "settings.window");
            } else if (way == "grade") {
                QTest::mouseClick(widget<QPushButton>(dashboard, "dashboard.gradebook"), Qt::LeftButton);
                QTest::mouseClick(widget<QPushButton>(dashboard, "gradebook.add"), Qt::LeftButton);
                secondary = widget<QWidget>(dashboard, "gradebook.add_window");
                secondary->findChild<QLineEdit*>("gradebook.add.value")->setText("12");
                // The chat is reached from the dashboard, so the gradebook is left while its add
                // window stays open with a value ready to be saved.
                QTest::mouseClick(widget<QPushButton>(dashboard, "gradebook.back"), Qt::LeftButton);
            }
        });
        // Shows that the poll was running, so that finding it stopped below is the effect of
        // leaving.
        QVERIFY(w->auto_refresh_active);
        if (way == "back") QTest::mouseClick(widget<QPushButton>(*w, "chat.back"), Qt::LeftButton);
        else if (way == "settings")
            QTest::mouseClick(secondary->findChild<QPushButton*>("settings.add"), Qt::LeftButton);
        else
            QTest::mouseClick(secondary->findChild<QPushButton*>("gradebook.add.save"), Qt::LeftButton);
        // In the three cases the chat's widgets are gone and the flag is down, whichever way the
        // screen was replaced.
        QVERIFY(!w->findChild<QLineEdit*>("chat.entry"));
        QVERIFY(!w->auto_refresh_active);

        home.write("messages.json", list_of({message_json("tom", "après", "2025-03-05T14:00:00")}));
        // Long enough for at least one tick if the poll were still alive.
        QTest::qWait(1500);
        // The chat was entered without messages, and the file now holds one, so a tick that read
        // it would have filled this list.
        QVERIFY(w->all_messages.empty());  // no tick read the file

        w->activateWindow();
        QTest::keyClick(w.get(), Qt::Key_Escape);
        // Escape belongs to the chat screen: after leaving, it must neither ask the question nor
        // touch the file.
        QVERIFY(platform.boxes.isEmpty());
        QCOMPARE(stored(home).size(), std::size_t(1));
    }

    void a_damaged_file_is_moved_aside_and_the_poll_leaves_it_alone() {
        // The list and its object are never closed, so nothing in this file can be read.
        const QByteArray broken = "[{\"id\": \"1\", \"user\": \"tom\"";
        PupilInChat chat(broken);
        auto& [home, platform, w] = chat;
        // The damaged bytes are kept under another name before the empty list takes their place.
        QCOMPARE(home.read("messages.json.damaged"), broken);
        QCOMPARE(home.read("messages.json"), QByteArray("[]"));
        QVERIFY(shows(*w, "chat.notice"));
        QVERIFY(widget<QLabel>(*w, "chat.notice")->text().contains("endommagé"));
        QVERIFY(shows(*w, "chat.empty"));

        // Damaged again while shown: a message without time among readable ones.
        const QByteArray partly = list_of({message_json("tom", "lisible", "2025-03-05T14:00:00"),
                                           R"({"id": "2", "user": "zoe", "text": "sans heure"})"});
        home.write("messages.json", partly);
        QTest::qWait(1300);  // at least one tick: no box, no write, nothing drawn from it
        // A tick only reads. Setting the file aside is left to an action that has to write it,
        // here the message sent next.
        QCOMPARE(home.read("messages.json"), partly);
        QVERIFY(rows(*w).isEmpty());

        send(*w, "me voilà");
        // The name ending in .damaged is taken by the first file, so this one gets the next number
        // and neither overwrites the other.
        QCOMPARE(home.read("messages.json.damaged.2"), partly);
        const json::Array now_stored = stored(home);
        // The readable message is kept and the new one follows it; "sans heure", which has no
        // time, remains only in the file set aside.
        QCOMPARE(now_stored.size(), std::size_t(2));
        QCOMPARE(text_of(now_stored[0]), std::string("lisible"));
        QCOMPARE(rows(*w), QStringList({"[14:00] tom: lisible", "[14:30] lea: me voilà"}));
        QVERIFY(platform.boxes.isEmpty());
    }

    void members_that_are_not_texts_show_empty_and_a_huge_message_keeps_the_layout() {
        // One word without a space, which cannot be wrapped between words and would stretch the
        // row, and the window with it, if it were drawn as it is.
        const QString huge(100'000, QChar('x'));
        PupilInChat chat(
            list_of({R"({"id": 5, "user": 12, "text": null, "timestamp": "2025-03-05T14:00:00"})",
                     message_json("tom", huge, "2025-03-05T14:01:00")}));
        auto& [home, platform, w] = chat;
        // The user is a number and the text is null, so both are drawn as empty, and only the time
        // and the punctuation remain of the row.
        QCOMPARE(rows(*w).first(), QString("[14:00] : "));
        QCOMPARE(text_of(stored(home).back()), huge.toStdString());  // stored whole
        QApplication::processEvents();
        auto* area = widget<QScrollArea>(*w, "chat.messages");
        // The content is no wider than the part of it that shows, so there is nothing to scroll
        // sideways.
        QVERIFY(area->widget()->width() <= area->viewport()->width());
        QCOMPARE(w->width(), 900);
        QVERIFY(rows(*w).last().startsWith("[14:01] tom: xxx"));
        // The drawn row is a shortened form, under 10,000 characters out of 100,000; the file
        // keeps them all, as checked above.
        QVERIFY(rows(*w).last().size() < 10'000);
    }

    void two_windows_on_one_data_folder_see_each_other_and_lose_nothing() {
        TestHome home;
        home.write("users.json", two_pupils());
        // One platform for each window keeps their boxes apart, while the data folder is shared.
        ScriptedPlatform platform_lea, platform_tom;
        auto lea = chat_window(platform_lea, "lea");
        auto tom = chat_window(platform_tom, "tom");

        send(*lea, "coucou");
        // Nothing calls the refresh here: Tom's window has to find the message through its own
        // timer, within 1.5 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(rows(*tom), QStringList({"[14:30] lea: coucou"}), 1500);

        // Both send in the same second, before either has seen the other's message.
        send(*lea, "de léa");
        // Tom's window has not drawn "de léa" yet. Sending has to start from the file as it is
        // now, since writing back the list the window already held would erase that message.
        send(*tom, "de tom");
        QStringList texts;
        for (const json::Value& message : stored(home)) texts << QString::fromStdString(text_of(message));
        QCOMPARE(texts, QStringList({"coucou", "de léa", "de tom"}));
        // Léa's window has drawn only her own two messages until its next tick brings in Tom's.
        QTRY_COMPARE_WITH_TIMEOUT(rows(*lea).size(), 3, 1500);
        QCOMPARE(rows(*lea), rows(*tom));
        QVERIFY(platform_lea.boxes.isEmpty() && platform_tom.boxes.isEmpty());
    }
};

// The class is declared in this .cpp file, so the code moc generates for it has to be included
// below, after its definition.
QTEST_MAIN(ChatTest)
#include "chat_test.moc"
