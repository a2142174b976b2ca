// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDateTime>
#include <QPushButton>
#include <QTest>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <linux/fs.h>
#include <memory>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "admin_fixture.h"
#include "app/plumora.h"
#include "pupil_fixture.h"
#include "scripted_platform.h"
#include "store/json.h"
#include "store/user_folder_removal.h"
#include "test_home.h"
#include "widgets.h"

using namespace plumora;
namespace fs = std::filesystem;

namespace {

// Léa's account and work, which no later account named lea may ever open.
void write_old_pupil(const TestHome& home) {
    // No config.json is written here, so the one found later must come from the new workspace.
    home.write("users.json", one_pupil("lea", "pw", true));
    home.write("user_lea/Maths/devoir.pdf", "pdf");
    home.write("user_lea/notes.json",
               R"([{"date": "01/03/2025", "value": 12.0, "scale": 20, "subject": "Maths"}])");
    home.write("user_lea/agenda.json", R"([{"date": "10/03/2025", "subject": "Maths", "task": "DM"}])");
}

// A start late enough for what a deletion set aside to be erased.
QDateTime a_minute_on() { return QDateTime::currentDateTime().addSecs(61); }

// Looks only at the top of the data folder, hidden entries included, and lets is_leftover_name()
// decide which names belong to a deletion.
QStringList leftovers(const TestHome& home) {
    QStringList found;
    for (const QString& entry : QDir(QString::fromStdString(home.data().string()))
                                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        if (is_leftover_name(entry.toStdString())) found << entry;
    return found;
}

// Signed in as lea, the workspace holds nothing of the old pupil.
void expect_nothing_of_the_old_pupil(const TestHome& home, Plumora& w) {
    QCOMPARE(w.current_user, std::optional<QString>("lea"));
    // The window's memory is checked as well as the disk, since old grades could survive in
    // either.
    QVERIFY(w.notes_data.empty());
    QVERIFY(!home.exists("user_lea/Maths/devoir.pdf"));
    QVERIFY(!home.exists("user_lea/notes.json"));
    QVERIFY(!home.exists("user_lea/agenda.json"));
    QVERIFY(home.exists("user_lea/config.json"));
    // The old folder must be gone, not merely renamed.
    QCOMPARE(leftovers(home), QStringList());
}

// While it lives, `file` cannot be removed, whoever the test runs as: made
// immutable where the file system allows it (the administrator can remove
// anything else), else its folder made read-only. `held` is false when
// neither was possible.
class UnremovableFile {
public:
    explicit UnremovableFile(const fs::path& file) : file_(file) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        int flags = 0;
        // The present flags are read first, so that setting the immutable one keeps the others.
        if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            // Linux lets only a privileged process set this flag. For an ordinary user the call
            // fails and the folder's mode is used below.
            immutable_ = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        if (fd >= 0) ::close(fd);
        // Removing a file takes write permission on its folder, which 0500 withholds. Root is not
        // bound by such modes, so for root this way is not tried.
        if (!immutable_ && ::geteuid() != 0) read_only_ = ::chmod(file.parent_path().c_str(), 0500) == 0;
    }
    ~UnremovableFile() { release(); }
    // A copy would lift the hold when it is destroyed, while the first object still counts on it.
    UnremovableFile(const UnremovableFile&) = delete;
    UnremovableFile& operator=(const UnremovableFile&) = delete;
    // Must be checked before relying on the file staying, since both ways can fail.
    bool held() const { return immutable_ || read_only_; }
    // `file` as it is now called (its folder was moved meanwhile).
    void release(const fs::path& now = {}) {
        // The path given at construction no longer leads to the file once its folder has been
        // moved, so the caller then passes the new one.
        const fs::path file = now.empty() ? file_ : now;
        if (immutable_) {
            const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
            int flags = 0;
            if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~FS_IMMUTABLE_FL;
                ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
            }
            if (fd >= 0) ::close(fd);
        }
        // Gives the owner full rights again on the folder that now holds the file; the mode moved
        // along with it.
        if (read_only_) ::chmod(file.parent_path().c_str(), 0700);
        // With both marks cleared, the destructor's own call does nothing after an explicit
        // release.
        immutable_ = read_only_ = false;
    }

private:
    fs::path file_;
    bool immutable_ = false, read_only_ = false;
};

// The administrator's panel over the old pupil, the deletion question to be answered yes.
struct PanelOverOldPupil {
    // The order matters twice: the window is destroyed before the platform and the folder it uses,
    // and the tests unpack the three members by position.
    TestHome home;
    ScriptedPlatform platform;
    std::unique_ptr<Plumora> w;

    PanelOverOldPupil() {
        write_old_pupil(home);
        platform.answers << true;
        // The window is built only now, once the old pupil's files are on disk, which is why it is
        // held by pointer.
        w = std::make_unique<Plumora>(platform);
        w->show_admin_panel();
    }
};

}  // namespace

