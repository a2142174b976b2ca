// SPDX-License-Identifier: GPL-3.0-or-later
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "folder_snapshot.h"
#include "store/backup_archive.h"
#include "store/backup_reading.h"
#include "store/backup_restore.h"
#include "store/folder_lock.h"
#include "store/json_file.h"
#include "store/shared_file.h"
#include "temp_folder.h"
#include "zip_maker.h"

using namespace plumora;
namespace fs = std::filesystem;

namespace {

// Exercises the backup of a pupil's folder or of the whole data folder, from writing the archive
// to its check, extraction and restore. The fixture builds a data folder holding one pupil and a
// folder that stands for the trash; tests compare snapshots taken before and after to show that
// work is either replaced whole or left untouched. Restoring needs the manifest found by an
// earlier check, and some tests change the archive or the folder between the two. Others fork a
// child process to hold the folder's lock or to die partway, with pipes or exit codes telling the
// parent how far it got.
std::string random_bytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

// The mode is set by chmod after the write because the process's umask would otherwise take bits
// away from it.
void put(const fs::path& file, const std::string& content, mode_t mode) {
    write_file(file, content);
    ::chmod(file.c_str(), mode);
}

// A pupil's folder with what a year of work leaves: the four data files,
// subjects with nested folders, odd modes, an empty file and an empty subject.
void fill_pupil_folder(const fs::path& folder) {
    fs::create_directories(folder / "Maths" / "Chapitre 1");
    fs::create_directories(folder / "Anglais");
    put(folder / "config.json", R"([{"name": "Maths", "color": "#3b8ed0", "r": 1, "c": 0, "w": 2, "h": 2}])",
        0600);
    put(folder / "notes.json", R"([{"date": "01/09/2026", "value": 14.5, "scale": 20, "subject": "Maths"}])",
        0600);
    put(folder / "agenda.json", R"([{"date": "02/09/2026", "subject": "Maths", "task": "DM à rendre"}])",
        0600);
    put(folder / "activity.json", "[]", 0600);
    // Random bytes hardly compress, and their size makes this file most of the archive, which the
    // kill during extraction relies on. The fixed seed gives the same bytes in each run.
    put(folder / "Maths" / "cours.pdf", random_bytes(300000, 1), 0644);
    put(folder / "Maths" / "script.sh", "#!/bin/sh\necho ok\n", 0755);
    // Read-only even for its owner, with accents and spaces in its name.
    put(folder / "Maths" / "Chapitre 1" / "énoncé à lire.txt", "Théorème de Pythagore", 0400);
    put(folder / "Maths" / "vide.txt", "", 0640);
    ::chmod((folder / "Anglais").c_str(), 0750);
    ::chmod((folder / "Maths" / "Chapitre 1").c_str(), 0700);
}

// The desktop's trash of a test: a folder that receives what is thrown away.
struct Trash {
    fs::path folder;
    // Counts the folders received and names them: the first becomes "1", the next "2". Zero means
    // that nothing was thrown away.
    int thrown = 0;
    // The returned function holds a pointer to this object, which must therefore outlive it. It
    // moves by rename, so the trash must be on the same file system as the data.
    DiscardFolder discard() {
        return [this](const fs::path& gone, std::string&) {
            fs::rename(gone, folder / std::to_string(++thrown));
            return true;
        };
    }
};

class BackupTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(data);
        fs::create_directories(trash.folder);
        fill_pupil_folder(pupil);
    }

    // The two zeros are the file and byte counts; the outcome's manifest carries the real ones. An
    // empty `source` stands for the pupil's folder.
    BackupOutcome back_up(const fs::path& archive, const fs::path& source = {}) {
        BackupManifest manifest{BackupScope::Pupil, "bob", "2026-09-01T18:30:00", "2.0", 0, 0};
        return write_backup(archive, source.empty() ? pupil : source, manifest);
    }

    // The whole restore of a pupil's archive, as the workspace runs it.
    RestoreOutcome restore(const fs::path& archive) {
        // The order matters: the manifest can be used only once the archive has passed its check,
        // and the owner is compared before anything touches the pupil's folder.
        const ArchiveReading check = check_backup_archive(archive, free_space_of(data));
        if (check.status != ArchiveReading::Status::Checked)
            return {RestoreOutcome::Status::Refused, check.error};
        if (auto why = backup_owner_refusal(check.manifest, BackupScope::Pupil, "bob"))
            return {RestoreOutcome::Status::Refused, *why};
        return restore_backup(archive, check.manifest, pupil, trash.discard());
    }

    // The data folder backed up whole, then restored into `copy`; the manifest its check found.
    BackupManifest data_folder_restored_into(const fs::path& copy) {
        // The archive is written beside the data folder and not inside it, so it cannot become
        // part of what it backs up.
        const fs::path whole = temp.path() / "complet.zip";
        const BackupOutcome written =
            write_backup(whole, data, {BackupScope::DataFolder, {}, "2026-09-01T18:30:00", "2.0", 0, 0});
        EXPECT_EQ(written.status, BackupOutcome::Status::Written) << written.error;
        const ArchiveReading check = check_backup_archive(whole, free_space_of(temp.path()));
        EXPECT_EQ(check.status, ArchiveReading::Status::Checked) << check.error;
        EXPECT_EQ(restore_backup(whole, check.manifest, copy, trash.discard()).status,
                  RestoreOutcome::Status::Restored);
        return check.manifest;
    }

    // Tests use this to show that a restore leaves no working folder beside the pupil's.
    std::vector<std::string> data_folder_entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(data)) names.push_back(entry.path().filename());
        return names;
    }

    // The members below build their paths from this one and from each other, so their order of
    // declaration must be kept.
    TempFolder temp;
    fs::path data = temp.path() / "Plumora";
    fs::path pupil = data / "user_bob";
    Trash trash{temp.path() / "trash"};
    fs::path archive = temp.path() / "plumora-bob-2026-09-01.zip";
};

