// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/plumora.h"
#include "folder_lock.h"
#include "pupil_fixture.h"
#include "scripted_platform.h"
#include "test_home.h"
#include "widgets.h"

namespace fs = std::filesystem;
using namespace plumora;

namespace {

// A pupil on the dashboard; `tiles` as config.json when given.
struct Pupil {
    // Member order matters: HOME is redirected before the platform and window are built, and
    // destruction runs backwards, so the window goes while its platform and folder still exist.
    TestHome home;
    ScriptedPlatform platform;
    std::unique_ptr<Plumora> window;

    // Both files are written before the window exists, so signing in finds the account and the
    // given tile list. Without `tiles` no config.json is prepared, and the tests then work on the
    // ten default tiles.
    explicit Pupil(const QByteArray& tiles = {}) {
        home.write("users.json", one_pupil("lea", "pw", true));
        if (!tiles.isEmpty()) home.write("user_lea/config.json", tiles);
        window = std::make_unique<Plumora>(platform);
        sign_in(*window, "lea", "pw");
    }
    fs::path folder(const char* name) const { return home.data() / "user_lea" / name; }
    QByteArray config() const { return home.read("user_lea/config.json"); }
    // Counts raw text rather than parsed entries, so it depends on the log's exact spacing after
    // the colon. A log that does not exist counts as 0.
    int logged(const char* section) const {
        return home.read("user_lea/activity.json").count(QByteArray("\"section\": \"") + section + "\"");
    }
    // Opens one more settings window and returns it.
    QWidget* open_settings() {
        // Several settings windows can be open together, so the count before the click tells
        // whether a new one came. Anything but exactly one more gives null, which callers check or
        // rely on not happening.
        const int before = window->findChildren<QWidget*>("settings.window").size();
        QTest::mouseClick(widget<QPushButton>(*window, "dashboard.settings"), Qt::LeftButton);
        const QList<QWidget*> windows = window->findChildren<QWidget*>("settings.window");
        return windows.size() == before + 1 ? windows.last() : nullptr;
    }
};

QPushButton* row_button(QWidget* settings, const char* kind, int row) {
    return widget<QPushButton>(*settings, QString("settings.%1.%2").arg(kind).arg(row).toUtf8().constData());
}

// Setting the text alone stores nothing; the click on the row's "ok" button is what submits the
// name.
void rename(QWidget* settings, int row, const QString& name) {
    widget<QLineEdit>(*settings, QString("settings.name.%1").arg(row).toUtf8().constData())->setText(name);
    QTest::mouseClick(row_button(settings, "ok", row), Qt::LeftButton);
}

// Uses findChild rather than widget(), so a missing tile gives an empty string and the caller's
// comparison reports it.
QString tile_text(Plumora& w, int index) {
    auto* tile = w.findChild<QPushButton*>(QString("dashboard.tile.%1").arg(index));
    return tile ? tile->text() : QString();
}

// A list written by another program, with a tile named as the grade file.
const QByteArray stored_tile_named_notes =
    R"([{"name": "notes.json", "color": "#111111", "r": 1, "c": 0, "w": 1, "h": 1}])";
const QByteArray one_grade = R"([{"date": "01/03/2025", "value": 12.0, "scale": 20, "subject": "Maths"}])";

}  // namespace

