// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "admin_fixture.h"
#include "app/plumora.h"
#include "pupil_fixture.h"
#include "scripted_platform.h"
#include "store/backup_archive.h"
#include "test_home.h"
#include "widgets.h"

namespace fs = std::filesystem;

namespace {

QString text_of(const fs::path& path) { return QString::fromStdString(path.string()); }

// Léa at the dashboard with some work, and her settings window open.
struct PupilWithWork {
    // The first test compares this text with the restored file byte for byte and reads its coef of
    // 2.5 back from notes_data, so a change here has to be made in those checks too.
    static constexpr const char* notes =
        R"([{"date": "01/03/2025", "value": 15, "scale": 20, "subject": "Maths", "coef": 2.5}])";
    // Has to be declared before archive, whose initializer reads pupil.home: members are
    // initialized in the order of their declaration.
    SignedInPupil pupil{{{"user_lea/notes.json", notes}, {"user_lea/Maths/cours.txt", "Pythagore"}}};
    QWidget* settings = nullptr;
    // Under home.path() and not home.data(), because a backup written inside the data folder is
    // refused and would also appear among the data folder's entries.
    fs::path archive = pupil.home.path() / "lea.zip";

    // findChild returns null when the click opened no window, and click() dereferences settings,
    // so the first test checks the pointer before it goes on.
    PupilWithWork() {
        QTest::mouseClick(widget<QPushButton>(*pupil.w, "dashboard.settings"), Qt::LeftButton);
        settings = pupil.w->findChild<QWidget*>("settings.window");
    }
    void click(const char* button) {
        QTest::mouseClick(widget<QPushButton>(*settings, button), Qt::LeftButton);
    }
    // The path is queued before the click because QTest::mouseClick delivers its event
    // synchronously: the button's handler has already run when click() returns.
    void back_up() {
        pupil.platform.saves.enqueue(text_of(archive));
        click("settings.backup");
    }
    // Queues both replies a restore can need, the archive to open and the answer to the question,
    // before the click that uses them. An archive that is refused straight away, as Bob's is
    // below, shows its refusal and never gets as far as the answer.
    void restore(const fs::path& from, bool yes) {
        pupil.platform.files.enqueue(text_of(from));
        pupil.platform.answers.enqueue(yes);
        click("settings.restore");
    }
};

}  // namespace

// Qt Test runs the private slots as tests. They all build their own home and windows, so none
// depends on what another one left behind.
class BackupTest : public QObject {
    Q_OBJECT

private slots:
    void a_backup_then_a_restore_gives_back_the_work_and_trashes_what_it_replaced() {
        PupilWithWork lea;
        QVERIFY(lea.settings);
        lea.back_up();
        QCOMPARE(lea.pupil.platform.boxes.last().title, QString("Succès"));
        QVERIFY(fs::is_regular_file(lea.archive));

        // Both files are changed after the backup; a restore that reported success without
        // replacing anything would fail the comparisons below.
        lea.pupil.home.write("user_lea/Maths/cours.txt", "changé");
        lea.pupil.home.write("user_lea/notes.json", "[]");
        lea.restore(lea.archive, true);
        const ScriptedPlatform& platform = lea.pupil.platform;
        // One box from the backup, then two from the restore: index 0 is the backup's success, 1
        // the question and 2 the restore's success.
        QCOMPARE(platform.boxes.size(), 3);
        // The date and time are those of the backup. The count of 4 covers the pupil's whole
        // folder, not just the two files PupilWithWork asks for, so a new file created there at
        // sign-in would change this text.
        QCOMPARE(
            platform.boxes[1].text,
            QString("Remplacer votre travail actuel par la sauvegarde du 05/03/2025 à 14:30 (4 fichiers) ?"));
        // Pressing Return without reading the question must not replace the pupil's work.
        QCOMPARE(platform.boxes[1].default_answer, Platform::DefaultAnswer::No);
        QCOMPARE(platform.boxes[2].title, QString("Succès"));
        QCOMPARE(lea.pupil.home.read("user_lea/Maths/cours.txt"), QByteArray("Pythagore"));
        QCOMPARE(lea.pupil.home.read("user_lea/notes.json"), QByteArray(PupilWithWork::notes));
        // The open window has to hold the restored grades in memory as well, since the file being
        // right on disk does not show what the window would work with next.
        QCOMPARE(lea.pupil.w->notes_data.size(), std::size_t{1});
        QCOMPARE(lea.pupil.w->notes_data[0].coef, 2.5);
        // A single entry naming the folder itself: the old work goes to the trash as one folder,
        // not file by file.
        QCOMPARE(platform.trashed, QStringList{text_of(lea.pupil.home.data() / "user_lea")});
        QCOMPARE(QFile(QDir(platform.trash_folder).filePath("user_lea/Maths/cours.txt")).exists(), true);
        QVERIFY(lea.pupil.w->findChild<QPushButton*>("dashboard.settings"));
        // Nothing else may remain in the data folder, such as a temporary folder used while the
        // archive is unpacked or the old work under another name.
        QCOMPARE(folder_entries(lea.pupil.home.data()),
                 QStringList({"settings.json", "user_lea", "users.json"}));
    }