TEST_F(BackupTest, RoundTripGivesBackEveryFileByteForByteForThePupilAlone) {
    // Present during the backup and absent from the expected result, to show that the lock file is
    // not saved.
    write_file(pupil / ".plumora.lock", "");
    const FolderSnapshot before = [&] {
        FolderSnapshot entries = snapshot(pupil);
        entries.erase(".plumora.lock");  // the lock file belongs to the folder, not to the work
        return entries;
    }();
    const BackupOutcome written = back_up(archive);
    ASSERT_EQ(written.status, BackupOutcome::Status::Written) << written.error;
    // Four JSON files, cours.pdf, script.sh, the text in Chapitre 1 and the empty vide.txt make
    // eight; the lock file and the folders are not counted.
    EXPECT_EQ(written.manifest.file_count, 8u);

    // Everything changes after the backup: contents, modes, files gone and new.
    put(pupil / "config.json", "[]", 0644);
    fs::remove(pupil / "Maths" / "cours.pdf");
    fs::remove_all(pupil / "Anglais");
    put(pupil / "Maths" / "script.sh", "changed", 0600);
    put(pupil / "nouveau.txt", "arrivé après", 0644);
    const FolderSnapshot changed = snapshot(pupil);

    const RestoreOutcome restored = restore(archive);
    ASSERT_EQ(restored.status, RestoreOutcome::Status::Restored) << restored.error;
    // as_restored turns the snapshot into what a restore should give, since a restore does not
    // bring back the original modes as they were.
    EXPECT_EQ(snapshot(pupil), as_restored(before));
    // The work it replaced is in the trash, whole.
    EXPECT_EQ(snapshot(trash.folder / "1"), changed);
    // The copy prepared for the restore must be gone as well, not just the old folder.
    EXPECT_EQ(data_folder_entries(), std::vector<std::string>{"user_bob"});
}

// Another copy changes a data file under its folder's lock, in two writes
// with a pause between (the lock is what says the file is whole again): the
// backup made meanwhile holds the file whole.
TEST_F(BackupTest, ADataFileChangedUnderItsLockIsBackedUpWhole) {
    // Differs from the notes already in the folder, so the final check tells the new content from
    // the old.
    const std::string changed = R"([{"date": "02/09/2026", "value": 9.0, "scale": 20, "subject": "Maths"}])";
    int halfway[2];
    ASSERT_EQ(::pipe(halfway), 0);
    const pid_t other = ::fork();
    if (other == 0) {
        FolderLock lock(pupil);
        // The exit code is the child's only report: an assertion that failed in it would not reach
        // the parent's results.
        if (lock.acquire(default_lock_wait) != FolderLock::Outcome::Held) ::_exit(1);
        std::ofstream file(pupil / "notes.json", std::ios::binary | std::ios::trunc);
        // Flushed before the byte is sent, so the file really is cut in half on disk when the
        // backup starts.
        file << changed.substr(0, changed.size() / 2) << std::flush;
        (void)!::write(halfway[1], "1", 1);
        ::usleep(300000);
        file << changed.substr(changed.size() / 2) << std::flush;
        ::_exit(file ? 0 : 1);
    }
    char byte = 0;
    // Blocks until the child holds the lock and has written half the file; the backup then starts
    // within the child's pause of 300 ms.
    ASSERT_EQ(::read(halfway[0], &byte, 1), 1);
    const BackupOutcome written = back_up(archive);
    int status = 0;
    ::waitpid(other, &status, 0);
    ::close(halfway[0]);
    ::close(halfway[1]);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(written.status, BackupOutcome::Status::Written) << written.error;

    const ArchiveReading check = check_backup_archive(archive, free_space_of(data));
    ASSERT_EQ(check.status, ArchiveReading::Status::Checked) << check.error;
    const fs::path copy = temp.path() / "copie";
    ASSERT_EQ(extract_backup_archive(archive, copy, check.manifest).status, ArchiveReading::Status::Checked);
    // A backup that read without waiting for the lock would have stored the first half only.
    EXPECT_EQ(read_file(copy / "notes.json"), changed);
}

