// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QTest>

#include "store/tile.h"
#include "timetable_fixture.h"

using namespace plumora;

namespace {

// One lesson typed by hand and one of an earlier import.
const QByteArray typed_and_imported = R"({
  "lessons": [
    {"day": 3, "start": "14:00", "end": "15:00", "subject": "Musique", "room": "", "weeks": "all", "imported": false},
    {"day": 2, "start": "10:00", "end": "11:00", "subject": "Histoire", "room": "H1", "weeks": "all", "imported": true}
  ]
})";

// The order counts: the platform's queued choice is an index into this list, 0 to create, 1 to
// ignore, 2 to cancel.
const QStringList three_answers = {"Créer les tuiles", "Ignorer ces cours", "Annuler"};

// Starts on the timetable screen with one typed and one imported lesson on disk, so a test can
// tell what an import replaces from what it must keep. The clock stands in the week of 1
// September.
struct Pupil : SignedInPupil {
    // Without a config the pupil has ten tiles, Maths among them. The counts in the rows below
    // start from that.
    explicit Pupil(const QByteArray& config = {})
        : SignedInPupil({{"user_lea/timetable.json", typed_and_imported}, {"user_lea/config.json", config}}) {
        platform.clock = QDateTime(QDate(2025, 9, 3), QTime(9, 0));
        open_timetable(*w);
    }
    // Picks `file` of the fixtures (copied outside the data folder) in the open dialog and imports it.
    void import(const char* fixture) { import_path(copy_of(fixture)); }
    // The path is queued before the click, because the click is what asks the platform for a file.
    void import_path(const QString& path) {
        platform.files.enqueue(path);
        click(*w, "timetable.import");
    }
    // home.path() is the folder around home.data(), so the copy lies beside the pupil's data and
    // not in it. The file closes when the function returns, which puts the bytes on disk before
    // the import reads them.
    QString copy_of(const char* fixture) const {
        const QString path = QString::fromStdString((home.path() / fixture).string());
        QFile copy(path);
        if (copy.open(QIODevice::WriteOnly)) copy.write(timetable_fixture(fixture));
        return path;
    }
};

// Keeps the order of the file and marks imported lessons with a star: the starting timetable gives
// "Musique", "Histoire*".
std::vector<std::string> subjects_of(const Timetable& timetable) {
    std::vector<std::string> subjects;
    for (const Lesson& lesson : timetable.lessons)
        subjects.push_back(lesson.subject + (lesson.imported ? "*" : ""));
    return subjects;
}

// Expects a config that is an array of objects. The tiles come in file order, so with ten tiles at
// the start the first new one has index 10.
std::vector<Tile> tiles_on_disk(const TestHome& home) {
    std::vector<Tile> tiles;
    const json::Value config = read_json(home, "user_lea/config.json");
    for (const json::Value& tile : *config.as_array()) tiles.push_back(Tile::read(*tile.as_object()));
    return tiles;
}

}  // namespace