    void answering_no_or_another_pupils_backup_changes_nothing() {
        PupilWithWork lea;
        lea.back_up();
        // The file now differs from its copy in the archive, so a restore carried out in spite of
        // the refusal would bring "Pythagore" back and be noticed.
        lea.pupil.home.write("user_lea/Maths/cours.txt", "changé");
        lea.restore(lea.archive, false);
        QCOMPARE(lea.pupil.home.read("user_lea/Maths/cours.txt"), QByteArray("changé"));
        QVERIFY(lea.pupil.platform.trashed.isEmpty());

        // Bob's backup: refused by name before any question.
        const fs::path bob = lea.pupil.home.path() / "bob.zip";
        // Bob has no account here: Léa's folder takes his name and current_user follows while the
        // backup is made. Both are put back before the restore, which has to run as Léa.
        fs::rename(lea.pupil.home.data() / "user_lea", lea.pupil.home.data() / "user_bob");
        lea.pupil.w->current_user = "bob";
        lea.pupil.platform.saves.enqueue(text_of(bob));
        lea.click("settings.backup");
        lea.pupil.w->current_user = "lea";
        fs::rename(lea.pupil.home.data() / "user_bob", lea.pupil.home.data() / "user_lea");
        // Counted after Bob's backup has shown its own box, so that the one extra box below can
        // only come from the restore. With yes queued, a question followed by a result would have
        // added two.
        const qsizetype boxes = lea.pupil.platform.boxes.size();
        lea.restore(bob, true);
        QCOMPARE(lea.pupil.platform.boxes.size(), boxes + 1);
        const ScriptedPlatform::Box refusal = lea.pupil.platform.boxes.last();
        QCOMPARE(refusal.title, QString("Restauration impossible"));
        QVERIFY2(refusal.text.contains("c'est la sauvegarde de « bob », pas la vôtre"),
                 qPrintable(refusal.text));
        QVERIFY(refusal.text.contains("Votre travail actuel n'a pas été touché."));
        QCOMPARE(lea.pupil.home.read("user_lea/Maths/cours.txt"), QByteArray("changé"));
        QVERIFY(lea.pupil.platform.trashed.isEmpty());
    }

    // An empty backup would replace all of the pupil's work: the question says so.
    void the_question_says_how_many_files_the_backup_holds() {
        // Zero has its own wording, one takes the singular and two is the first plural.
        const struct {
            int files;
            const char* said;
        } cases[] = {{0, "(aucun fichier)"}, {1, "(1 fichier)"}, {2, "(2 fichiers)"}};
        for (const auto& backup : cases) {
            PupilWithWork lea;
            const fs::path source = lea.pupil.home.path() / "source";
            fs::create_directories(source);
            // Opening a file for writing creates it empty, and the temporary QFile closes it at
            // the end of the statement. With files = 2 this leaves f0 and f1; with 0 the folder
            // stays empty.
            for (int n = 0; n < backup.files; ++n)
                QFile(QString::fromStdString((source / ("f" + std::to_string(n))).string()))
                    .open(QIODevice::WriteOnly);
            // Written directly, not through the settings window, so that the archive holds exactly
            // the chosen number of files. The name must be that of the signed-in pupil, or the
            // restore would be refused before it asks anything; 2025-03-01T18:00:00 is what the
            // question shows as 01/03/2025 à 18:00.
            const plumora::BackupOutcome written = plumora::write_backup(
                lea.archive, source,
                {plumora::BackupScope::Pupil, "lea", "2025-03-01T18:00:00", "2.0", 0, 0});
            QCOMPARE(written.status, plumora::BackupOutcome::Status::Written);
            // Answering no makes the question the last box and leaves the pupil's work in place
            // for the checks that follow.
            lea.restore(lea.archive, false);
            QCOMPARE(lea.pupil.platform.boxes.last().text,
                     QString("Remplacer votre travail actuel par la sauvegarde du 01/03/2025 à 18:00 %1 ?")
                         .arg(backup.said));
            QCOMPARE(lea.pupil.home.read("user_lea/Maths/cours.txt"), QByteArray("Pythagore"));
            QVERIFY(lea.pupil.platform.trashed.isEmpty());
        }
    }