TEST_F(BackupTest, FailedOrCancelledBackupLeavesNoFile) {
    // The progress callback asks for a stop by returning false, here on its first call.
    const BackupOutcome cancelled =
        write_backup(archive, pupil, {BackupScope::Pupil, "bob", "d", "2.0", 0, 0},
                     [](std::uint64_t, std::uint64_t) { return false; });
    EXPECT_EQ(cancelled.status, BackupOutcome::Status::Cancelled);
    // The parent folder does not exist, so the archive cannot be created.
    const BackupOutcome nowhere = back_up(temp.path() / "absent" / "b.zip");
    EXPECT_EQ(nowhere.status, BackupOutcome::Status::Failed);
    EXPECT_FALSE(nowhere.error.empty());
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(temp.path())) left.push_back(entry.path().filename());
    std::sort(left.begin(), left.end());
    // The listing is sorted because directory order is unspecified. Neither the archive nor a
    // partial file under another name may remain.
    EXPECT_EQ(left, (std::vector<std::string>{"Plumora", "trash"}));
}

// Patches the Unix mode that the central directory gives `member`, as a
// hand-made archive may: the way a FIFO or a device gets into a ZIP file.
void set_central_mode(const fs::path& file, std::string_view member, std::uint16_t mode) {
    std::string bytes = read_file(file);
    // Goes from one central directory header to the next by its signature; the +4 steps past the
    // one just found.
    for (std::size_t at = bytes.find("PK\x01\x02"); at != std::string::npos;
         at = bytes.find("PK\x01\x02", at + 4)) {
        // The name's length is stored low byte first: bytes 05 00 give 5. The casts keep a byte
        // above 127 from turning negative.
        const auto length =
            static_cast<unsigned char>(bytes[at + 28]) | static_cast<unsigned char>(bytes[at + 29]) << 8;
        // The name follows the 46 fixed bytes of the header.
        if (bytes.compare(at + 46, length, member) != 0) continue;
        // Offsets 40 and 41 are the upper half of the external attributes, where Unix tools keep
        // the file type and permissions.
        bytes[at + 40] = static_cast<char>(mode & 0xFF);
        bytes[at + 41] = static_cast<char>(mode >> 8);
    }
    write_file(file, bytes);
}

// One archive that a restore must refuse. The last three members alter it: another mode for the
// first member, a cut in the middle, or encryption; their defaults leave it as written.
struct HostileArchive {
    const char* what;
    std::vector<ZipMember> members;
    std::string refusal;  // a part of the French reason
    std::uint16_t central_mode_of_first = 0;
    bool truncate = false;
    const char* passphrase = nullptr;
};

class HostileArchiveTest : public BackupTest, public ::testing::WithParamInterface<HostileArchive> {};

TEST_P(HostileArchiveTest, IsRefusedAndTheCurrentWorkStaysUntouched) {
    const HostileArchive& hostile = GetParam();
    // The changes below work on the finished file, since they damage or patch what a normal writer
    // produces.
    write_zip(archive, hostile.members, hostile.passphrase);
    if (hostile.central_mode_of_first)
        set_central_mode(archive, hostile.members.front().name, hostile.central_mode_of_first);
    if (hostile.truncate) {
        const std::string whole = read_file(archive);
        // A ZIP file keeps its central directory at the end, so half the file has lost it.
        write_file(archive, whole.substr(0, whole.size() / 2));
    }
    const FolderSnapshot before = snapshot(pupil);
    const RestoreOutcome outcome = restore(archive);
    EXPECT_EQ(outcome.status, RestoreOutcome::Status::Refused) << outcome.error;
    EXPECT_NE(outcome.error.find(hostile.refusal), std::string::npos) << outcome.error;
    EXPECT_EQ(snapshot(pupil), before);
    // The trash step must not even have been reached, since the refusal comes before the pupil's
    // work is moved.
    EXPECT_EQ(trash.thrown, 0);
    EXPECT_EQ(data_folder_entries(), std::vector<std::string>{"user_bob"});
    // The "../evil" member would land outside the pupil's folder, so the test also looks for the
    // name in the parent of the data folder.
    EXPECT_FALSE(fs::exists(temp.path() / "evil"));
}

