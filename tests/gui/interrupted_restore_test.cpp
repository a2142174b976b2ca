// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "app/backup_command.h"
#include "app/plumora.h"
#include "pupil_fixture.h"
#include "scripted_platform.h"
#include "store/backup_archive.h"
#include "store/backup_restore.h"
#include "test_home.h"

using namespace plumora;
namespace fs = std::filesystem;

namespace {

// The whole data folder of one pupil, backed up; then the computer is a new
// one, without a data folder, where the administrator runs `plumora --restore`.
struct NewComputer {
    TestHome home;
    fs::path archive = home.path() / "complet.zip";
    fs::path documents = home.data().parent_path();

    NewComputer() {
        home.write("users.json", one_pupil("lea", "pw", true));
        home.write("user_lea/notes.json",
                   R"([{"date": "01/03/2025", "value": 15.0, "scale": 20, "subject": "Maths"}])");
        home.write("user_lea/Maths/cours.txt", "Pythagore");
        const BackupOutcome written = write_backup(
            archive, home.data(), {BackupScope::DataFolder, {}, "2025-03-01T18:00:00", "2.0", 0, 0});
        if (written.status != BackupOutcome::Status::Written) qFatal("%s", written.error.c_str());
        fs::remove_all(home.data());
    }

    // `plumora --restore`, killed once its copy is complete when `killed`.
    int restore(bool killed) {
        const pid_t child = ::fork();
        if (child == 0) {
            if (killed) restore_copy_completed = [] { ::_exit(9); };
            ::_exit(run_restore_command(home.data(), archive));
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    QStringList holders() const {
        QStringList found;
        for (const auto& entry : fs::directory_iterator(documents))
            if (is_restore_holder_name(entry.path().filename().string()))
                found << QString::fromStdString(entry.path().filename().string());
        return found;
    }

    bool holds_the_restored_work() const {
        return home.read("user_lea/Maths/cours.txt") == "Pythagore" &&
               home.read("users.json").contains("\"lea\"");
    }
};

}  // namespace

class InterruptedRestoreTest : public QObject {
    Q_OBJECT

private slots:
    // Killed after its copy was complete: the next start puts that copy in
    // place, and makes no fresh data folder beside it.
    void a_start_finishes_a_restore_killed_after_its_copy() {
        NewComputer computer;
        QCOMPARE(computer.restore(true), 9);
        QVERIFY(!fs::exists(computer.home.data()));
        QCOMPARE(computer.holders().size(), 1);

        ScriptedPlatform platform;
        Plumora w(platform);
        QVERIFY(computer.holds_the_restored_work());
        QVERIFY(computer.holders().isEmpty());
        QCOMPARE(platform.boxes.size(), 1);
        QCOMPARE(platform.boxes[0].title, QString("Info"));
        QVERIFY(platform.boxes[0].text.contains(QString::fromStdString(computer.home.data().string())));

        // The restore run again finds the data in place and keeps it.
        QCOMPARE(computer.restore(false), 1);
        QVERIFY(computer.holds_the_restored_work());
    }

    // The same copy met by the next --restore rather than by a start.
    void the_next_restore_finishes_it_too() {
        NewComputer computer;
        QCOMPARE(computer.restore(true), 9);
        QCOMPARE(computer.restore(false), 1);  // finished, then refused: the data is there now
        QVERIFY(computer.holds_the_restored_work());
        QVERIFY(computer.holders().isEmpty());
    }

    // Killed before its copy was complete: a start makes its first files, and
    // the restore can simply be run again over them.
    void a_restore_killed_during_its_extraction_can_be_run_again_after_a_start() {
        NewComputer computer;
        const fs::path holder = computer.documents / ".plumora-restauration-999999999-1";
        fs::create_directories(holder / "extraction" / "user_lea");
        {
            ScriptedPlatform platform;
            Plumora w(platform);
            QVERIFY(platform.boxes.isEmpty());
        }
        QVERIFY(fs::exists(computer.home.data() / "users.json"));
        QVERIFY(computer.holders().isEmpty());
        QCOMPARE(computer.restore(false), 0);
        QVERIFY(computer.holds_the_restored_work());
    }

    // A copy that cannot take its place (work was stored meanwhile) waits,
    // whole, and every start and --restore says where it is.
    void a_copy_beside_work_stored_meanwhile_waits_and_is_named() {
        NewComputer computer;
        QCOMPARE(computer.restore(true), 9);
        computer.home.write("users.json", one_pupil("bob", "pw", true));
        for (int start = 0; start < 2; ++start) {
            ScriptedPlatform platform;
            Plumora w(platform);
            QCOMPARE(platform.boxes.size(), 1);
            QCOMPARE(platform.boxes[0].title, QString("Erreur"));
            QVERIFY(platform.boxes[0].text.contains(computer.holders().value(0)));
            QVERIFY(platform.boxes[0].text.contains("n'est plus vide"));
        }
        QCOMPARE(computer.restore(false), 1);
        QCOMPARE(computer.holders().size(), 1);
        const fs::path copy = computer.documents / computer.holders()[0].toStdString() / "Plumora";
        QCOMPARE(QFile(QString::fromStdString((copy / "user_lea" / "Maths" / "cours.txt").string())).size(),
                 9);
        QVERIFY(computer.home.read("users.json").contains("bob"));
    }
};

QTEST_MAIN(InterruptedRestoreTest)
#include "interrupted_restore_test.moc"
