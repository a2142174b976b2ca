// SPDX-License-Identifier: GPL-3.0-or-later
#include <atomic>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "folder_snapshot.h"
#include "store/backup_reading.h"
#include "store/json.h"
#include "store/shared_file.h"
#include "temp_folder.h"
#include "zip_maker.h"

using namespace plumora;
namespace fs = std::filesystem;

namespace {

// Runs the real program from a shell with its home set to a temporary folder, and judges it by
// exit code, printed text and the state of the data folder. The fixture builds the command line
// and a small data folder with one pupil, bob. The tests cover a backup restored into an empty
// folder, refusals that must leave the files untouched, and backups taken while a second process
// keeps rewriting the accounts.
struct CommandRun {
    int exit_code;
    std::string output;  // standard output and error together
};

class BackupCommand : public testing::Test {
protected:
    // Must stay declared before data, whose path is computed from it when the fixture is built.
    TempFolder home;
    fs::path data = home.path() / "Documents" / "Plumora";

    // The arguments reach the shell as they are, so callers put their own quotes around paths.
    // Each run overwrites output.txt, which is why it is read before returning.
    CommandRun plumora(const std::string& arguments) {
        const fs::path output = home.path() / "output.txt";
        // No display: the command must never need a window.
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY HOME='" + home.path().string() +
                                    "' '" PLUMORA_EXE "' " + arguments + " >'" + output.string() + "' 2>&1";
        const int status = std::system(command.c_str());
        // std::system gives a wait status, not an exit code. When the shell did not end normally
        // the result is -1, which matches neither the 0 nor the 1 the tests expect.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_file(output)};
    }

    void fill_data_folder() {
        fs::create_directories(data / "user_bob" / "Maths");
        write_file(data / "settings.json", R"({"language": "Français"})");
        write_file(data / "users.json", R"({"bob": {"password": "x"}})");
        write_file(data / "messages.json", "[]");
        write_file(data / "user_bob" / "config.json", "[]");
        write_file(data / "user_bob" / "Maths" / "cours.txt", "Pythagore");
    }

    // What the archive holds, extracted into a folder of its own.
    fs::path extracted(const fs::path& archive, const std::string& name) {
        // Checking comes first because extraction needs the manifest it yields. These are EXPECT
        // and not ASSERT, as a fatal assertion can only return from a void function.
        const ArchiveReading check = check_backup_archive(archive, free_space_of(home.path()));
        EXPECT_EQ(check.status, ArchiveReading::Status::Checked) << check.error;
        const fs::path folder = home.path() / name;
        const ArchiveReading extraction = extract_backup_archive(archive, folder, check.manifest);
        EXPECT_EQ(extraction.status, ArchiveReading::Status::Checked) << extraction.error;
        return folder;
    }
};

TEST_F(BackupCommand, ARoundTripThroughAnEmptyDataFolder) {
    fill_data_folder();
    const FolderSnapshot before = snapshot(data);
    const fs::path archive = home.path() / "complet.zip";
    const CommandRun backup = plumora("--backup '" + archive.string() + "'");
    ASSERT_EQ(backup.exit_code, 0) << backup.output;

    // The old data is moved aside and an empty folder takes its place, since a restore into a
    // folder with content is refused, as the next test shows.
    fs::rename(data, home.path() / "ancien");
    fs::create_directories(data);
    const CommandRun restore = plumora("--restore '" + archive.string() + "'");
    ASSERT_EQ(restore.exit_code, 0) << restore.output;
    EXPECT_EQ(snapshot(data), as_restored(before));
}

TEST_F(BackupCommand, RefusalsSayWhyAndChangeNothing) {
    fill_data_folder();
    const fs::path archive = home.path() / "complet.zip";
    ASSERT_EQ(plumora("--backup '" + archive.string() + "'").exit_code, 0);
    const fs::path pupil_archive = home.path() / "eleve.zip";
    write_zip(pupil_archive, {{"config.json", AE_IFREG, "[]", {}, 0}, manifest_member("bob", 1, 2)});
    // Taken after the first backup, so the comparisons below concern the refused commands only.
    // Both archives lie in home, outside the data folder, and do not show in it.
    const FolderSnapshot before = snapshot(data);

    struct Case {
        std::string arguments, reason;
    } cases[] = {
        {"--restore '" + archive.string() + "'", "n'est pas vide"},
        {"--backup '" + (data / "dedans.zip").string() + "'", "dans le dossier de données"},
    };
    for (const Case& refused : cases) {
        const CommandRun run = plumora(refused.arguments);
        EXPECT_EQ(run.exit_code, 1) << refused.arguments;
        EXPECT_NE(run.output.find(refused.reason), std::string::npos) << run.output;
        EXPECT_EQ(snapshot(data), before) << refused.arguments;
    }

    // From here on there is no data folder. The refused restore must not create one, and the
    // backup that follows relies on that to get its "n'existe pas".
    fs::rename(data, home.path() / "ancien");
    const CommandRun pupil = plumora("--restore '" + pupil_archive.string() + "'");
    EXPECT_EQ(pupil.exit_code, 1);
    EXPECT_NE(pupil.output.find("« bob » seul"), std::string::npos) << pupil.output;
    EXPECT_FALSE(fs::exists(data));
    const CommandRun nothing = plumora("--backup '" + archive.string() + "'");
    EXPECT_EQ(nothing.exit_code, 1);
    EXPECT_NE(nothing.output.find("n'existe pas"), std::string::npos) << nothing.output;
}

TEST_F(BackupCommand, BackupWhileAnotherProcessChangesUsersHoldsAWholeFile) {
    fill_data_folder();
    const pid_t writer = ::fork();
    if (writer == 0) {
        // Changes accounts one after the other, as a busy panel would: each a
        // change of the file as it is, with a breath between two.
        const SharedFile users{data / "users.json", json::Object{}, {}, WhenDamaged::Refuse};
        // The loop has no end, so the child never runs the rest of the test. The length varies to
        // make the file grow and shrink: n = 1234 writes "eleve34" with 2000 + 234 characters.
        for (int n = 0;; ++n) {
            static_cast<void>(change_shared_file(users, [n](json::Value& file) {
                json::Object record;
                record.set("password_hash", std::string(2000 + n % 1000, 'x'));
                file.as_object()->set("eleve" + std::to_string(n % 50), std::move(record));
                return ChangeVerdict::write();
            }));
            ::usleep(2000);
        }
    }
    // A destructor does the stopping because a failed ASSERT leaves the test early. SIGKILL ends
    // the child without running destructors on its copy of the fixture, and waitpid then collects
    // it.
    struct Stop {
        pid_t child;
        ~Stop() {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
    } stop{writer};
    // The writer keeps no step with the backups, so ten rounds give several chances to meet a
    // change halfway.
    for (int round = 0; round < 10; ++round) {
        const fs::path archive = home.path() / ("complet-" + std::to_string(round) + ".zip");
        const CommandRun backup = plumora("--backup '" + archive.string() + "'");
        ASSERT_EQ(backup.exit_code, 0) << backup.output;
        const fs::path folder = extracted(archive, "round-" + std::to_string(round));
        const std::optional<json::Value> users = json::parse(read_file(folder / "users.json"));
        ASSERT_TRUE(users && users->as_object()) << "round " << round;
        // The writer only sets "eleve0" to "eleve49", so bob must be in every version of the file;
        // his absence would mean that accounts were lost.
        EXPECT_TRUE(users->as_object()->contains("bob"));
    }
}

}  // namespace