// Drives the real window through object names and checks its effects from outside: the stored
// config.json, the folders on disk, the boxes the platform recorded and the activity log. Each
// test builds its own Pupil, hence its own HOME, so no stored state passes from one to the next.
class TileSettingsTest : public QObject {
    Q_OBJECT

private slots:
    // Follows one rename through the disk, the stored list, the dashboard and the log, then covers
    // two special cases: an unchanged name and a tile without a folder.
    void renaming_moves_the_folder_and_keeps_the_place_and_colour() {
        Pupil pupil;
        Plumora& w = *pupil.window;
        // A file inside the folder shows that the rename moves the contents, not just that it
        // creates a folder under the new name.
        pupil.home.write("user_lea/Maths/cours.pdf", "cours");
        QWidget* settings = pupil.open_settings();
        QVERIFY(settings);
        QCOMPARE(settings->windowTitle(), QString("Paramètres"));
        QCOMPARE(pupil.logged("Paramètres"), 1);
        // Looked up with findChild because widget() would fail the test over the very absence
        // expected here.
        QVERIFY(!settings->findChild<QPushButton*>("settings.delete.9"));  // the bot's row
        QVERIFY(row_button(settings, "color", 9));

        const json::Value before = read_json(pupil.home, "user_lea/config.json");
        rename(settings, 0, "Mathématiques");
        QCOMPARE(pupil.home.read("user_lea/Mathématiques/cours.pdf"), QByteArray("cours"));
        QVERIFY(!fs::exists(pupil.folder("Maths")));
        // Only the name is changed in the copy of the earlier list, so the comparison also catches
        // a lost colour, a changed size or a reordered tile.
        json::Value expected = before;
        (*expected.as_array())[0].as_object()->set("name", "Mathématiques");
        QCOMPARE(read_json(pupil.home, "user_lea/config.json"), expected);
        QCOMPARE(tile_text(w, 0), QString("Mathématiques"));
        // The first entry comes from signing in, the second from the dashboard being shown again
        // after the rename.
        QCOMPARE(pupil.logged("Menu Principal"), 2);
        QVERIFY(settings->isVisible());

        // The same name again: saved and shown again, no folder touched.
        rename(settings, 0, "Mathématiques");
        QCOMPARE(pupil.logged("Menu Principal"), 3);
        // No box means the tile's own name is not taken for a clash with an existing folder.
        QVERIFY(pupil.platform.boxes.isEmpty());

        // The bot tile has no folder to move.
        rename(settings, 9, "Robot");
        QVERIFY(!fs::exists(pupil.folder("Robot")));
        QCOMPARE(tile_text(w, 9), QString("Robot"));
    }

    // Compares the raw bytes of config.json and the folder listing after each attempt, so even a
    // harmless rewrite in another format would be noticed.
    void a_refused_rename_changes_nothing() {
        Pupil pupil;
        QWidget* settings = pupil.open_settings();
        const QByteArray config = pupil.config();
        const QStringList folders = folder_entries(pupil.home.data() / "user_lea");
        // The cases are another tile's name, an empty name, the two special directory names, both
        // kinds of path separator, and 256 characters, one more than the 255 that common file
        // systems allow in a file name.
        const QString refused[] = {"Arts", "", "..", ".", "a/b", "a\\b", QString(256, 'x')};
        for (const QString& name : refused) {
            rename(settings, 0, name);
            QCOMPARE(pupil.platform.boxes.size(), 1);
            // Taking the box out empties the list again, so a size of 1 on the next round means
            // exactly one box for that name.
            QCOMPARE(pupil.platform.boxes.takeLast().title, QString("Erreur"));
            QCOMPARE(pupil.config(), config);
            QCOMPARE(folder_entries(pupil.home.data() / "user_lea"), folders);
        }
        // Still the single entry from signing in: a refusal does not show the dashboard again.
        QCOMPARE(pupil.logged("Menu Principal"), 1);
    }

    void the_colour_chooser_cancelled_or_accepted() {
        Pupil pupil;
        Plumora& w = *pupil.window;
        QWidget* settings = pupil.open_settings();
        const QByteArray config = pupil.config();
        // No colour is queued, so the platform reports the chooser as cancelled.
        QTest::mouseClick(row_button(settings, "color", 2), Qt::LeftButton);
        QCOMPARE(pupil.config(), config);
        QCOMPARE(pupil.logged("Menu Principal"), 1);

        pupil.platform.colors.enqueue(QString("#ff8800"));
        QTest::mouseClick(row_button(settings, "color", 2), Qt::LeftButton);
        const json::Value tiles = read_json(pupil.home, "user_lea/config.json");
        QCOMPARE(*(*tiles.as_array())[2].as_object()->find_string("color"), std::string("#ff8800"));
        // The colour must reach the tile on show as well as the file, without signing in again.
        QVERIFY(widget<QPushButton>(w, "dashboard.tile.2")->styleSheet().contains("#ff8800"));
        QVERIFY(settings->isVisible());
    }

