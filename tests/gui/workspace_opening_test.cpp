// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <sys/stat.h>

#include "admin_fixture.h"
#include "app/plumora.h"
#include "pupil_fixture.h"
#include "scripted_platform.h"
#include "store/json.h"
#include "store/record_fields.h"
#include "test_home.h"
#include "widgets.h"

using namespace plumora;

namespace {

// Both lists are valid. Paired with a damaged one, they leave a single file that the error message
// can name.
const QByteArray good_tiles = R"([{"name": "Maths", "color": "#008a00", "r": 1, "c": 0, "w": 2, "h": 2}])";
const QByteArray good_grades = R"([{"date": "01/03/2025", "value": 15.0, "scale": 20, "subject": "Maths"}])";

}  // namespace

// Each test lays out a data folder, then builds the window, which either resumes a remembered
// pupil at once or waits for sign_in(). The outcome is read in three places: the boxes the
// platform recorded, current_user, which stays unset when the opening is refused, and the files on
// disk.
class WorkspaceOpeningTest : public QObject {
    Q_OBJECT

private slots:
    void a_damaged_list_keeps_the_pupil_out_with_nothing_written_data() {
        QTest::addColumn<QByteArray>("tiles");   // empty: no config.json
        QTest::addColumn<QByteArray>("grades");  // empty: no notes.json
        QTest::addColumn<QString>("named");
        QTest::newRow("tiles not JSON") << QByteArray("[{") << QByteArray() << "config.json";
        QTest::newRow("tiles not a list")
            << QByteArray(R"({"name": "Maths"})") << good_grades << "config.json";
        // One missing field refuses the whole list; the tile is not dropped or given a default
        // colour.
        QTest::newRow("tile without colour")
            << QByteArray(R"([{"name": "Maths", "r": 1, "c": 0, "w": 2, "h": 2}])") << QByteArray()
            << "config.json";
        // With no config.json a default list would be due. The grades must be read before it is
        // saved, or the refusal would leave a new file behind.
        QTest::newRow("grades not JSON, tiles missing") << QByteArray() << QByteArray("nope") << "notes.json";
        // A number in quotes is not converted: "15" counts as damage.
        QTest::newRow("grade with a text value")
            << good_tiles << QByteArray(R"([{"date": "d", "value": "15", "scale": 20, "subject": "Maths"}])")
            << "notes.json";
    }
    void a_damaged_list_keeps_the_pupil_out_with_nothing_written() {
        QFETCH(QByteArray, tiles);
        QFETCH(QByteArray, grades);
        QFETCH(QString, named);
        TestHome home;
        home.write("users.json", one_pupil("lea", "pw", true));
        if (!tiles.isEmpty()) home.write("user_lea/config.json", tiles);
        if (!grades.isEmpty()) home.write("user_lea/notes.json", grades);
        ScriptedPlatform platform;
        Plumora w(platform);
        // Both snapshots are taken once the window is built, so any difference later comes from
        // the sign-in alone.
        const QByteArray settings = home.read("settings.json");
        const QStringList folder = folder_entries(home.data() / "user_lea");
        // Asks for the pupil to be remembered, which gives the sign-in a reason to write
        // settings.json. The file must still come out unchanged.
        widget<QCheckBox>(w, "login.remember")->setChecked(true);
        sign_in(w, "lea", "pw");

        QCOMPARE(platform.boxes.size(), 1);
        QCOMPARE(platform.boxes[0].kind, Platform::BoxKind::Error);
        QCOMPARE(platform.boxes[0].title, QString("Erreur"));
        QVERIFY2(platform.boxes[0].text.contains("« " + named + " »"), qPrintable(platform.boxes[0].text));
        QVERIFY(!w.current_user);
        QVERIFY(w.findChild<QLineEdit*>("login.user"));
        QCOMPARE(home.read("settings.json"), settings);
        // Also catches files that were not there before, such as the activity.json a successful
        // opening leaves.
        QCOMPARE(folder_entries(home.data() / "user_lea"), folder);
        if (!tiles.isEmpty()) QCOMPARE(home.read("user_lea/config.json"), tiles);
        if (!grades.isEmpty()) QCOMPARE(home.read("user_lea/notes.json"), grades);
    }

    void a_resumed_pupil_with_a_damaged_list_lands_on_sign_in() {
        TestHome home;
        home.write("users.json", one_pupil("lea", "pw", true));
        // These settings make the constructor resume lea by itself, so the test never calls
        // sign_in().
        home.write("settings.json", R"({"remember_me": true, "saved_user": "lea"})");
        // Valid JSON and a list, but its one element is a number instead of a tile.
        home.write("user_lea/config.json", "[1]");
        ScriptedPlatform platform;
        Plumora w(platform);
        QCOMPARE(platform.boxes.size(), 1);
        QVERIFY(platform.boxes[0].text.contains("config.json"));
        QVERIFY(!w.current_user);
        QVERIFY(w.findChild<QLineEdit*>("login.user"));
        QCOMPARE(folder_entries(home.data() / "user_lea"), QStringList({"config.json"}));
    }