class PupilDeletionTest : public QObject {
    Q_OBJECT

private slots:
    // Stopped once the folder was set aside, the account still there: the next
    // start gives the pupil her work back. Stopped later, or with the account
    // deleted and made anew meanwhile: nothing of it reaches a new lea.
    void a_deletion_stopped_after_any_step_loses_nothing_and_hands_nothing_to_a_same_name_account() {
        enum class Then { Nothing, AccountGone, AccountMadeAgain };
        struct Stop {
            const char* after;
            Then then;
        };
        for (const Stop stop :
             {Stop{"the folder set aside", Then::Nothing}, Stop{"the account change", Then::AccountGone},
              Stop{"the folder set aside, the account then deleted and made again",
                   Then::AccountMadeAgain}}) {
            TestHome home;
            write_old_pupil(home);
            // The steps the panel takes, up to where a kill stopped them.
            const json::Object account = account_on_disk(home, "lea");
            QCOMPARE(set_user_folder_aside(home.data(), "lea", &account).status, SetAside::Status::Moved);
            if (stop.then != Then::Nothing) home.write("users.json", "{}");
            if (stop.then == Then::AccountMadeAgain)
                home.write("users.json", one_pupil("lea", "new-pw", true));
            QVERIFY2(!home.exists("user_lea"), stop.after);

            ScriptedPlatform platform;
            platform.clock = a_minute_on();
            Plumora w(platform);  // the next start settles what was set aside
            QCOMPARE(leftovers(home), QStringList());
            switch (stop.then) {
            case Then::Nothing:
                sign_in(w, "lea", "pw");
                QCOMPARE(w.notes_data.size(), std::size_t{1});
                QCOMPARE(home.read("user_lea/Maths/devoir.pdf"), QByteArray("pdf"));
                break;
            case Then::AccountGone:
                create_account(w, "lea", "new-pw");
                expect_nothing_of_the_old_pupil(home, w);
                break;
            case Then::AccountMadeAgain:
                sign_in(w, "lea", "new-pw");
                expect_nothing_of_the_old_pupil(home, w);
                break;
            }
            QVERIFY2(platform.boxes.isEmpty(), stop.after);
        }
    }

    void a_folder_left_without_an_account_is_set_aside_not_adopted_at_sign_up() {
        TestHome home;
        write_old_pupil(home);
        home.write("users.json", "{}");  // deleted by an older version, whose removal failed
        ScriptedPlatform platform;
        Plumora w(platform);
        // The folder is there but no account owns it. Signing up must move it away and erase it,
        // as the check for leftovers below shows.
        create_account(w, "lea", "new-pw");
        expect_nothing_of_the_old_pupil(home, w);
        QVERIFY(platform.boxes.isEmpty());
    }

    void a_deletion_goes_whole_and_a_same_name_account_starts_empty() {
        PanelOverOldPupil panel;
        // These names are references to the fixture's members, not copies.
        auto& [home, platform, window] = panel;
        Plumora& w = *window;
        click_row(w, 0, "delete");
        QCOMPARE(home.read("users.json"), QByteArray("{}"));
        QVERIFY(!home.exists("user_lea"));
        QCOMPARE(leftovers(home), QStringList());
        QCOMPARE(platform.boxes.size(), 1);  // the question alone

        QTest::mouseClick(widget<QPushButton>(w, "admin.logout"), Qt::LeftButton);
        create_account(w, "lea", "new-pw");
        expect_nothing_of_the_old_pupil(home, w);
    }

    void a_part_that_cannot_be_erased_is_named_and_goes_at_the_next_start() {
        PanelOverOldPupil panel;
        auto& [home, platform, window] = panel;
        Plumora& w = *window;
        UnremovableFile locked(home.data() / "user_lea" / "Maths" / "devoir.pdf");
        if (!locked.held()) QSKIP("no way to make a file unremovable here");
        click_row(w, 0, "delete");
        QCOMPARE(platform.boxes.last().title, QString("Erreur"));
        QVERIFY(platform.boxes.last().text.contains("devoir.pdf"));
        QVERIFY(platform.boxes.last().text.contains("prochain démarrage"));
        QCOMPARE(home.read("users.json"), QByteArray("{}"));
        QCOMPARE(leftovers(home).size(), 1);

        // Out of every account's reach meanwhile.
        QTest::mouseClick(widget<QPushButton>(w, "admin.logout"), Qt::LeftButton);
        create_account(w, "lea", "new-pw");
        QVERIFY(!home.exists("user_lea/Maths/devoir.pdf"));
        QVERIFY(w.notes_data.empty());

        locked.release(home.data() / leftovers(home)[0].toStdString() / "user_lea" / "Maths" / "devoir.pdf");
        platform.clock = a_minute_on();
        Plumora next_start(platform);
        QCOMPARE(leftovers(home), QStringList());
    }

    void a_deletion_whose_account_change_fails_keeps_the_folder_in_its_place() {
        PanelOverOldPupil panel;
        auto& [home, platform, window] = panel;
        Plumora& w = *window;
        // Kept to compare byte for byte, as a failed change must leave the accounts file as it
        // was.
        const QByteArray users = home.read("users.json");
        {
            // The guard lives only for the click, so the checks after it run without it.
            NoFileCanGrow full_disk;
            click_row(w, 0, "delete");
        }
        QCOMPARE(platform.boxes.last().title, QString("Erreur"));
        QCOMPARE(home.read("users.json"), users);
        // The folder was set aside before the accounts file was written, so finding the work here
        // means the failed deletion moved it back.
        QCOMPARE(home.read("user_lea/Maths/devoir.pdf"), QByteArray("pdf"));
        QCOMPARE(leftovers(home), QStringList());
        QVERIFY(row_button(w, 0, "delete"));
    }
};

QTEST_MAIN(PupilDeletionTest)
#include "pupil_deletion_test.moc"