// Its content is two bytes long, hence the "1, 2" of the manifests that describe it alone.
const ZipMember one_file{"notes.json", AE_IFREG, "[]", {}, 0};

// Manifests agree with their members except where the mismatch is the point, so that each case
// fails for its own reason: "manifest_undercounts" declares 1 file of 2 bytes for "[]" and "more",
// which make 2 files of 6. The file past the size bound is random because a compressible one could
// be refused as a bomb instead. In 0x21A4, 0x2000 marks a character device and 0x1A4 is mode 0644.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileArchiveTest,
    ::testing::Values(
        HostileArchive{"parent", {{"../evil", AE_IFREG, "x", {}, 0}, manifest_member("bob", 1, 1)}, "« .. »"},
        HostileArchive{"parent_inside",
                       {{"Maths/../../evil", AE_IFREG, "x", {}, 0}, manifest_member("bob", 1, 1)},
                       "« .. »"},
        HostileArchive{
            "long_parent",
            {{std::string(3000, 'a') + "/../evil", AE_IFREG, "x", {}, 0}, manifest_member("bob", 1, 1)},
            "a… »"},
        HostileArchive{
            "absolute", {{"/tmp/evil", AE_IFREG, "x", {}, 0}, manifest_member("bob", 1, 1)}, "chemin absolu"},
        HostileArchive{"symbolic_link",
                       {{"Maths", AE_IFLNK, {}, "/etc", 0}, manifest_member("bob", 0, 0)},
                       "est un lien"},
        HostileArchive{"device",
                       {{"disque", AE_IFREG, {}, {}, 0}, manifest_member("bob", 1, 0)},
                       "périphérique",
                       0x21A4},
        HostileArchive{"other_pupil", {one_file, manifest_member("alice", 1, 2)}, "« alice »"},
        HostileArchive{"whole_data_folder",
                       {one_file, manifest_member("", 1, 2, BackupScope::DataFolder)},
                       "administrateur"},
        HostileArchive{"no_manifest", {one_file}, "pas de description"},
        HostileArchive{"manifest_undercounts",
                       {one_file, {"b", AE_IFREG, "more", {}, 0}, manifest_member("bob", 1, 2)},
                       "(2 fichiers de 6 octets au lieu de 1 fichier de 2 octets)"},
        HostileArchive{"duplicate", {one_file, one_file, manifest_member("bob", 2, 4)}, "deux fois"},
        HostileArchive{"file_under_file",
                       {one_file, {"notes.json/x", AE_IFREG, "x", {}, 0}, manifest_member("bob", 2, 3)},
                       "sous un fichier"},
        HostileArchive{"bomb",
                       {{"zeros.bin", AE_IFREG, {}, {}, std::uint64_t{200} << 20},
                        manifest_member("bob", 1, std::uint64_t{200} << 20)},
                       "bombe"},
        HostileArchive{"data_file_not_json",
                       {{"notes.json", AE_IFREG, "[{\"date\": ", {}, 0}, manifest_member("bob", 1, 10)},
                       "« notes.json » ne pourrait pas être ouvert par Plumora : JSON invalide"},
        HostileArchive{"data_file_of_another_shape",
                       {{"config.json", AE_IFREG, "{}", {}, 0}, manifest_member("bob", 1, 2)},
                       "« config.json » ne pourrait pas être ouvert par Plumora : le fichier ne contient pas "
                       "une liste JSON"},
        HostileArchive{"data_file_is_a_folder",
                       {{"notes.json", AE_IFDIR, {}, {}, 0},
                        {"notes.json/a.txt", AE_IFREG, "x", {}, 0},
                        manifest_member("bob", 1, 1)},
                       "« notes.json » est un dossier"},
        HostileArchive{
            "data_file_past_the_bound",
            {{"notes.json", AE_IFREG, random_bytes(79 << 20, 3), {}, 0}, manifest_member("bob", 1, 79 << 20)},
            "« notes.json » ne pourrait pas être ouvert par Plumora : fichier trop volumineux (plus de 64 "
            "Mo)"},
        HostileArchive{"encrypted",
                       {{"cours.pdf", AE_IFREG, "secret", {}, 0}, manifest_member("bob", 1, 6)},
                       "« cours.pdf » est chiffré",
                       0,
                       false,
                       "mot de passe"},
        HostileArchive{
            "truncated",
            {{"cours.pdf", AE_IFREG, random_bytes(200000, 2), {}, 0}, manifest_member("bob", 1, 200000)},
            "endommagée",
            0,
            true}),
    [](const auto& info) { return std::string(info.param.what); });