    void stored_lists_are_used_as_they_are_and_missing_folders_come_back() {
        TestHome home;
        home.write("users.json", one_pupil("lea", "pw", true));
        // Holds what a stricter reader might tidy up: an unknown field, the same name twice and a
        // name with a slash.
        const QByteArray tiles = R"([
            {"name": "Arts", "color": "#d80073", "r": 1, "c": 0, "w": 1, "h": 1, "extra": 1},
            {"name": "Arts", "color": "#d80073", "r": 1, "c": 1, "w": 1, "h": 1},
            {"name": "Maths", "color": "#008a00", "r": 2, "c": 0, "w": 1, "h": 1},
            {"name": "Sub/Folder", "color": "#008a00", "r": 2, "c": 1, "w": 1, "h": 1}])";
        home.write("user_lea/config.json", tiles);
        home.write("user_lea/notes.json", good_grades);
        home.write("user_lea/Maths", "a file where the folder would go");
        home.write("user_lea/Old/kept.txt", "kept");
        ScriptedPlatform platform;
        Plumora w(platform);
        sign_in(w, "lea", "pw");

        QVERIFY(platform.boxes.isEmpty());
        // Compares parsed values, so spacing does not matter, but the extra field, the duplicate
        // and the order must all have survived in memory.
        QVERIFY(json::Value(plumora::record::write_list(w.subjects_data)) ==
                *json::parse(tiles.toStdString()));
        QCOMPARE(w.notes_data.size(), std::size_t(1));
        // Compared byte for byte, so even saving the same tiles in another layout would fail.
        QCOMPARE(home.read("user_lea/config.json"), tiles);
        QCOMPARE(home.read("user_lea/notes.json"), good_grades);
        QCOMPARE(home.read("user_lea/Maths"), QByteArray("a file where the folder would go"));
        QCOMPARE(home.read("user_lea/Old/kept.txt"), QByteArray("kept"));
        // Of the four tiles only "Arts" gains a folder, once for its two tiles. "Maths" is still
        // the plain file, "Sub/Folder" makes nothing, and "Old", which no tile names, is kept.
        QCOMPARE(folder_entries(home.data() / "user_lea"),
                 QStringList({"Arts", "Maths", "Old", "activity.json", "config.json", "notes.json"}));
        QVERIFY(w.findChild<QPushButton*>("dashboard.tile.3"));  // shown, without a folder
    }

    void an_open_data_folder_is_closed_and_new_folders_are_the_pupils_alone() {
        TestHome home;
        home.write("users.json", one_pupil("lea", "pw", true));
        std::filesystem::permissions(home.data(), std::filesystem::perms(0755));
        // With no mask, a new folder gets exactly the mode the program asks for; a strict mask
        // could hide a mode that is too open. The mask belongs to the whole process, so it is put
        // back after the sign-in.
        const mode_t saved_mask = ::umask(0);
        ScriptedPlatform platform;
        Plumora w(platform);
        sign_in(w, "lea", "pw");
        ::umask(saved_mask);

        QVERIFY(platform.boxes.isEmpty());
        const auto mode = [&](const char* relative) {
            return std::filesystem::status(home.data() / relative).permissions();
        };
        // An empty relative path stands for the data folder itself, which began at 0755.
        QCOMPARE(mode(""), std::filesystem::perms(0700));
        QCOMPARE(mode("users.json"), std::filesystem::perms(0644));  // the content keeps its modes
        QCOMPARE(mode("user_lea"), std::filesystem::perms(0700));
        // No config.json was stored, so this folder and the next come from the default tiles.
        QCOMPARE(mode("user_lea/Maths"), std::filesystem::perms(0700));
        QCOMPARE(mode("user_lea/Option"), std::filesystem::perms(0700));
    }

    void a_pupil_without_grades_gets_no_notes_file() {
        TestHome home;
        home.write("users.json", one_pupil("lea", "pw", true));
        ScriptedPlatform platform;
        Plumora w(platform);
        sign_in(w, "lea", "pw");
        QVERIFY(w.notes_data.empty());
        QCOMPARE(w.subjects_data.size(), std::size_t(10));
        QVERIFY(!home.exists("user_lea/notes.json"));
    }

    void a_tile_list_that_cannot_be_written_is_reported_and_the_pupil_stays_out() {
        TestHome home;
        home.write("users.json", one_pupil("lea", "pw", true));
        // A resumption writes nothing before the tiles, so the tiles' save is the one that fails.
        home.write("settings.json", R"({"remember_me": true, "saved_user": "lea"})");
        ScriptedPlatform platform;
        // Declared outside the block so that the window outlives the write limit and can be
        // examined once files can grow again.
        std::unique_ptr<Plumora> w;
        {
            const NoFileCanGrow full_disk;
            w = std::make_unique<Plumora>(platform);
        }
        // More than one box is accepted, but the first has to be the one about the tiles.
        QVERIFY(!platform.boxes.isEmpty());
        QCOMPARE(platform.boxes[0].kind, Platform::BoxKind::Error);
        QCOMPARE(platform.boxes[0].title, QString("Erreur"));
        QVERIFY2(platform.boxes[0].text.contains("« config.json »"), qPrintable(platform.boxes[0].text));
        QVERIFY(!w->current_user);
        QVERIFY(w->findChild<QLineEdit*>("login.user"));
        // The failed save must not leave an empty or partial list, which the next opening would
        // take for a damaged one.
        QVERIFY(!home.exists("user_lea/config.json"));
    }
};

QTEST_MAIN(WorkspaceOpeningTest)
#include "workspace_opening_test.moc"