    // Goes through the same deletion twice, first refused and then accepted, so the first pass
    // shows that nothing happens before the answer.
    void deleting_asks_and_sends_the_folder_to_the_trash() {
        Pupil pupil;
        Plumora& w = *pupil.window;
        pupil.home.write("user_lea/Arts/dessin.png", "png");
        QWidget* settings = pupil.open_settings();
        const QByteArray config = pupil.config();

        QTest::mouseClick(row_button(settings, "delete", 6), Qt::LeftButton);  // answered no
        QCOMPARE(pupil.platform.boxes.last().title, QString("Supprimer"));
        QCOMPARE(pupil.platform.boxes.last().text, QString("Voulez-vous supprimer Arts ?"));
        // The recorded default is the preselected button; No keeps a stray Enter from deleting a
        // folder.
        QVERIFY(pupil.platform.boxes.last().default_answer == Platform::DefaultAnswer::No);
        QCOMPARE(pupil.config(), config);
        QVERIFY(fs::exists(pupil.folder("Arts")));

        pupil.platform.answers.enqueue(true);
        QTest::mouseClick(row_button(settings, "delete", 6), Qt::LeftButton);
        QVERIFY(!fs::exists(pupil.folder("Arts")));
        // The scripted trash moves the whole folder under its own name, so the file is found at
        // the same relative path.
        QVERIFY(QFile::exists(QDir(pupil.platform.trash_folder).filePath("Arts/dessin.png")));
        const json::Value tiles = read_json(pupil.home, "user_lea/config.json");
        QCOMPARE(tiles.as_array()->size(), 9u);
        // Ten tiles less one leaves nine, and Musique moves from place 7 to the freed place 6.
        QCOMPARE(*(*tiles.as_array())[6].as_object()->find_string("name"), std::string("Musique"));
        QCOMPARE(tile_text(w, 6), QString("Musique"));
        // Unlike a rename, a deletion closes the settings window. The check is retried while
        // events are processed, because a widget may be destroyed only once the event loop runs.
        QTRY_VERIFY(!w.findChild<QWidget*>("settings.window"));
    }

    // Covers a desktop without a trash, where a second question offers permanent deletion. No lock
    // on the pupil's folder may be held while that question waits, or other windows would be
    // blocked until it is answered.
    void without_a_trash_the_pupil_is_asked_with_the_list_free_for_other_windows() {
        Pupil pupil;
        pupil.home.write("user_lea/Arts/dessin.png", "png");
        QWidget* settings = pupil.open_settings();
        pupil.platform.trash = Platform::TrashResult::NoTrash;
        QList<bool> list_free;
        // Runs while the question is still open and tries to take the folder lock at that moment,
        // recording whether it succeeded. Other boxes, such as the first question, are ignored.
        pupil.platform.on_box = [&](const ScriptedPlatform::Box& box) {
            if (box.title == "Supprimer définitivement")
                list_free.append(HeldFolderLock(pupil.home.data() / "user_lea").held());
        };

        // "Non": the tile and its folder stay, and the refusal says why.
        pupil.platform.answers.enqueue(true);
        // One answer is queued for two questions: the first gets yes, and the second finds the
        // queue empty and gets no.
        QTest::mouseClick(row_button(settings, "delete", 6), Qt::LeftButton);
        QCOMPARE(list_free, QList<bool>{true});
        QVERIFY(pupil.platform.boxes.last().text.contains("vous avez choisi de le garder"));
        QVERIFY(fs::exists(pupil.folder("Arts/dessin.png")));
        QCOMPARE(read_json(pupil.home, "user_lea/config.json").as_array()->size(), 10u);

        // "Oui": the folder goes for good, then the tile.
        pupil.platform.answers.enqueue(true);
        // Two answers this time, one for the deletion and one for doing it permanently.
        pupil.platform.answers.enqueue(true);
        QTest::mouseClick(row_button(settings, "delete", 6), Qt::LeftButton);
        // The list still holds the entry from the first attempt, so the second attempt adds one
        // more.
        QCOMPARE(list_free, (QList<bool>{true, true}));
        QVERIFY(!fs::exists(pupil.folder("Arts")));
        QCOMPARE(read_json(pupil.home, "user_lea/config.json").as_array()->size(), 9u);
    }

