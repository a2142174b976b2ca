// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <atomic>
#include <functional>
#include <thread>
#include <unistd.h>
#include <vector>

#include "../store/ended_process.h"
#include "app/plumora.h"
#include "pupil_fixture.h"
#include "scripted_platform.h"
#include "store/subject_files.h"
#include "test_home.h"
#include "widgets.h"
#include "workspace/copy_progress.h"

namespace fs = std::filesystem;
using plumora::CopyResult;

namespace {

// The search goes by object name, so a renamed widget breaks the tests that use it. A failed
// QVERIFY marks the test as failed but returns only from this helper; the caller's next lines
// still run.
void click(Plumora& w, const QString& object_name) {
    auto* button = widget<QPushButton>(w, object_name.toUtf8().constData());
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// The entry names the subject screen shows, sorted.
QStringList shown_entries(Plumora& w) {
    QStringList names;
    // The rows are numbered from 0 and the walk ends at the first missing number. It suits
    // listings short enough for every row to have a widget: a long one scrolled to its end has no
    // row 0, and this would return an empty list.
    for (int i = 0;; ++i) {
        auto* label = w.findChild<QLabel*>(QString("subject.entry.%1").arg(i));
        if (!label) break;
        names << label->text();
    }
    // Sorting makes the result independent of the order on screen, so expected lists must be
    // written in QString order: "<" comes before letters, and "lien" before "ligne".
    names.sort();
    return names;
}

// The index of the row showing `name` on the subject screen; -1 when none does.
int row_of(Plumora& w, const QString& name) {
    for (int i = 0;; ++i) {
        auto* label = w.findChild<QLabel*>(QString("subject.entry.%1").arg(i));
        // A -1 pasted into a name such as "subject.open.%1" matches no button, so a click on an
        // entry that is not shown fails in click() instead of hitting another row.
        if (!label) return -1;
        if (label->text() == name) return i;
    }
}

// Reads the log from disk again on each call, so it sees what the window has written so far. The
// path is fixed to the pupil "lea", and the file must hold a JSON array of objects, since both
// results are used unchecked. Entries without a "section" are passed over.
int logged(const TestHome& home, const QString& section) {
    const plumora::json::Value log = read_json(home, "user_lea/activity.json");
    int count = 0;
    for (const plumora::json::Value& entry : *log.as_array()) {
        const std::string* text = entry.as_object()->find_string("section");
        if (text && QString::fromStdString(*text) == section) ++count;
    }
    return count;
}

// The files at `paths` dragged from a file manager and dropped on the subject
// screen's list, as the desktop hands them over.
struct Dropped {
    bool entered, dropped;  // whether the list took the drag, then the drop
};
// sendEvent delivers each event before it returns, so `data` and both events can live on the stack
// and the flags are final when read. The drop is sent even if the list refused the drag, which
// keeps the two answers independent. The viewport is the target because that is the part of a
// scroll area that lies under the pointer.
Dropped drop_on_entries(Plumora& w, const QStringList& paths) {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    QWidget* target = widget<QScrollArea>(w, "subject.entries")->viewport();
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return {enter.isAccepted(), drop.isAccepted()};
}

// Returns the full path, ready to queue as a picked file. The QFile closes when the function
// returns, so the content is on disk before the caller uses it. The path is good only while `dir`
// lives, as QTemporaryDir deletes its folder when destroyed.
QString write_outside(const QTemporaryDir& dir, const QString& relative, const QByteArray& content) {
    const QString path = dir.filePath(relative);
    // Makes the parent folders first: "one/devoir.txt" needs "one". This is how a test gets two
    // sources with the same file name.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

QString native(const fs::path& path) { return QString::fromStdString(path.string()); }

// A pupil on the dashboard; `language` as in settings.json.
struct Pupil {
    TestHome home;
    ScriptedPlatform platform;
    // Declared last so that it is destroyed first, while the platform and the home folder it works
    // with still exist.
    std::unique_ptr<Plumora> window;

    // Both files are written before the window is built and the sign-in runs. The default is
    // French because most tests compare French texts.
    explicit Pupil(const char* language = "Français") {
        home.write("users.json", one_pupil("lea", "pw", true));
        home.write("settings.json", QString(R"({"language": "%1"})").arg(language).toUtf8());
        window = std::make_unique<Plumora>(platform);
        sign_in(*window, "lea", "pw");
    }
    // The folder behind "dashboard.tile.0", which is why the tests write here and then click that
    // tile.
    fs::path maths() const { return home.data() / "user_lea" / "Maths"; }
};

}  // namespace

// Qt Test runs the private slots in the order they are declared. Those that need the main window
// build their own pupil, so nothing carries over between them. They click widgets by object name,
// then check up to three things: the files on disk, the boxes the platform recorded and the
// activity log. The list of boxes keeps growing, so an expected size counts every box since the
// pupil was made, unless the test clears it.
class SubjectScreenTest : public QObject {
    Q_OBJECT

private slots:
    void a_tile_lists_its_folder_and_opens_or_trashes_its_entries() {
        Pupil pupil;
        Plumora& w = *pupil.window;
        const fs::path maths = pupil.maths();
        pupil.home.write("user_lea/Maths/cours.pdf", "cours");
        pupil.home.write("user_lea/Maths/<b>gras<b>", "markup");
        pupil.home.write("user_lea/Maths/chapitre/page.txt", "page");
        // The byte ff never occurs in valid UTF-8, so the label can only show a replacement
        // character, U+FFFD. The escape ends at the dot, which is not a hex digit.
        pupil.home.write("user_lea/Maths/bad\xff.txt", "bytes");
        // The line break must be shown as the single character U+240A, which keeps the name on one
        // line.
        pupil.home.write("user_lea/Maths/ligne\ncoupée.txt", "lines");
        QTemporaryDir elsewhere;
        const QString kept = write_outside(elsewhere, "kept.txt", "kept");
        fs::create_symlink(elsewhere.path().toStdString(), maths / "lien");

        click(w, "dashboard.tile.0");
        QCOMPARE(widget<QLabel>(w, "subject.title")->text(), QString("Maths"));
        QCOMPARE(shown_entries(w), QStringList({"<b>gras<b>", "bad\uFFFD.txt", "chapitre", "cours.pdf",
                                                "lien", "ligne\u240Acoupée.txt"}));
        // Building the subject screen adds one such entry, so this count tells later whether the
        // screen was rebuilt: it stays at 1 after a refused removal and becomes 2 once cours.pdf
        // is gone.
        QCOMPARE(logged(pupil.home, "Matière: Maths"), 1);

        // Rows are looked up by name just before each click, because an index depends on the
        // listing and moves when an entry above it goes.
        click(w, QString("subject.open.%1").arg(row_of(w, "chapitre")));
        QCOMPARE(pupil.platform.opened, QStringList({native(maths / "chapitre")}));
        // From here the desktop refuses to open anything, so the next click must end in an error
        // box.
        pupil.platform.desktop_opens = false;
        click(w, QString("subject.open.%1").arg(row_of(w, "cours.pdf")));
        QCOMPARE(pupil.platform.boxes.size(), 1);
        QCOMPARE(pupil.platform.boxes.last().title, QString("Erreur"));

        // A folder stays, with a box; the screen is not rebuilt.
        click(w, QString("subject.remove.%1").arg(row_of(w, "chapitre")));
        QCOMPARE(pupil.platform.boxes.size(), 2);
        QVERIFY(pupil.platform.boxes.last().text.contains("est un dossier"));
        QVERIFY(fs::is_directory(maths / "chapitre"));
        QVERIFY(pupil.platform.trashed.isEmpty());
        QCOMPARE(logged(pupil.home, "Matière: Maths"), 1);

        click(w, QString("subject.remove.%1").arg(row_of(w, "cours.pdf")));
        QCOMPARE(pupil.platform.trashed, QStringList({native(maths / "cours.pdf")}));
        // The scripted trash really moves the file: 5 is the length of "cours". QFile gives size 0
        // for a file that does not exist, so this checks presence as well.
        QCOMPARE(QFile(QDir(pupil.platform.trash_folder).filePath("cours.pdf")).size(), 5);
        QCOMPARE(logged(pupil.home, "Matière: Maths"), 2);
        QCOMPARE(row_of(w, "cours.pdf"), -1);

        // A link goes as a link; what it points to stays.
        click(w, QString("subject.remove.%1").arg(row_of(w, "lien")));
        // symlink_status looks at the link itself. A plain exists() follows it, and would also be
        // false for a link left behind whose target had been deleted.
        QVERIFY(!fs::exists(fs::symlink_status(maths / "lien")));
        QCOMPARE(QFile(kept).size(), 4);

        // A name that is not UTF-8 is reachable by the trash under the name it is shown with.
        click(w, QString("subject.remove.%1").arg(row_of(w, "bad\uFFFD.txt")));
        QVERIFY(!fs::exists(maths / "bad\xff.txt"));
        QVERIFY(QFile::exists(QDir(pupil.platform.trash_folder).filePath("bad\uFFFD.txt")));
        click(w, QString("subject.remove.%1").arg(row_of(w, "ligne\u240Acoupée.txt")));
        QVERIFY(!fs::exists(maths / "ligne\ncoupée.txt"));
        QCOMPARE(shown_entries(w), QStringList({"<b>gras<b>", "chapitre"}));
        // Still the two boxes from the failed opening and the refused folder: the four removals
        // that worked raised none.
        QCOMPARE(pupil.platform.boxes.size(), 2);
    }

    void a_long_listing_shows_the_right_entries_wherever_it_is_scrolled() {
        Pupil pupil;
        Plumora& w = *pupil.window;
        for (int i = 0; i < 300; ++i)
            pupil.home.write(QString("user_lea/Maths/f%1.txt").arg(i).toStdString(), "x");
        // The window has to be really on screen here, since which rows get a widget depends on the
        // visible height and the scroll position.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        click(w, "dashboard.tile.0");
        // The expected order comes from list_folder itself, so the test need not assume how f2.txt
        // and f10.txt are sorted.
        const std::vector<fs::path> order = plumora::list_folder(pupil.maths());
        auto* area = widget<QScrollArea>(w, "subject.entries");
        // The layout settles as events run. Scrolling before that would use a maximum that is
        // still going to change.
        QTRY_VERIFY(area->viewport()->height() > 500);
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        QTRY_VERIFY(w.findChild<QLabel*>("subject.entry.299"));
        // Row 0 has no widget once the list is at its end, which shows that rows exist only around
        // the visible part.
        QVERIFY(!w.findChild<QLabel*>("subject.entry.0"));
        QCOMPARE(widget<QLabel>(w, "subject.entry.299")->text(), native(order[299]));
        QTRY_VERIFY(widget<QLabel>(w, "subject.entry.299")->isVisible());

        click(w, "subject.remove.299");
        // The button's number must still lead to the entry shown on that row after scrolling,
        // otherwise another file would be trashed.
        QCOMPARE(pupil.platform.trashed, QStringList({native(pupil.maths() / order[299])}));
        QCOMPARE(plumora::list_folder(pupil.maths()).size(), 299u);
    }

    void without_a_trash_an_entry_is_removed_for_good_once_the_pupil_agrees() {
        Pupil pupil;
        Plumora& w = *pupil.window;
        pupil.home.write("user_lea/Maths/a.txt", "a");
        pupil.home.write("user_lea/Maths/b.txt", "b");
        click(w, "dashboard.tile.0");

        // A trash that exists but fails is not the same as having none: the pupil gets one error
        // box and no offer to delete for good, and the screen is not rebuilt.
        pupil.platform.trash = Platform::TrashResult::Failed;
        click(w, QString("subject.remove.%1").arg(row_of(w, "a.txt")));
        QCOMPARE(pupil.platform.boxes.size(), 1);
        QVERIFY(pupil.platform.boxes.last().text.startsWith("« a.txt » n'a pas pu être supprimé"));
        QVERIFY(pupil.home.exists("user_lea/Maths/a.txt"));
        QCOMPARE(logged(pupil.home, "Matière: Maths"), 1);

        // Without a trash, the pupil is asked first: "Non" keeps the file.
        pupil.platform.trash = Platform::TrashResult::NoTrash;
        click(w, QString("subject.remove.%1").arg(row_of(w, "a.txt")));
        // Two boxes more than before: the question, then the notice that the file was kept. No
        // answer is queued here, and the question then counts as refused.
        QCOMPARE(pupil.platform.boxes.size(), 3);
        QCOMPARE(pupil.platform.boxes[1].title, QString("Supprimer définitivement"));
        QVERIFY(pupil.platform.boxes[1].text.startsWith("« a.txt » ne peut pas aller à la corbeille"));
        // "No" is the default because this deletion cannot be undone; a hasty Enter must keep the
        // file.
        QVERIFY(pupil.platform.boxes[1].default_answer == Platform::DefaultAnswer::No);
        QVERIFY(pupil.platform.boxes[2].text.contains("vous avez choisi de le garder"));
        QVERIFY(pupil.home.exists("user_lea/Maths/a.txt"));

        // The answer has to be queued before the click, because the question is asked and answered
        // while the click is being handled.
        pupil.platform.answers.enqueue(true);
        click(w, QString("subject.remove.%1").arg(row_of(w, "a.txt")));
        pupil.platform.answers.enqueue(true);
        click(w, QString("subject.remove.%1").arg(row_of(w, "b.txt")));
        QVERIFY(fs::is_empty(pupil.maths()));
        QCOMPARE(widget<QLabel>(w, "subject.empty")->text(), QString("Aucun fichier ici !"));
        // Three boxes so far plus one question for each of the two files; an agreed deletion adds
        // no closing notice.
        QCOMPARE(pupil.platform.boxes.size(), 5);
    }

    void importing_replaces_a_file_of_that_name_and_never_copies_onto_itself() {
        Pupil pupil;
        Plumora& w = *pupil.window;
        QTemporaryDir outside;
        click(w, "dashboard.tile.0");
        QVERIFY(widget<QLabel>(w, "subject.empty"));

        // Cancelled: nothing copied, nothing recorded.
        click(w, "subject.import");
        QCOMPARE(logged(pupil.home, "Matière: Maths"), 1);

        pupil.platform.files.enqueue(write_outside(outside, "one/devoir.txt", "first"));
        click(w, "subject.import");
        pupil.platform.files.enqueue(write_outside(outside, "two/devoir.txt", "second"));
        click(w, "subject.import");
        QCOMPARE(folder_entries(pupil.maths()), QStringList({"devoir.txt"}));
        QCOMPARE(pupil.home.read("user_lea/Maths/devoir.txt"), QByteArray("second"));
        QCOMPARE(shown_entries(w), QStringList({"devoir.txt"}));
        // One entry for opening the screen and one for each of the two imports, as each import
        // rebuilds it.
        QCOMPARE(logged(pupil.home, "Matière: Maths"), 3);

        // Picks the subject's own file as the source. Writing over a file while reading from it
        // could destroy it, so the content is compared again below and the count must stay at 3.
        pupil.platform.files.enqueue(native(pupil.maths() / "devoir.txt"));
        click(w, "subject.import");
        QCOMPARE(pupil.platform.boxes.size(), 1);
        QCOMPARE(pupil.platform.boxes.last().title, QString("Info"));
        QVERIFY(pupil.platform.boxes.last().text.contains("rien n'a été changé"));
        QCOMPARE(pupil.home.read("user_lea/Maths/devoir.txt"), QByteArray("second"));
        QCOMPARE(logged(pupil.home, "Matière: Maths"), 3);

        pupil.platform.files.enqueue(outside.filePath("absent.txt"));
        click(w, "subject.import");
        QCOMPARE(pupil.platform.boxes.size(), 2);
        QVERIFY(
            pupil.platform.boxes.last().text.startsWith("« absent.txt » n'a pas été importé dans « Maths »"));
        QCOMPARE(folder_entries(pupil.maths()), QStringList({"devoir.txt"}));
    }

    void a_missing_subject_folder_is_made_and_a_file_or_link_in_its_place_is_left_alone() {
        Pupil pupil;
        Plumora& w = *pupil.window;
        QTemporaryDir outside;
        const QString source = write_outside(outside, "devoir.txt", "work");
        // fs::remove takes away a folder only if it is empty, so nothing may be written to Maths
        // before this line.
        fs::remove(pupil.maths());
        click(w, "dashboard.tile.0");
        QVERIFY(widget<QLabel>(w, "subject.empty"));
        pupil.platform.files.enqueue(source);
        click(w, "subject.import");
        QCOMPARE(pupil.home.read("user_lea/Maths/devoir.txt"), QByteArray("work"));

        fs::remove(pupil.home.data() / "user_lea" / "Arts");
        pupil.home.write("user_lea/Arts", "not a folder");
        click(w, "subject.back");
        // Tiles count from 0 in the default order, which makes Arts number 6 and Musique number 7.
        click(w, "dashboard.tile.6");
        // The obstacle is reported once on opening and again on the import, hence 1 box here and 2
        // below.
        QCOMPARE(pupil.platform.boxes.size(), 1);
        QVERIFY(pupil.platform.boxes.last().text.startsWith("« Arts » n'est pas un dossier"));
        pupil.platform.files.enqueue(source);
        click(w, "subject.import");
        QCOMPARE(pupil.platform.boxes.size(), 2);
        QVERIFY(pupil.platform.boxes.last().text.contains("n'est pas un dossier"));
        QCOMPARE(pupil.home.read("user_lea/Arts"), QByteArray("not a folder"));

        // A link in the folder's place could lead into another pupil's files.
        write_outside(outside, "secret.txt", "someone else's");
        fs::remove(pupil.home.data() / "user_lea" / "Musique");
        fs::create_symlink(outside.path().toStdString(), pupil.home.data() / "user_lea" / "Musique");
        click(w, "subject.back");
        click(w, "dashboard.tile.7");
        QCOMPARE(pupil.platform.boxes.size(), 3);
        QVERIFY(pupil.platform.boxes.last().text.startsWith("« Musique » n'est pas un dossier"));
        // The link's target holds two files at this point, so an empty list proves that the link
        // was not followed.
        QVERIFY(shown_entries(w).isEmpty());
        pupil.platform.files.enqueue(source);
        click(w, "subject.import");
        QCOMPARE(pupil.platform.boxes.size(), 4);
        QCOMPARE(folder_entries(outside.path().toStdString()), QStringList({"devoir.txt", "secret.txt"}));
    }

    void files_dropped_on_the_screen_are_imported_as_the_button_imports() {
        Pupil pupil;
        Plumora& w = *pupil.window;
        QTemporaryDir outside;
        pupil.home.write("user_lea/Maths/a.txt", "old");
        click(w, "dashboard.tile.0");
        const Dropped drop = drop_on_entries(
            w, {write_outside(outside, "a.txt", "new"), write_outside(outside, "b.txt", "b")});
        QVERIFY(drop.entered);
        QVERIFY(drop.dropped);

        QCOMPARE(pupil.home.read("user_lea/Maths/a.txt"), QByteArray("new"));
        QCOMPARE(pupil.home.read("user_lea/Maths/b.txt"), QByteArray("b"));
        QCOMPARE(shown_entries(w), QStringList({"a.txt", "b.txt"}));
        // One entry for the opening and one for the whole drop: two files dropped together rebuild
        // the screen once.
        QCOMPARE(logged(pupil.home, "Matière: Maths"), 2);
    }

    void the_dashboard_import_names_the_stored_subject_in_its_box() {
        // In English the tile reads "Math" while the stored subject, and so its folder, is
        // "Maths". Only with two differing names can the test tell which one the import and its
        // box use.
        Pupil pupil("English");
        Plumora& w = *pupil.window;
        QTemporaryDir outside;

        click(w, "dashboard.import");  // cancelled, yet recorded
        QCOMPARE(logged(pupil.home, "Importer un fichier"), 1);
        QVERIFY(!w.findChild<QWidget*>("import.chooser"));

        pupil.platform.files.enqueue(write_outside(outside, "devoir.txt", "work"));
        click(w, "dashboard.import");
        QCOMPARE(logged(pupil.home, "Importer un fichier"), 2);
        auto* chooser = w.findChild<QWidget*>("import.chooser");
        QVERIFY(chooser && chooser->isVisible());
        QCOMPARE(chooser->windowTitle(), QString("Importer vers..."));
        QStringList offered;
        for (auto* button : chooser->findChildren<QPushButton*>()) offered << button->text();
        // This compares all the push buttons of the chooser, so adding any other button to it,
        // even one to cancel, would break the check.
        QCOMPARE(offered, QStringList({"Math", "French", "English", "History", "Geography", "Technology",
                                       "Arts", "Music", "Option"}));

        QTest::mouseClick(widget<QPushButton>(w, "import.subject.0"), Qt::LeftButton);
        QCOMPARE(pupil.home.read("user_lea/Maths/devoir.txt"), QByteArray("work"));
        QCOMPARE(pupil.platform.boxes.size(), 1);
        QCOMPARE(pupil.platform.boxes.last().title, QString("Importé ✅"));
        QCOMPARE(pupil.platform.boxes.last().text, QString("Fichier importé dans Maths !"));
        // The chooser is awaited, not checked at once, because it may leave the widget tree only
        // when later events run.
        QTRY_VERIFY(!w.findChild<QWidget*>("import.chooser"));
        QCOMPARE(logged(pupil.home, "Menu Principal"), 1);
    }

    void a_long_list_offers_its_first_tiles_and_says_how_many_are_left_out_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("line");
        // 24 is the limit itself: all tiles fit and no line is shown. With 2000 tiles, 2000 - 24 =
        // 1976 are left out.
        QTest::newRow("24") << 24 << QString();
        QTest::newRow("2000")
            << 2000
            << QString(
                   "1976 autres tuiles ne sont pas affichées : cette fenêtre en montre 24 au "
                   "plus.");
    }

    void a_long_list_offers_its_first_tiles_and_says_how_many_are_left_out() {
        QFETCH(int, stored);
        QFETCH(QString, line);
        SignedInPupil pupil({{"user_lea/config.json", tiles_of(stored)}});
        Plumora& w = *pupil.w;
        QTemporaryDir outside;
        pupil.platform.files.enqueue(write_outside(outside, "devoir.txt", "work"));
        click(w, "dashboard.import");
        auto* chooser = w.findChild<QWidget*>("import.chooser");
        QVERIFY(chooser);
        QCOMPARE(chooser->findChildren<QPushButton*>().size(), 24);
        QVERIFY(!chooser->findChild<QPushButton*>("import.subject.24"));
        QCOMPARE(left_out_line(chooser, "import.left_out"), line);
        // With 24 buttons numbered from 0, number 23 is the last. Importing through it shows that
        // a shortened list still sends the file to the right subject.
        auto* last = widget<QPushButton>(*chooser, "import.subject.23");
        QCOMPARE(last->accessibleName(), QString("T23"));
        QTest::mouseClick(last, Qt::LeftButton);
        QCOMPARE(pupil.home.read("user_lea/T23/devoir.txt"), QByteArray("work"));
    }

    void a_failed_dashboard_import_keeps_the_chooser_which_sign_out_closes() {
        Pupil pupil;
        Plumora& w = *pupil.window;
        QTemporaryDir outside;
        const QString source = write_outside(outside, "devoir.txt", "work");
        pupil.platform.files.enqueue(source);
        click(w, "dashboard.import");
        // The source disappears after it was picked but before a subject is chosen, so the failure
        // comes from the copy and not from the file dialog.
        QFile::remove(source);
        QTest::mouseClick(widget<QPushButton>(w, "import.subject.1"), Qt::LeftButton);
        QCOMPARE(pupil.platform.boxes.size(), 1);
        QCOMPARE(pupil.platform.boxes.last().title, QString("Erreur"));
        QVERIFY(w.findChild<QWidget*>("import.chooser")->isVisible());

        click(w, "dashboard.logout");
        QTRY_VERIFY(!w.findChild<QWidget*>("import.chooser"));
    }

    void a_chooser_button_whose_tile_was_renamed_or_deleted_imports_nothing() {
        for (const bool deleted : {false, true}) {
            Pupil pupil;
            Plumora& w = *pupil.window;
            QTemporaryDir outside;
            pupil.platform.files.enqueue(write_outside(outside, "devoir.txt", "work"));
            click(w, "dashboard.import");
            QVERIFY(w.findChild<QWidget*>("import.chooser"));

            // Meanwhile, from the tile settings: Anglais becomes Espagnol, or goes.
            click(w, "dashboard.settings");
            QWidget* settings = w.findChild<QWidget*>("settings.window");
            if (deleted) {
                // Deleting a tile asks for confirmation; the queued answer agrees to it.
                pupil.platform.answers.enqueue(true);
                QTest::mouseClick(widget<QPushButton>(*settings, "settings.delete.2"), Qt::LeftButton);
            } else {
                widget<QLineEdit>(*settings, "settings.name.2")->setText("Espagnol");
                QTest::mouseClick(widget<QPushButton>(*settings, "settings.ok.2"), Qt::LeftButton);
            }
            // Changing the tiles may have raised boxes of its own. Clearing them lets the next
            // checks count only what the import click causes.
            pupil.platform.boxes.clear();

            // The chooser was filled before the change, so its button 2 still stands for Anglais.
            // Importing under that old name would bring back the folder user_lea/Anglais, which is
            // checked below.
            QTest::mouseClick(widget<QPushButton>(w, "import.subject.2"), Qt::LeftButton);
            QCOMPARE(pupil.platform.boxes.size(), 1);
            QCOMPARE(pupil.platform.boxes[0].title, QString("Info"));
            QCOMPARE(pupil.platform.boxes[0].text,
                     QString("La matière « Anglais » a été renommée ou supprimée depuis "
                             "l'ouverture de cette fenêtre : le fichier n'a pas été importé."));
            QVERIFY(!pupil.home.exists("user_lea/Anglais"));
            // Looks for the file and not the folder, because after a rename the folder Espagnol
            // may rightly exist.
            QVERIFY(!pupil.home.exists("user_lea/Espagnol/devoir.txt"));

            // The chooser's other buttons still import.
            QTest::mouseClick(widget<QPushButton>(w, "import.subject.0"), Qt::LeftButton);
            // Only one file was ever queued, so this also shows that the refused click did not use
            // up the picked file.
            QCOMPARE(pupil.home.read("user_lea/Maths/devoir.txt"), QByteArray("work"));
        }
    }

    void copies_left_by_killed_imports_are_never_listed_and_go_when_the_subject_opens() {
        Pupil pupil;
        Plumora& w = *pupil.window;
        // The number in the name is the id of the process that made the copy. The first belongs to
        // a process that has ended, the second to this test's parent, which is still running.
        const QString dead = QString(".plumora-copie-%1-00000000000000aa").arg(ended_process());
        const QString running = QString(".plumora-copie-%1-00000000000000bb").arg(::getppid());
        for (const QString& name : {dead, running, QString("cours.pdf")})
            pupil.home.write(("user_lea/Maths/" + name).toStdString(), "partial");

        click(w, "dashboard.tile.0");
        QCOMPARE(shown_entries(w), QStringList({"cours.pdf"}));
        QVERIFY(!pupil.home.exists(("user_lea/Maths/" + dead).toStdString()));
        // A copy whose process still runs may be in progress, so it is hidden from the list but
        // must not be deleted.
        QVERIFY(pupil.home.exists(("user_lea/Maths/" + running).toStdString()));
    }

    void a_long_copy_shows_its_progress_and_can_be_cancelled() {
        // Its button and Escape cancel alike; the dialog stays until the work has stopped.
        const std::vector<std::function<void(QProgressDialog*)>> ways = {
            [](QProgressDialog* dialog) {
                QTest::mouseClick(dialog->findChild<QPushButton*>("copy.cancel"), Qt::LeftButton);
            },
            [](QProgressDialog* dialog) {
                // The key press goes straight to the dialog, so the test does not depend on which
                // window has the keyboard focus.
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(dialog, &escape);
            },
        };
        for (const auto& cancel : ways) {
            QWidget parent;
            QElapsedTimer clock;
            clock.start();
            // -1 means that the dialog has not been seen yet. The same value makes the watcher
            // cancel only once.
            qint64 shown_after = -1;
            int ticks = 0;  // events keep running during the copy
            bool shown_while_stopping = false;
            QTimer watcher;
            QObject::connect(&watcher, &QTimer::timeout, [&] {
                ++ticks;
                auto* dialog = parent.findChild<QProgressDialog*>("copy.progress");
                if (!dialog || !dialog->isVisible() || shown_after >= 0) return;
                shown_after = clock.elapsed();
                cancel(dialog);
                // Read right after the cancel returns, before the event loop can react to the end
                // of the work: the dialog must still be visible and already say that it is
                // stopping.
                shown_while_stopping =
                    dialog->isVisible() && dialog->labelText() == "Annulation de la copie…";
            });
            watcher.start(10);
            std::atomic<int> chunks = 0;
            bool stopped = false;
            // The call returns only when the work has ended, which is what makes it sound to
            // capture local variables by reference and to read `stopped` afterwards.
            run_with_progress(
                &parent, {"Copie", "%p %"},
                [&](const plumora::CopyProgress& progress) {
                    // Bounded, so that a cancel that does not arrive fails rather than hangs.
                    while (progress(++chunks, 1000000) && chunks < 10000)
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    // Reaching 10000 steps of at least 1 ms each, so 10 seconds or more, means
                    // that the cancel never arrived. An earlier exit means that progress()
                    // returned false.
                    stopped = chunks < 10000;
                },
                std::chrono::milliseconds(200));
            QVERIFY(stopped);
            // The clock starts before the call and the dialog is to wait 200 ms, so an earlier
            // sighting means that the delay was not kept. If it never appeared, the value is still
            // -1 and fails too.
            QVERIFY2(shown_after >= 200, qPrintable(QString::number(shown_after)));
            QVERIFY(shown_while_stopping);
            // In 200 ms a 10 ms timer can fire about 20 times; asking for more than 10 leaves room
            // for a slow machine, yet fails if events stood still during the copy.
            QVERIFY(ticks > 10);
            QVERIFY(!parent.findChild<QProgressDialog*>());
        }
        QWidget parent;
        bool quick = false;
        run_with_progress(&parent, {"Copie", "%p %"}, [&](const plumora::CopyProgress&) { quick = true; });
        QVERIFY(quick);
        QVERIFY(!parent.findChild<QProgressDialog*>());
    }

    void a_dropped_folder_is_skipped_and_named_while_the_files_are_imported() {
        Pupil pupil;
        Plumora& w = *pupil.window;
        QTemporaryDir outside;
        click(w, "dashboard.tile.0");
        QDir(outside.path()).mkdir("Chapitre 2");
        // The folder sits between the two files, so an import that gave up at the first refusal
        // would lose b.txt.
        drop_on_entries(w, {write_outside(outside, "a.txt", "a"), outside.filePath("Chapitre 2"),
                            write_outside(outside, "b.txt", "b")});
        QCOMPARE(pupil.home.read("user_lea/Maths/a.txt"), QByteArray("a"));
        QCOMPARE(pupil.home.read("user_lea/Maths/b.txt"), QByteArray("b"));
        QCOMPARE(shown_entries(w), QStringList({"a.txt", "b.txt"}));
        QCOMPARE(pupil.platform.boxes.size(), 1);
        QCOMPARE(pupil.platform.boxes[0].title, QString("Info"));
        // The total of 3 includes the folder, and one box covers the whole drop instead of one for
        // each refused item.
        QCOMPARE(pupil.platform.boxes[0].text,
                 QString("2 fichiers sur 3 ont été copiés dans « Maths ».\n\nNon importés :\n"
                         "• « Chapitre 2 » n'est pas un fichier ordinaire"));
    }
};

// Supplies main() with the application object that widgets need. The .moc file is included after
// it because a Q_OBJECT class defined in a .cpp file needs its generated code in the same file.
QTEST_MAIN(SubjectScreenTest)
#include "subject_screen_test.moc"