// Follows an import from the chosen file to the disk: a file that cannot be used is refused at
// once, unknown subjects lead to a question, and the answer decides what is written. The tests
// compare whole files byte for byte wherever nothing may change.
class TimetableImportTest : public QObject {
    Q_OBJECT

private slots:
    // The calendar names two subjects no tile has; nothing is written before
    // the pupil answers, and the lessons typed by hand stay whatever the answer.
    void subjects_without_a_tile_are_put_to_the_pupil_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<std::vector<std::string>>("subjects");  // "*": imported
        QTest::addColumn<int>("tiles");
        // "Histoire*" is gone because a new import takes the place of the earlier one, while the
        // typed Musique stays first. Two unknown subjects make 10 + 2 = 12 tiles.
        QTest::newRow("Créer les tuiles")
            << 0
            << std::vector<std::string>{"Musique", "Maths*", "PHYSIQUE-CHIMIE*", "Sciences de la vie*",
                                        "Sciences de la vie*"}
            << 12;
        QTest::newRow("Ignorer ces cours") << 1 << std::vector<std::string>{"Musique", "Maths*"} << 10;
        // Cancelling keeps the earlier import as well, so "Histoire*" is still there.
        QTest::newRow("Annuler") << 2 << std::vector<std::string>{"Musique", "Histoire*"} << 10;
    }
    void subjects_without_a_tile_are_put_to_the_pupil() {
        QFETCH(int, answer);
        QFETCH(std::vector<std::string>, subjects);
        QFETCH(int, tiles);
        Pupil pupil;
        const QByteArray config_before = pupil.home.read("user_lea/config.json");
        // Starts true so that the test fails if the question never comes, since only the hook
        // below can make it false.
        bool written_while_asked = true;
        // Runs while a box is up and compares both files with their state before the import. The
        // closing message has no choices and is skipped: by then the files may well have changed.
        pupil.platform.on_box = [&](const ScriptedPlatform::Box& box) {
            if (!box.choices.isEmpty())
                written_while_asked = pupil.home.read("user_lea/timetable.json") != typed_and_imported ||
                                      pupil.home.read("user_lea/config.json") != config_before;
        };
        pupil.platform.choices.enqueue(answer);
        pupil.import("unknown_subjects.ics");

        // value(0) gives an empty box when none was shown, so the comparisons fail cleanly instead
        // of reading past the end.
        const ScriptedPlatform::Box& question = pupil.platform.boxes.value(0);
        QCOMPARE(question.choices, three_answers);
        QCOMPARE(question.default_choice, 0);
        // The calendar gives four usable lessons: one of PHYSIQUE-CHIMIE and two of Sciences de la
        // vie make the 3, and Maths is the 1. A subject is listed once however many lessons it
        // has.
        QCOMPARE(
            question.text,
            QString(
                "Ces matières du calendrier n'ont pas de tuile :\n\n• PHYSIQUE-CHIMIE\n• Sciences de la "
                "vie\n\n"
                "« Créer les tuiles » les ajoute au tableau de bord et importe aussi leurs cours (3 cours). "
                "« Ignorer ces cours » importe seulement les cours des autres matières (1 cours).\n\n"
                "Rien n'est enregistré avant votre choix."));
        QVERIFY(!written_while_asked);

        QCOMPARE(subjects_of(timetable_on_disk(pupil.home)), subjects);
        const std::vector<Tile> now = tiles_on_disk(pupil.home);
        QCOMPARE(int(now.size()), tiles);
        if (answer == 0) {
            // New tiles below the others, each with its folder.
            QCOMPARE(now[10].name, std::string("PHYSIQUE-CHIMIE"));
            QCOMPARE(now[11].name, std::string("Sciences de la vie"));
            // Both new tiles share row 7, in columns 0 and 1. The casts are there because QCOMPARE
            // wants the same type on both sides.
            QCOMPARE(std::pair(now[10].r, now[10].c), std::pair(std::int64_t(7), std::int64_t(0)));
            QCOMPARE(std::pair(now[11].r, now[11].c), std::pair(std::int64_t(7), std::int64_t(1)));
            QVERIFY(
                QDir(QString::fromStdString((pupil.home.data() / "user_lea" / "Sciences de la vie").string()))
                    .exists());
        } else {
            QCOMPARE(pupil.home.read("user_lea/config.json"), config_before);
        }
        // Cancelling ends the import without a closing message, so the question is the only box.
        if (answer == 2) {
            QCOMPARE(pupil.home.read("user_lea/timetable.json"), typed_and_imported);
            QCOMPARE(pupil.platform.boxes.size(), 1);
            return;
        }
        QCOMPARE(pupil.platform.boxes.size(), 2);
        const QString done = pupil.platform.boxes[1].text;
        // Creating the tiles brings in 1 + 3 = 4 lessons, ignoring leaves 1, and the wording
        // follows the number.
        QVERIFY2(done.startsWith(answer == 0 ? "4 cours de « unknown_subjects.ics » importés."
                                             : "1 cours de « unknown_subjects.ics » importé."),
                 qPrintable(done));
        // Checks both ways: the ignored lessons are mentioned after "Ignorer ces cours" and must
        // not be after "Créer les tuiles".
        QCOMPARE(done.contains("3 cours sans tuile ignorés."), answer == 1);
        QVERIFY(done.contains("2 événements du calendrier laissés de côté"));
        // The week of 1 September shows the imported Monday's Maths.
        QVERIFY(pupil.w->findChild<QPushButton*>("timetable.block.1"));
    }

    // Ignoring the only subjects left would replace the earlier import with
    // nothing: nothing is written.
    void ignoring_every_lesson_keeps_the_earlier_import() {
        Pupil pupil;
        const QString path = QString::fromStdString((pupil.home.path() / "svt.ics").string());
        QFile calendar(path);
        QVERIFY(calendar.open(QIODevice::WriteOnly));
        // One event, whose subject SVT has no tile, so ignoring it leaves nothing to import.
        calendar.write(
            "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:20250903T080000\r\nDTEND:20250903T090000\r\n"
            "SUMMARY:SVT\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
        // Closed by hand because the import reads the file before this object goes out of scope,
        // and written bytes may still be in its buffer.
        calendar.close();
        pupil.platform.choices.enqueue(1);
        pupil.import_path(path);
        // The question itself warns that this answer imports nothing, before the pupil gives it.
        QVERIFY(pupil.platform.boxes[0].text.contains("« Ignorer ces cours » n'importe rien"));
        QVERIFY(pupil.platform.boxes[1].text.startsWith("Aucun cours n'a été importé"));
        QCOMPARE(pupil.home.read("user_lea/timetable.json"), typed_and_imported);
    }

    // The new tiles must all fit, or none is made and nothing imported
    // (none of these 23 tiles is Maths: that makes three new subjects).
    void tiles_past_the_limit_stop_the_import() {
        // 23 tiles and three new subjects would make 26. The ten default tiles would leave Maths
        // known and only two to add.
        Pupil pupil(tiles_of(23));
        pupil.platform.choices.enqueue(0);
        pupil.import("unknown_subjects.ics");
        QCOMPARE(pupil.platform.boxes.size(), 2);
        QCOMPARE(pupil.platform.boxes[1].title, QString("Limite atteinte"));
        QVERIFY(pupil.platform.boxes[1].text.contains(
            "les 3 nouvelles matières de ce calendrier n'y tiennent pas"));
        // Not even the tiles that would still have fitted are added.
        QCOMPARE(pupil.home.read("user_lea/config.json"), tiles_of(23));
        QCOMPARE(pupil.home.read("user_lea/timetable.json"), typed_and_imported);
    }

    void a_refused_file_is_told_and_changes_nothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");  // empty: nothing there
        QTest::addColumn<QString>("reason");
        QTest::newRow("not a calendar")
            << "notes.ics" << QByteArray("Maths lundi 8h") << "ce n'est pas un calendrier iCalendar (.ics)";
        QTest::newRow("no event") << "vide.ics"
                                  << QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n")
                                  << "le calendrier ne contient aucun événement";
        // With empty content the test below writes no file, so the path chosen leads nowhere.
        QTest::newRow("no such file") << "parti.ics" << QByteArray() << "le fichier n'existe pas";
    }
    void a_refused_file_is_told_and_changes_nothing() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        Pupil pupil;
        const QString path = QString::fromStdString(pupil.home.path().string()) + "/" + name;
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        pupil.import_path(path);
        // A single box: the refusal comes before any question about tiles.
        QCOMPARE(pupil.platform.boxes.size(), 1);
        QVERIFY(pupil.platform.boxes[0].kind == Platform::BoxKind::Error);
        // Giving both values to one arg call fills them in a single pass, so a "%2" inside a file
        // name would not be replaced in its turn.
        QCOMPARE(pupil.platform.boxes[0].text,
                 QString("Le fichier « %1 » n'a pas été importé : %2.\n\nL'emploi du temps n'a pas changé.")
                     .arg(name, reason));
        QCOMPARE(pupil.home.read("user_lea/timetable.json"), typed_and_imported);
    }
};

QTEST_MAIN(TimetableImportTest)
#include "timetable_import_test.moc"