    // Uses two pupils: one with the default tiles to check what a new tile contains, and one just
    // below the limit to check where adding stops.
    void tiles_are_added_up_to_the_twenty_fourth() {
        Pupil defaults;
        // fs::remove deletes a directory only when it is empty, so this also relies on the Arts
        // folder having no files yet.
        fs::remove(defaults.folder("Arts"));
        QTest::mouseClick(widget<QPushButton>(*defaults.open_settings(), "settings.add"), Qt::LeftButton);
        // The ten default tiles take places 0 to 9, so the added one is at index 10.
        const json::Value added = (*read_json(defaults.home, "user_lea/config.json").as_array())[10];
        QCOMPARE(added,
                 *json::parse(R"({"name": "Nouveau", "color": "#333333", "r": 6, "c": 0, "w": 1, "h": 1})"));
        QVERIFY(fs::is_directory(defaults.folder("Nouveau")));
        QVERIFY(fs::is_directory(defaults.folder("Arts")));  // missing folders come back too
        QCOMPARE(tile_text(*defaults.window, 10), QString("Nouveau"));

        // Starting from 23, one click reaches the limit of 24 without a box and the next one is
        // refused.
        Pupil pupil(tiles_of(23));
        QWidget* settings = pupil.open_settings();
        QTest::mouseClick(widget<QPushButton>(*settings, "settings.add"), Qt::LeftButton);
        const json::Value tiles = read_json(pupil.home, "user_lea/config.json");
        QCOMPARE(tiles.as_array()->size(), 24u);
        QCOMPARE(*(*tiles.as_array())[23].as_object()->find("r"), json::Value(7));
        QVERIFY(pupil.platform.boxes.isEmpty());

        // Taken after the successful addition, so the comparison below isolates the refused click.
        const QByteArray config = pupil.config();
        QTest::mouseClick(widget<QPushButton>(*settings, "settings.add"), Qt::LeftButton);
        QCOMPARE(pupil.platform.boxes.size(), 1);
        QCOMPARE(pupil.platform.boxes.last().title, QString("Limite atteinte"));
        QCOMPARE(pupil.platform.boxes.last().text, QString("Vous ne pouvez pas ajouter plus de 24 tuiles."));
        QCOMPARE(pupil.config(), config);
    }

    void a_long_list_has_rows_for_its_first_tiles_and_says_how_many_are_left_out_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("line");
        // Exactly 24 tiles all fit, so no line is expected.
        QTest::newRow("24") << 24 << QString();
        // 25 - 24 = 1, which needs the singular wording.
        QTest::newRow("25") << 25
                            << QString(
                                   "1 autre tuile n'est pas affichée : cette fenêtre en montre 24 au plus.");
        // 2000 - 24 = 1976, in the plural; the large count also shows that the number of rows does
        // not grow with the list.
        QTest::newRow("2000")
            << 2000
            << QString(
                   "1976 autres tuiles ne sont pas affichées : cette fenêtre en montre 24 au "
                   "plus.");
    }

    void a_long_list_has_rows_for_its_first_tiles_and_says_how_many_are_left_out() {
        QFETCH(int, stored);
        QFETCH(QString, line);
        Pupil pupil(tiles_of(stored));
        QWidget* settings = pupil.open_settings();
        QVERIFY(settings);
        // Each row has one name field, so counting the fields counts the rows, whatever the stored
        // length.
        QCOMPARE(settings->findChildren<QLineEdit*>().size(), 24);
        auto* last = widget<QLineEdit>(*settings, "settings.name.23");
        // Tiles are named by their index, so the 24th and last row shows T23.
        QCOMPARE(last->text(), QString("T23"));
        QCOMPARE(last->accessibleName(), QString("Nom de la tuile T23"));
        QVERIFY(row_button(settings, "delete", 23));
        QCOMPARE(settings->focusWidget(), widget<QLineEdit>(*settings, "settings.name.0"));
        QCOMPARE(left_out_line(settings, "settings.left_out"), line);
    }

    // Changes made through the visible rows must not lose tiles that have no row. T27, at index
    // 27, lies beyond the last row, index 23, and is given a file, a task and a grade to watch.
    void a_tile_beyond_the_rows_keeps_its_folder_tasks_and_grades() {
        Pupil pupil(tiles_of(30));
        pupil.home.write("user_lea/T27/cours.pdf", "cours");
        pupil.home.write("user_lea/agenda.json",
                         R"([{"date": "06/03/2025", "subject": "T27", "task": "Lire"}])");
        pupil.home.write("user_lea/notes.json",
                         R"([{"date": "01/03/2025", "value": 12.0, "scale": 20, "subject": "T27"}])");
        const QByteArray agenda = pupil.home.read("user_lea/agenda.json");
        const QByteArray notes = pupil.home.read("user_lea/notes.json");
        // The whole tile is kept for comparison, since its index changes once an earlier tile is
        // deleted.
        const json::Value beyond = (*read_json(pupil.home, "user_lea/config.json").as_array())[27];
        QWidget* settings = pupil.open_settings();

        // The clash must be found although no row shows T27: the check cannot rely on the visible
        // rows alone.
        rename(settings, 0, "T27");  // its folder is taken
        QCOMPARE(pupil.platform.boxes.takeLast().title, QString("Erreur"));
        rename(settings, 0, "Algèbre");
        pupil.platform.answers.enqueue(true);
        QTest::mouseClick(row_button(settings, "delete", 1), Qt::LeftButton);

        const json::Array tiles = *read_json(pupil.home, "user_lea/config.json").as_array();
        QCOMPARE(tiles.size(), 29u);
        // Deleting the tile at index 1 moves T27 from 27 to 26; the rename at index 0 moves
        // nothing.
        QCOMPARE(tiles[26], beyond);
        QCOMPARE(pupil.home.read("user_lea/T27/cours.pdf"), QByteArray("cours"));
        QCOMPARE(pupil.home.read("user_lea/agenda.json"), agenda);
        QCOMPARE(pupil.home.read("user_lea/notes.json"), notes);
        // With one tile fewer, the next one takes the last row.
        settings = pupil.open_settings();
        // With T1 gone, T24 moves from index 24 to 23 and gets a row. Of the 29 tiles left, 29 -
        // 24 = 5 stay without one.
        QCOMPARE(widget<QLineEdit>(*settings, "settings.name.23")->text(), QString("T24"));
        QCOMPARE(left_out_line(settings, "settings.left_out"),
                 QString("5 autres tuiles ne sont pas affichées : cette fenêtre en montre 24 au plus."));
    }

    // A row is tied to the tile it was built for, not to its index, since another settings window
    // can shift the list meanwhile.
    void rows_act_on_the_tile_they_show_whatever_another_window_did() {
        Pupil pupil;
        Plumora& w = *pupil.window;
        QWidget* first = pupil.open_settings();
        // Opened before any change, so both windows list the same ten tiles.
        QWidget* second = pupil.open_settings();
        QVERIFY(first && second);

        // The first window deletes Maths: every later tile moves up one place.
        pupil.platform.answers.enqueue(true);
        QTest::mouseClick(row_button(first, "delete", 0), Qt::LeftButton);
        QCOMPARE(tile_text(w, 6), QString("Musique"));

        // The second window's Arts row still renames Arts, now at place 5.
        rename(second, 6, "Dessin");
        const json::Value tiles = read_json(pupil.home, "user_lea/config.json");
        // Arts was at 6 and is now at 5. Going by the row number would have renamed Musique, which
        // has moved to 6; the next check rules that out.
        QCOMPARE(*(*tiles.as_array())[5].as_object()->find_string("name"), std::string("Dessin"));
        QCOMPARE(*(*tiles.as_array())[6].as_object()->find_string("name"), std::string("Musique"));
        QVERIFY(fs::is_directory(pupil.folder("Dessin")));

        // Its Maths row finds no tile: nothing changes and the pupil is told.
        const QByteArray config = pupil.config();
        rename(second, 0, "Algèbre");
        QCOMPARE(pupil.config(), config);
        // The title is Info rather than Erreur: the name is acceptable, but the tile it was meant
        // for has gone.
        QCOMPARE(pupil.platform.boxes.last().title, QString("Info"));
        QVERIFY(!fs::exists(pupil.folder("Algèbre")));
    }

    // Tiles with the same name share one folder, so renaming or deleting one of them must leave
    // that folder alone while another still uses it.
    void tiles_sharing_a_name_keep_their_folder_until_the_last_one_goes() {
        Pupil pupil;
        QWidget* settings = pupil.open_settings();
        // The two clicks create tiles 10 and 11, both called Nouveau, on a single folder.
        QTest::mouseClick(widget<QPushButton>(*settings, "settings.add"), Qt::LeftButton);
        QTest::mouseClick(widget<QPushButton>(*settings, "settings.add"), Qt::LeftButton);
        pupil.home.write("user_lea/Nouveau/exposé.odt", "odt");
        settings->close();

        // The second "Nouveau" goes; the first still shows the file.
        settings = pupil.open_settings();
        pupil.platform.answers.enqueue(true);
        QTest::mouseClick(row_button(settings, "delete", 11), Qt::LeftButton);
        // The question gains a second paragraph when the folder is shared, so the pupil knows that
        // the files stay.
        QCOMPARE(pupil.platform.boxes.last().text,
                 QString("Voulez-vous supprimer Nouveau ?\n\nSon dossier et ses fichiers restent en "
                         "place : une autre tuile du même nom les utilise."));
        QCOMPARE(pupil.home.read("user_lea/Nouveau/exposé.odt"), QByteArray("odt"));
        QVERIFY(pupil.platform.trashed.isEmpty());
        // Ten defaults plus two added, less the one deleted.
        QCOMPARE(read_json(pupil.home, "user_lea/config.json").as_array()->size(), 11u);

        // Renaming one of two that share a folder leaves the folder to the other.
        QTest::mouseClick(widget<QPushButton>(*pupil.open_settings(), "settings.add"), Qt::LeftButton);
        // The addition just above brings a second Nouveau back at index 11, so renaming index 10
        // leaves one tile on the shared folder.
        rename(pupil.open_settings(), 10, "Latin");
        QCOMPARE(pupil.home.read("user_lea/Nouveau/exposé.odt"), QByteArray("odt"));
        QCOMPARE(
            *(*read_json(pupil.home, "user_lea/config.json").as_array())[11].as_object()->find_string("name"),
            std::string("Nouveau"));

        // The last tile of that name takes its folder to the trash.
        pupil.platform.answers.enqueue(true);
        // Index 11 is now the only Nouveau, so the question loses its extra paragraph and the
        // folder goes to the trash.
        QTest::mouseClick(row_button(pupil.open_settings(), "delete", 11), Qt::LeftButton);
        QCOMPARE(pupil.platform.boxes.last().text, QString("Voulez-vous supprimer Nouveau ?"));
        QVERIFY(!fs::exists(pupil.folder("Nouveau")));
        QVERIFY(QFile::exists(QDir(pupil.platform.trash_folder).filePath("Nouveau/exposé.odt")));
    }

    // A pupil's folder holds both the tiles' folders and the program's own JSON files, so a tile
    // with such a name would collide with a data file. New names are refused; a list that already
    // contains one must still leave the file untouched.
    void names_of_the_folders_own_files_are_refused_and_a_stored_one_touches_no_file() {
        Pupil pupil;
        QWidget* settings = pupil.open_settings();
        const QByteArray config = pupil.config();
        // The last two names show that the damaged copies are reserved too, with or without a
        // number at the end.
        for (const char* name : {"notes.json", "agenda.json", "config.json", "activity.json",
                                 "notes.json.damaged", "agenda.json.damaged.2"}) {
            rename(settings, 0, name);
            QCOMPARE(pupil.platform.boxes.size(), 1);
            const auto box = pupil.platform.boxes.takeLast();
            QCOMPARE(box.title, QString("Erreur"));
            // The message must quote the refused name; on failure the whole text is printed.
            QVERIFY2(box.text.contains(name), qPrintable(box.text));
            QCOMPARE(pupil.config(), config);
            QVERIFY(fs::is_directory(pupil.folder("Maths")));
        }

        // A list written elsewhere with such a tile: its grades stay readable and its deletion trashes
        // nothing.
        Pupil stored(stored_tile_named_notes);
        // Signing in must not create a folder under this name, or the grade file written next
        // could not be opened.
        QVERIFY(!fs::exists(stored.folder("notes.json")));
        stored.home.write("user_lea/notes.json", one_grade);
        stored.platform.answers.enqueue(true);
        QTest::mouseClick(row_button(stored.open_settings(), "delete", 0), Qt::LeftButton);
        // The platform records a path before trying to move it, so an empty list means that no
        // move was even requested.
        QVERIFY(stored.platform.trashed.isEmpty());
        QVERIFY(stored.home.read("user_lea/notes.json").contains("12.0"));
        // It was the only tile, so deleting it leaves an empty array rather than a missing file.
        QCOMPARE(stored.config(), QByteArray("[]"));
    }

    // The tile may go only once its folder has gone, otherwise the files would stay on disk with
    // no tile leading to them.
    void a_folder_that_cannot_go_to_the_trash_keeps_its_tile() {
        Pupil pupil;
        pupil.home.write("user_lea/Arts/dessin.png", "png");
        // With Failed the platform records the path and returns without touching the disk.
        pupil.platform.trash = Platform::TrashResult::Failed;
        const QByteArray config = pupil.config();
        pupil.platform.answers.enqueue(true);
        QWidget* settings = pupil.open_settings();
        QTest::mouseClick(row_button(settings, "delete", 6), Qt::LeftButton);
        QCOMPARE(pupil.platform.boxes.last().title, QString("Erreur"));
        QVERIFY(pupil.platform.boxes.last().text.startsWith("La tuile « Arts » n'a pas été supprimée"));
        // Byte equality shows that the list was left as it was, and the window stays open so the
        // pupil can try again.
        QCOMPARE(pupil.config(), config);
        QCOMPARE(pupil.home.read("user_lea/Arts/dessin.png"), QByteArray("png"));
        QVERIFY(settings->isVisible());
    }

    void sign_out_closes_the_settings_window() {
        Pupil pupil;
        QVERIFY(pupil.open_settings());
        QTest::mouseClick(widget<QPushButton>(*pupil.window, "dashboard.logout"), Qt::LeftButton);
        // Checked with retries, since the window may be destroyed only after control returns to
        // the event loop.
        QTRY_VERIFY(!pupil.window->findChild<QWidget*>("settings.window"));
    }
};

// Supplies main(), which runs the private slots; a `_data` slot feeds its rows to the test of the
// same name. The .moc include after it is needed because the Q_OBJECT class is defined in a source
// file.
QTEST_MAIN(TileSettingsTest)
#include "tile_settings_test.moc"