    // Léa restores in one window while another of hers is open: the other's
    // next change is refused, with a box, and the restored work keeps nothing
    // of it; the box says where that window's earlier work went.
    void a_restore_is_told_to_another_window_of_the_pupil_at_its_next_change() {
        PupilInTwoWindows lea(
            {{"user_lea/notes.json",
              R"([{"date": "01/03/2025", "value": 15.0, "scale": 20, "subject": "Maths"}])"}});
        const fs::path archive = lea.home.path() / "lea.zip";
        const plumora::BackupOutcome written =
            plumora::write_backup(archive, lea.home.data() / "user_lea",
                                  {plumora::BackupScope::Pupil, "lea", "2025-03-01T18:00:00", "2.0", 0, 0});
        QCOMPARE(written.status, plumora::BackupOutcome::Status::Written);
        QTest::mouseClick(widget<QPushButton>(*lea.first, "dashboard.settings"), Qt::LeftButton);
        lea.platform.files.enqueue(text_of(archive));
        lea.platform.answers.enqueue(true);
        QTest::mouseClick(
            widget<QPushButton>(*lea.first->findChild<QWidget*>("settings.window"), "settings.restore"),
            Qt::LeftButton);
        QCOMPARE(lea.platform.boxes.last().title, QString("Succès"));
        // Read before the second window does anything, as the reference for the last comparison.
        const QByteArray restored = lea.home.read("user_lea/notes.json");

        lea.second->show_gradebook();
        QTest::mouseClick(widget<QPushButton>(*lea.second, "gradebook.add"), Qt::LeftButton);
        auto* add = lea.second->findChild<QDialog*>("gradebook.add_window");
        QVERIFY(add);
        // The second window was opened before the restore. Saving this grade is its first change
        // since then, and so the moment at which it has to find out.
        add->findChild<QLineEdit*>("gradebook.add.value")->setText("9");
        QTest::mouseClick(add->findChild<QPushButton*>("gradebook.add.save"), Qt::LeftButton);
        const ScriptedPlatform::Box box = lea.platform.boxes.last();
        QCOMPARE(box.title, QString("Erreur"));
        QVERIFY2(box.text.contains("a été remplacé"), qPrintable(box.text));
        QVERIFY2(box.text.contains("corbeille"), qPrintable(box.text));
        // Equal bytes mean that the grade of 9 was not added and that the second window's older
        // list was not written over the restored one.
        QCOMPARE(lea.home.read("user_lea/notes.json"), restored);
    }

    void a_backup_into_the_data_folder_is_refused_and_writes_nothing() {
        PupilWithWork lea;
        lea.pupil.platform.saves.enqueue(text_of(lea.pupil.home.data() / "user_lea" / "moi.zip"));
        lea.click("settings.backup");
        QCOMPARE(lea.pupil.platform.boxes.last().title, QString("Erreur"));
        QVERIFY(lea.pupil.platform.boxes.last().text.contains("une sauvegarde y remplacerait"));
        QVERIFY(!lea.pupil.home.exists("user_lea/moi.zip"));
    }

    void the_administrators_full_backup_holds_every_account() {
        TestHome home;
        home.write("settings.json", admin_settings());
        home.write("users.json", one_pupil("lea", "pw", true));
        home.write("user_lea/config.json", "[]");
        ScriptedPlatform platform;
        Plumora w(platform);
        w.show_admin_panel();
        const fs::path archive = home.path() / "complet.zip";
        platform.saves.enqueue(text_of(archive));
        QTest::mouseClick(widget<QPushButton>(w, "admin.full_backup"), Qt::LeftButton);
        QCOMPARE(platform.boxes.last().title, QString("Succès"));
        // The three files are settings.json, users.json and user_lea/config.json, the ones written
        // above.
        QCOMPARE(platform.boxes.last().text,
                 QString("Sauvegarde enregistrée : « complet.zip » (3 fichiers)."));
        // Checked once the backup is over: a label changed while it runs has to be back to this
        // text.
        QCOMPARE(widget<QPushButton>(w, "admin.full_backup")->text(), QString("💾 Sauvegarde complète"));
    }
};

QTEST_MAIN(BackupTest)
#include "backup_test.moc"