// libarchive's ZIP reader hands a member marked as a FIFO over as a regular
// file; the restore then writes an ordinary empty file, never a FIFO.
TEST_F(BackupTest, AFifoMemberNeverBecomesAFifo) {
    write_zip(archive, {{"tube", AE_IFREG, {}, {}, 0}, manifest_member("bob", 1, 0)});
    // 0x1000 marks a FIFO and 0x1A4 is mode 0644.
    set_central_mode(archive, "tube", 0x11A4);
    const RestoreOutcome outcome = restore(archive);
    // Both outcomes are accepted: a regular file in its place, or a refusal that names the FIFO.
    if (outcome.status == RestoreOutcome::Status::Restored) {
        struct stat info {};
        // lstat is used because it describes the entry itself, and unlike an open it cannot block
        // on a FIFO.
        ASSERT_EQ(::lstat((pupil / "tube").c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
    } else {
        EXPECT_NE(outcome.error.find("FIFO"), std::string::npos) << outcome.error;
    }
}

// Modes written into an archive by hand would lock the pupil out of a folder
// (000) or open the work to every account of the computer (0777).
TEST_F(BackupTest, RestoredEntriesAreThePupilsAloneWhateverTheArchiveSays) {
    // The three files hold 4 + 5 + 7 = 16 bytes, as the manifest says; the folder is not counted.
    write_zip(archive, {{"Maths", AE_IFDIR, {}, {}, 0, 0000},
                        {"Maths/script.sh", AE_IFREG, "echo", {}, 0, 0777},
                        {"Maths/cours.txt", AE_IFREG, "cours", {}, 0, 0666},
                        {"Maths/secret.txt", AE_IFREG, "lu seul", {}, 0, 0000},
                        manifest_member("bob", 3, 16)});
    const RestoreOutcome outcome = restore(archive);
    ASSERT_EQ(outcome.status, RestoreOutcome::Status::Restored) << outcome.error;
    const FolderSnapshot restored = snapshot(pupil);
    // Group and others lose all access, and the owner can always read and write: 0000 becomes 0700
    // for a folder and 0600 for a file, and 0777 becomes 0700, so a script can still be run.
    EXPECT_EQ(restored.at("Maths").mode, 0700u);
    EXPECT_EQ(restored.at("Maths/script.sh").mode, 0700u);
    EXPECT_EQ(restored.at("Maths/cours.txt").mode, 0600u);
    EXPECT_EQ(restored.at("Maths/secret.txt").mode, 0600u);
    EXPECT_EQ(restored.at("Maths/secret.txt").content, "lu seul");
}

TEST_F(BackupTest, NotAnArchiveAndTooLittleRoomAreRefused) {
    write_file(archive, "ceci n'est pas une archive");
    EXPECT_EQ(restore(archive).status, RestoreOutcome::Status::Refused);
    // This also writes over the text file that was just refused, at the same path.
    ASSERT_EQ(back_up(archive).status, BackupOutcome::Status::Written);
    // The free space is a parameter, so a full disk can be imitated: 1000 bytes cannot hold the
    // 300000 of cours.pdf.
    const ArchiveReading cramped = check_backup_archive(archive, 1000);
    EXPECT_EQ(cramped.status, ArchiveReading::Status::Refused);
    EXPECT_NE(cramped.error.find("espace libre"), std::string::npos) << cramped.error;
}

TEST_F(BackupTest, AnArchiveChangedAfterItsCheckIsRefusedAtExtraction) {
    ASSERT_EQ(back_up(archive).status, BackupOutcome::Status::Written);
    const ArchiveReading check = check_backup_archive(archive, free_space_of(data));
    ASSERT_EQ(check.status, ArchiveReading::Status::Checked);
    // Valid in itself and made for the same pupil, so only its difference from the manifest
    // checked earlier can get it refused.
    write_zip(archive, {one_file, manifest_member("bob", 1, 2)});
    const FolderSnapshot before = snapshot(pupil);
    const RestoreOutcome outcome = restore_backup(archive, check.manifest, pupil, trash.discard());
    EXPECT_EQ(outcome.status, RestoreOutcome::Status::Refused);
    EXPECT_EQ(snapshot(pupil), before);
    EXPECT_EQ(data_folder_entries(), std::vector<std::string>{"user_bob"});
}

TEST_F(BackupTest, ATrashThatRefusesLeavesEverythingAsItWas) {
    ASSERT_EQ(back_up(archive).status, BackupOutcome::Status::Written);
    // Makes the current work differ from the archive; otherwise a restore that had gone through
    // would look the same as none.
    put(pupil / "config.json", "[]", 0600);
    const FolderSnapshot before = snapshot(pupil);
    const ArchiveReading check = check_backup_archive(archive, free_space_of(data));
    const RestoreOutcome outcome =
        restore_backup(archive, check.manifest, pupil, [](const fs::path&, std::string& why) {
            why = "corbeille pleine";
            return false;
        });
    EXPECT_EQ(outcome.status, RestoreOutcome::Status::Failed);
    // The reason given by the trash reaches the caller unchanged.
    EXPECT_EQ(outcome.error, "corbeille pleine");
    EXPECT_EQ(snapshot(pupil), before);
    // The copy already extracted must be removed when the trash refuses.
    EXPECT_EQ(data_folder_entries(), std::vector<std::string>{"user_bob"});
}

// Another window of the pupil is saving, under the folder's lock, when the
// restore comes to replace the folder: its save ends in the work that goes,
// whole, and nothing of it reaches the restored work.
int copy_completed_signal = -1;

TEST_F(BackupTest, ASaveUnderWayWhenTheFolderIsReplacedEndsInTheWorkThatGoes) {
    ASSERT_EQ(back_up(archive).status, BackupOutcome::Status::Written);
    const std::string saved = read_file(pupil / "notes.json");
    const ArchiveReading check = check_backup_archive(archive, free_space_of(data));
    ASSERT_EQ(check.status, ArchiveReading::Status::Checked);
    const std::string later = R"([{"date": "02/09/2026", "value": 9.0, "scale": 20, "subject": "Maths"}])";
    // Two pipes set the order: the child says on `holding` that it has the lock, and the parent
    // says on `completed` that its copy is ready.
    int holding[2], completed[2];
    ASSERT_EQ(::pipe(holding), 0);
    ASSERT_EQ(::pipe(completed), 0);
    const pid_t window = ::fork();
    if (window == 0) {
        // Held until the child exits, so the restore cannot replace the folder before the save is
        // done.
        FolderLock lock(pupil);
        if (lock.acquire(default_lock_wait) != FolderLock::Outcome::Held) ::_exit(1);
        char byte = 1;
        (void)!::write(holding[1], &byte, 1);
        (void)!::read(completed[0], &byte, 1);  // the restore is at its last step
        ::usleep(200000);                       // a save that takes its time
        ::_exit(save_text_file(pupil / "notes.json", later) ? 0 : 1);
    }
    char byte = 0;
    // Without this wait, the restore could take the lock before the child does.
    ASSERT_EQ(::read(holding[0], &byte, 1), 1);
    // The hook's lambda captures nothing, so it reaches the pipe through a global.
    copy_completed_signal = completed[1];
    restore_copy_completed = [] { (void)!::write(copy_completed_signal, "1", 1); };
    const RestoreOutcome outcome = restore_backup(archive, check.manifest, pupil, trash.discard());
    // The hook is global too: left set, it would write to a closed descriptor during a later
    // restore.
    restore_copy_completed = nullptr;
    int status = 0;
    ::waitpid(window, &status, 0);
    for (int fd : {holding[0], holding[1], completed[0], completed[1]}) ::close(fd);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(outcome.status, RestoreOutcome::Status::Restored) << outcome.error;
    // The late save is in the folder that was thrown away, and the restored file below has the
    // content of the backup.
    EXPECT_EQ(read_file(trash.folder / "1" / "notes.json"), later);
    EXPECT_EQ(read_file(pupil / "notes.json"), saved);
}

// A restore killed at each step leaves the old work or the new, whole, and
// the next start finishes what the pupil asked for once the copy is complete.
enum class KillPoint { DuringExtraction, AfterCompleteCopy, AfterTrash };

// Each value kills the restore at another step; the fixture gives every run a fresh data folder.
class KilledRestoreTest : public BackupTest, public ::testing::WithParamInterface<KillPoint> {};

TEST_P(KilledRestoreTest, LeavesTheWorkWholeAndTheNextStartFinishesIt) {
    const FolderSnapshot saved = snapshot(pupil);
    ASSERT_EQ(back_up(archive).status, BackupOutcome::Status::Written);
    // These two changes separate `current` from `saved`, so the checks can tell which of the two
    // versions is in place.
    put(pupil / "config.json", "[]", 0600);
    fs::remove(pupil / "Maths" / "cours.pdf");
    const FolderSnapshot current = snapshot(pupil);
    const ArchiveReading check = check_backup_archive(archive, free_space_of(data));
    ASSERT_EQ(check.status, ArchiveReading::Status::Checked);

    const KillPoint point = GetParam();
    const pid_t child = ::fork();
    if (child == 0) {
        // Set after the fork, so it exists in the child alone and the parent's later calls are not
        // cut short.
        if (point == KillPoint::AfterCompleteCopy) restore_copy_completed = [] { ::_exit(0); };
        static_cast<void>(restore_backup(
            archive, check.manifest, pupil,
            [&](const fs::path& gone, std::string&) {
                // Written out rather than taken from trash.discard(), because the child must exit
                // between the move and the return.
                fs::rename(gone, trash.folder / "1");
                ::_exit(0);  // killed right after the trash step
                return true;
            },
            [&](std::uint64_t done, std::uint64_t total) {
                // True once more than three quarters are done: with a total of 400, 300 goes on
                // (1200 > 1200 is false) and 301 stops. Integer products avoid rounding.
                if (point == KillPoint::DuringExtraction && done * 4 > total * 3) ::_exit(0);
                return true;
            }));
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Code 0 shows that the intended point was reached; a child whose restore returned would have
    // exited with 1.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    if (point == KillPoint::AfterTrash) {
        // At this moment the pupil has no folder at all: the old one is in the trash and the
        // complete copy is not yet in its place.
        EXPECT_FALSE(fs::exists(pupil));
        EXPECT_EQ(snapshot(trash.folder / "1"), current);  // the old work, in the trash
    } else {
        EXPECT_EQ(snapshot(pupil), current);
    }
    // Plays the part of the next start of the program, in a process that knows nothing of the
    // killed restore except what is on disk.
    const FinishedRestores finished = finish_interrupted_restores(data, trash.discard());
    EXPECT_TRUE(finished.waiting.empty());
    if (point == KillPoint::DuringExtraction) {
        // An incomplete copy is dropped rather than resumed, and the current work stays.
        EXPECT_TRUE(finished.placed.empty());
        EXPECT_EQ(snapshot(pupil), current);
    } else {
        EXPECT_EQ(finished.placed, std::vector<fs::path>{pupil});
        EXPECT_EQ(snapshot(pupil), as_restored(saved));
        // Folder "1" was filled by the child in the AfterTrash case, and by the finishing step in
        // the other, where the parent's counter still starts from zero.
        EXPECT_EQ(snapshot(trash.folder / "1"), current);
    }
    // Holds for all three points, so the unfinished copy has been cleared away too.
    EXPECT_EQ(data_folder_entries(), std::vector<std::string>{"user_bob"});
}

std::string kill_point_name(const ::testing::TestParamInfo<KillPoint>& info) {
    switch (info.param) {
    case KillPoint::DuringExtraction: return "DuringExtraction";
    case KillPoint::AfterCompleteCopy: return "AfterCompleteCopy";
    case KillPoint::AfterTrash: return "AfterTrash";
    }
    // Reached by no listed value; it satisfies compilers that expect a return after the switch.
    return "";
}

INSTANTIATE_TEST_SUITE_P(Points, KilledRestoreTest,
                         ::testing::Values(KillPoint::DuringExtraction, KillPoint::AfterCompleteCopy,
                                           KillPoint::AfterTrash),
                         kill_point_name);

// A complete copy whose place cannot be freed is never removed: it waits,
// whole, and the reason says where and what to do.
TEST_F(BackupTest, ACompleteCopyThatCannotTakeItsPlaceWaitsWhole) {
    ASSERT_EQ(back_up(archive).status, BackupOutcome::Status::Written);
    const ArchiveReading check = check_backup_archive(archive, free_space_of(data));
    const pid_t child = ::fork();
    if (child == 0) {
        // Stops the child with its copy complete and the old folder still in place, which is the
        // state that the next start has to settle.
        restore_copy_completed = [] { ::_exit(0); };
        static_cast<void>(restore_backup(archive, check.manifest, pupil, trash.discard()));
        ::_exit(1);
    }
    ::waitpid(child, nullptr, 0);
    // Nothing has changed since the backup, so this one snapshot describes both the current work
    // and the waiting copy.
    const FolderSnapshot current = snapshot(pupil);
    const DiscardFolder no_trash = [](const fs::path&, std::string& why) {
        why = "pas de corbeille";
        return false;
    };
    // The second pass shows that a failed attempt neither uses up nor alters the copy.
    for (int start = 0; start < 2; ++start) {
        const FinishedRestores finished = finish_interrupted_restores(data, no_trash);
        ASSERT_EQ(finished.waiting.size(), 1u);
        const WaitingRestore& waiting = finished.waiting.front();
        EXPECT_EQ(waiting.folder, pupil);
        EXPECT_EQ(snapshot(waiting.copy), as_restored(current));
        const std::string text = waiting_restore_text(waiting);
        // The text must give the copy's path as well as the reason from the trash, so the pupil
        // can find the work by hand.
        EXPECT_NE(text.find(waiting.copy.string()), std::string::npos) << text;
        EXPECT_NE(text.find("pas de corbeille"), std::string::npos) << text;
    }
    EXPECT_EQ(snapshot(pupil), current);
    // As soon as a trash accepts the old folder, the same copy is put in place without the archive
    // being read again.
    EXPECT_EQ(finish_interrupted_restores(data, trash.discard()).placed, std::vector<fs::path>{pupil});
    EXPECT_EQ(data_folder_entries(), std::vector<std::string>{"user_bob"});
}

// A link in a pupil's folder's place is followed by no backup: the pupil's own
// is refused, and the data folder's leaves it out.
TEST_F(BackupTest, NoBackupFollowsALinkInAPupilsPlace) {
    const fs::path outside = temp.path() / "ailleurs";
    fill_pupil_folder(outside);
    fs::remove_all(pupil);
    // The pupil's folder is now a link to a complete pupil folder elsewhere; following it would
    // produce a backup that looks normal.
    fs::create_directory_symlink(outside, pupil);
    // A link whose target does not exist, to cover the dangling case.
    fs::create_symlink(temp.path() / "personne", data / "user_eve");
    // Has the name of a pupil's folder but is a regular file, so it tests the entry's type and not
    // its name.
    write_file(data / "user_zoe", "pas un dossier");
    const FolderSnapshot outside_before = snapshot(outside);

    const BackupOutcome own = back_up(archive);
    EXPECT_EQ(own.status, BackupOutcome::Status::Failed);
    // The refusal must come without leaving an empty or partial archive behind.
    EXPECT_FALSE(fs::exists(archive));

    write_file(data / "users.json", R"({"bob": {}, "eve": {}, "zoe": {}})");
    const fs::path elsewhere = temp.path() / "restauré";
    data_folder_restored_into(elsewhere);
    // The regular file is kept as the file it is; neither link, nor anything behind them.
    FolderSnapshot expected = snapshot(data);
    // Erasing one key for each link is enough, because the snapshot does not go into them, as the
    // count below confirms.
    expected.erase("user_bob");
    expected.erase("user_eve");
    ASSERT_EQ(expected.size(), 2u);  // users.json and user_zoe
    EXPECT_EQ(snapshot(elsewhere), as_restored(expected));
    EXPECT_EQ(snapshot(outside), outside_before);
    // symlink_status looks at the entry itself, so even a link created at the missing target would
    // be noticed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(temp.path() / "personne")));
}

TEST_F(BackupTest, DataFolderBackupLeavesOutHousekeepingAndKeepsEveryUserFolder) {
    write_file(data / "users.json", R"({"bob": {}})");
    write_file(data / "settings.json", "{}");
    // A leftover of the program's own work in the data folder, with a file inside to show that the
    // whole subtree is skipped.
    fs::create_directories(data / ".plumora-supprime-123456");
    write_file(data / ".plumora-supprime-123456" / "old.txt", "gone");
    const fs::path elsewhere = temp.path() / "ailleurs";
    const BackupManifest manifest = data_folder_restored_into(elsewhere);
    // The same manifest passes as a data folder backup and is refused as the pupil's own, although
    // it contains that pupil's folder.
    EXPECT_FALSE(backup_owner_refusal(manifest, BackupScope::DataFolder));
    EXPECT_TRUE(backup_owner_refusal(manifest, BackupScope::Pupil, "bob"));
    FolderSnapshot expected = snapshot(data);
    // The folder and its file are separate keys in the snapshot, so both have to be erased.
    expected.erase(".plumora-supprime-123456");
    expected.erase(".plumora-supprime-123456/old.txt");
    EXPECT_EQ(snapshot(elsewhere), as_restored(expected));
}

}  // namespace
