// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../store/temp_folder.h"
#include "desktop/desktop_trash.h"

namespace fs = std::filesystem;
using plumora::TrashOutcome;

namespace {

// GIO reads the home and data folders once per process: each case trashes
// from a child process of its own, with the environment it needs. The child
// hands back a text (a status, or what it found wrong).
std::string in_child(const std::function<std::string()>& work) {
    // The child writes its report into channel[1] and the parent reads it from channel[0]. Each
    // side closes the end it does not use.
    int channel[2];
    if (::pipe(channel) != 0) return "no pipe";
    const pid_t child = ::fork();
    // The child leaves through _exit, so it never returns into the test runner. A gtest failure
    // raised in here would stay in the child's memory, which is why the work reports by returning
    // text.
    if (child == 0) {
        ::close(channel[0]);
        ::setenv("GIO_USE_VFS", "local", 1);  // no desktop session's file services in a test
        ::unsetenv("XDG_DATA_HOME");
        const std::string report = work();
        (void)!::write(channel[1], report.data(), report.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string report;
    char buffer[4096];
    // read gives 0 only when no process holds the write end any more, so the parent must close its
    // own copy before this loop. Reading comes before waitpid because a child with more to say
    // than the pipe holds would block until someone reads.
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) report.append(buffer, n);
    ::close(channel[0]);
    ::waitpid(child, nullptr, 0);
    return report;
}

const char* status_text(TrashOutcome::Status status) {
    // There is no default, so a compiler can warn when a new status is not handled here. The empty
    // text after the switch is for a value outside the enumeration.
    switch (status) {
    case TrashOutcome::Status::Trashed: return "Trashed";
    case TrashOutcome::Status::NoTrash: return "NoTrash";
    case TrashOutcome::Status::Failed: return "Failed";
    }
    return "";
}

// The path a .trashinfo record names, percent-decoded.
std::string recorded_path(const std::string& record) {
    // The leading newline makes the key match only at the start of a line. It also counts in the
    // length skipped next: in "[Trash Info]\nPath=/a" the match is at 12 and the value starts at
    // 18, which is 12 + 6.
    const std::size_t key = record.find("\nPath=");
    if (key == std::string::npos) return {};
    const std::size_t start = key + 6, end = record.find('\n', start);
    // When no newline follows, npos is passed on as the length, and substr then takes the rest of
    // the text.
    const std::string value = record.substr(start, end == std::string::npos ? end : end - start);
    std::string decoded;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '%' && i + 2 < value.size()) {
            // Each escape gives one byte, not one character: "%C3%A9" becomes the two bytes of
            // "é". The index moves by 2 here and by 1 in the loop header, past the three
            // characters of the escape.
            decoded += static_cast<char>(std::stoi(value.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            decoded += value[i];
        }
    }
    return decoded;
}

// A home as `useradd -m` makes it: no ~/.local/share, so no trash yet.
struct NewAccount {
    // Must stay the first member: the paths below are initialised from it, and members are
    // initialised in the order they are declared.
    TempFolder temp;
    fs::path home = temp.path() / "home";
    // The accent in the folder name means that even a plain file name gives a record whose path
    // holds bytes outside ASCII.
    fs::path work = home / "Documents" / "Plumora" / "user_léa" / "Maths";
    fs::path started_in = temp.path() / "started-in";  // where the program was started from

    NewAccount() {
        fs::create_directories(work);
        fs::create_directories(started_in);
    }
    // Trashes `entry` as Plumora would, started from `started_in`.
    std::string trash(const fs::path& entry, const char* data_home = nullptr) const {
        // The environment and the working folder are changed in the child only, so the test
        // process and later cases keep theirs. A failed chdir comes back as "chdir", which matches
        // no status and so fails the caller's comparison.
        return in_child([&] {
            ::setenv("HOME", home.c_str(), 1);
            // in_child has already removed XDG_DATA_HOME, so a null data_home means that the
            // variable is unset, whatever the session running the tests has.
            if (data_home) ::setenv("XDG_DATA_HOME", data_home, 1);
            if (::chdir(started_in.c_str()) != 0) return std::string("chdir");
            return std::string(status_text(plumora::move_to_desktop_trash(entry).status));
        });
    }
    std::vector<std::string> names_in(const fs::path& folder) const {
        std::vector<std::string> names;
        std::error_code error;
        // A folder that does not exist gives an empty list instead of an exception, so callers can
        // use this on a trash that was never made.
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
            names.push_back(it->path().filename().native());
        // Directory order is unspecified; sorting lets callers compare against fixed lists.
        std::sort(names.begin(), names.end());
        return names;
    }
};

struct HomeCase {
    const char* label;
    std::function<std::string(const fs::path& folder)> make;  // makes the entry, returns its name
};

// Returns the name it was given, so a case's maker can create the file and report its name in one
// expression.
std::string make_file(const fs::path& folder, const std::string& name) {
    write_file(folder / name, "travail");
    return name;
}

// The names range from ordinary to the longest that common Linux file systems accept, 255 bytes.
// They include one with bytes that are not valid UTF-8, and entries that are not regular files.
const HomeCase home_cases[] = {
    {"PlainFile", [](const fs::path& f) { return make_file(f, "devoir.txt"); }},
    {"Name255Bytes", [](const fs::path& f) { return make_file(f, std::string(251, 'a') + ".pdf"); }},
    {"Name250BytesOfAccents",
     [](const fs::path& f) {
         // "é" takes two bytes in UTF-8, so 123 of them and ".txt" make 250 bytes in only 127
         // characters. A limit counted in characters would miss this one.
         std::string name;
         for (int i = 0; i < 123; ++i) name += "é";
         return make_file(f, name + ".txt");
     }},
    {"NotUtf8", [](const fs::path& f) { return make_file(f, "r\xe9sum\xe9.txt"); }},
    {"DanglingLink",
     [](const fs::path& f) {
         // The target is never created, so a check that follows the link finds nothing even while
         // the link itself is there.
         fs::create_symlink(f / "nowhere", f / "lien");
         return std::string("lien");
     }},
    {"FolderWithContent",
     [](const fs::path& f) {
         fs::create_directories(f / "ancien" / "dedans");
         write_file(f / "ancien" / "dedans" / "a.txt", "a");
         return std::string("ancien");
     }},
};

// gtest registers the parameterised cases as Entries/HomeTrash, so the plain HomeTrash tests
// further down form a separate suite and do not use this class.
class HomeTrash : public ::testing::TestWithParam<HomeCase> {};

TEST_P(HomeTrash, TheEntryAndItsRecordLandInANewPrivateTrash) {
    const NewAccount account;
    const std::string name = GetParam().make(account.work);
    ASSERT_EQ(account.trash(account.work / name), "Trashed");

    const fs::path trash = account.home / ".local" / "share" / "Trash";
    EXPECT_EQ(fs::status(trash).permissions(), fs::perms(0700));
    // symlink_status looks at the entry itself. Following the dangling link would report it as
    // gone even if it had never moved.
    EXPECT_FALSE(fs::exists(fs::symlink_status(account.work / name)));
    const std::vector<std::string> files = account.names_in(trash / "files");
    ASSERT_EQ(files.size(), 1u);
    // The record's name adds the 10 bytes of ".trashinfo": a 255-byte name would need 265, too
    // long for common file systems, while 200 leaves room.
    EXPECT_LE(files[0].size(), 200u);
    if (name.size() <= 200) {
        EXPECT_EQ(files[0], name);
    }
    // The two names must match, because a record is tied to its entry only by having the same name
    // plus the suffix.
    EXPECT_EQ(account.names_in(trash / "info"), std::vector<std::string>{files[0] + ".trashinfo"});
    const std::string record = read_file(trash / "info" / (files[0] + ".trashinfo"));
    EXPECT_TRUE(record.starts_with("[Trash Info]\nPath=/")) << record;
    EXPECT_NE(record.find("DeletionDate="), std::string::npos) << record;
    // A restore puts it back where it was, under its own name, however long.
    EXPECT_EQ(recorded_path(record), (account.work / name).native()) << record;
    // The label is a char pointer; wrapping the literal in a string compares the text and not the
    // addresses.
    if (GetParam().label == std::string("DanglingLink")) {
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(trash / "files" / files[0])));
    }
    EXPECT_TRUE(account.names_in(account.started_in).empty()) << "nothing lands where Plumora was started";
}

// gtest accepts only letters, digits and underscores in these generated names, and they must be
// unique, so the labels are single words.
INSTANTIATE_TEST_SUITE_P(Entries, HomeTrash, ::testing::ValuesIn(home_cases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(HomeTrash, TheDataHomeOfTheSessionHoldsTheTrash) {
    const NewAccount account;
    // This folder does not exist yet, so the trash has to create it as well as what goes inside.
    const fs::path data_home = account.temp.path() / "data";
    make_file(account.work, "devoir.txt");
    ASSERT_EQ(account.trash(account.work / "devoir.txt", data_home.c_str()), "Trashed");
    EXPECT_EQ(fs::status(data_home / "Trash").permissions(), fs::perms(0700));
    EXPECT_EQ(account.names_in(data_home / "Trash" / "files"), std::vector<std::string>{"devoir.txt"});
    EXPECT_FALSE(fs::exists(account.home / ".local"));
}

TEST(HomeTrash, LongNamesGivenTwiceGetTwoShortNames) {
    const NewAccount account;
    // Both names are 246 bytes long and differ only at byte 242, beyond the 200-byte cap. Cutting
    // them gives the same beginning and extension, so the second needs a name of its own or it
    // would clash with the first.
    const std::string first = std::string(240, 'x') + "-1.txt", second = std::string(240, 'x') + "-2.txt";
    make_file(account.work, first);
    make_file(account.work, second);
    ASSERT_EQ(account.trash(account.work / first), "Trashed");
    ASSERT_EQ(account.trash(account.work / second), "Trashed");
    const fs::path trash = account.home / ".local" / "share" / "Trash";
    EXPECT_EQ(account.names_in(trash / "files").size(), 2u);
    const std::vector<std::string> records = account.names_in(trash / "info");
    ASSERT_EQ(records.size(), 2u);
    std::vector<std::string> restored_to;
    for (const std::string& record : records)
        restored_to.push_back(recorded_path(read_file(trash / "info" / record)));
    std::sort(restored_to.begin(), restored_to.end());
    // The names inside the trash may be anything distinct; what counts is that each record still
    // leads to its own full original name.
    EXPECT_EQ(restored_to,
              (std::vector<std::string>{(account.work / first).native(), (account.work / second).native()}));
    EXPECT_TRUE(account.names_in(account.work).empty());
}

TEST(HomeTrash, TheRewrittenRecordKeepsWhatTheTrashWrote) {
    const NewAccount account;
    std::string accents;
    for (int i = 0; i < 123; ++i) accents += "é";
    const std::string long_name = accents + ".txt";
    make_file(account.work, "court.txt");
    make_file(account.work, long_name);
    // The short name serves as the reference: its record is the one the trash wrote itself, to be
    // set against the one for the 250-byte name.
    ASSERT_EQ(account.trash(account.work / "court.txt"), "Trashed");
    ASSERT_EQ(account.trash(account.work / long_name), "Trashed");

    const fs::path info = account.home / ".local" / "share" / "Trash" / "info";
    const std::vector<std::string> records = account.names_in(info);
    ASSERT_EQ(records.size(), 2u) << "no temporary file is left beside the records";
    const fs::path as_written = info / "court.txt.trashinfo";
    // There are exactly two records at this point, so the one that is not court.txt's belongs to
    // the long name, whatever it was shortened to.
    const fs::path rewritten = info / (records[0] == "court.txt.trashinfo" ? records[1] : records[0]);
    // Replacing a file by a new one can change its mode, so the rewritten record is compared with
    // an untouched one.
    EXPECT_EQ(fs::status(rewritten).permissions(), fs::status(as_written).permissions());
    const std::string record = read_file(rewritten);
    EXPECT_TRUE(record.starts_with("[Trash Info]\nPath=/")) << record;
    EXPECT_EQ(record.find("é"), std::string::npos) << "the path stays percent-encoded: " << record;
    // Only the path changed: the date line is the trash's own.
    const std::string date = record.substr(record.find("\nDeletionDate="));
    EXPECT_EQ(
        date,
        read_file(as_written).substr(read_file(as_written).find("\nDeletionDate=")).substr(0, date.size()));
    // Decoding must give back the whole 250-byte name with its folder, not the shortened name used
    // inside the trash.
    EXPECT_EQ(recorded_path(record), (account.work / long_name).native());
}

TEST(HomeTrash, AnEntryThatIsNotThereFails) {
    const NewAccount account;
    // A missing entry is reported as a failure and not as NoTrash, which stands for a place where
    // there is no trash to use.
    EXPECT_EQ(account.trash(account.work / "absent.txt"), "Failed");
    EXPECT_FALSE(fs::exists(account.home / ".local" / "share" / "Trash" / "files"));
}

TEST(ShortenedName, KeepsTheExtensionAndWholeCharacters) {
    std::string accents;
    for (int i = 0; i < 150; ++i) accents += "é";
    // The limit is in bytes: the input is 150 × 2 + 4 = 304 of them.
    const std::string short_accents = plumora::shortened_name(accents + ".pdf", 200);
    EXPECT_LE(short_accents.size(), 200u);
    EXPECT_TRUE(short_accents.ends_with("….pdf"));
    // "….pdf" takes 3 + 4 = 7 bytes, which leaves at most 193 for the accents. Whole ones take two
    // bytes each, so an odd remainder would mean that a character was cut in half.
    EXPECT_EQ(short_accents.substr(0, short_accents.size() - std::string("….pdf").size()).size() % 2, 0u);
    EXPECT_EQ(plumora::shortened_name("court.txt", 200), "court.txt");
    const std::string no_extension = plumora::shortened_name(std::string(300, 'a'), 200);
    // With no extension to keep, 197 letters and the 3 bytes of "…" fill the limit of 200 exactly.
    EXPECT_EQ(no_extension, std::string(197, 'a') + "…");
}

// Another file system, mounted for the test in a mount namespace of the child
// alone. Mounting needs privileges a test run may not have: it then skips.
std::string with_mount(const fs::path& point, const std::string& how,
                       const std::function<std::string()>& work) {
    return in_child([&] {
        // The order matters: the child first gets its own mount namespace, then cuts it off from
        // the original, and only then mounts. The namespace goes away with its last process, so
        // nothing has to be unmounted afterwards.
        if (::unshare(CLONE_NEWNS) != 0)
            return std::string("skip: no mount namespace (") + std::strerror(errno) + ")";
        // A new namespace may still share mount events with the one it was copied from. Without
        // this step the test's mount could appear in the rest of the system.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return std::string("skip: mounts cannot be made private");
        const std::string command = how + " '" + point.native() + "' 2>/dev/null";
        if (std::system(command.c_str()) != 0) return std::string("skip: cannot mount (" + how + ")");
        return work();
    });
}

void skip_or_expect_empty(const std::string& report) {
    // GTEST_SKIP returns from this function only, not from the test, so callers make this call
    // their last statement. The 6 is the length of "skip: ".
    if (report.starts_with("skip: ")) GTEST_SKIP() << "mounting is not allowed here: " << report.substr(6);
    EXPECT_EQ(report, "");
}

TEST(OtherFileSystem, AFileThereGoesToThatFileSystemsTrash) {
    const NewAccount account;
    const fs::path image = account.temp.path() / "key.img", point = account.temp.path() / "key";
    fs::create_directory(point);
    // The file system is built inside an 8 MB file; -F is needed because mkfs.ext4 otherwise asks
    // before using something that is not a block device.
    if (std::system(("truncate -s 8M '" + image.native() + "' && mkfs.ext4 -q -F '" + image.native() +
                     "' >/dev/null 2>&1")
                        .c_str()) != 0)
        GTEST_SKIP() << "mkfs.ext4 is not available to make a second file system";
    skip_or_expect_empty(with_mount(point, "mount -o loop '" + image.native() + "'", [&] {
        ::setenv("HOME", account.home.c_str(), 1);
        write_file(point / "devoir.txt", "travail");
        const TrashOutcome outcome = plumora::move_to_desktop_trash(point / "devoir.txt");
        // Faults are added up as text, since only the returned string reaches the parent. An empty
        // text means that nothing was wrong.
        std::string wrong;
        if (outcome.status != TrashOutcome::Status::Trashed) wrong += "not trashed; ";
        // The desktop trash convention puts a user's trash at the top of a mounted file system, in
        // .Trash- followed by the numeric user id.
        const fs::path trash = point / (".Trash-" + std::to_string(::getuid()));
        if (!fs::exists(trash / "files" / "devoir.txt")) wrong += "not in the key's trash; ";
        if (!fs::exists(trash / "info" / "devoir.txt.trashinfo")) wrong += "no record; ";
        // A long name's record names it relative to the top of its file system.
        const std::string long_name = std::string(246, 'l') + ".txt";
        write_file(point / long_name, "travail");
        if (plumora::move_to_desktop_trash(point / long_name).status != TrashOutcome::Status::Trashed)
            wrong += "long name not trashed; ";
        bool named = false;
        // The shortened name is not assumed, so the records are searched. Equality with the bare
        // 250-byte name also shows that the path has no leading slash or mount point.
        for (const auto& record : fs::directory_iterator(trash / "info"))
            named = named || recorded_path(read_file(record.path())) == long_name;
        if (!named) wrong += "no record names the long name; ";
        if (fs::exists(point / "devoir.txt")) wrong += "still in place; ";
        if (fs::exists(account.home / ".local" / "share" / "Trash" / "files" / "devoir.txt"))
            wrong += "copied across to the home trash; ";
        return wrong;
    }));
}

TEST(OtherFileSystem, WithoutATrashThereNothingMoves) {
    const NewAccount account;
    const fs::path point = account.temp.path() / "memory";
    fs::create_directory(point);
    skip_or_expect_empty(with_mount(point, "mount -t tmpfs none", [&] {
        ::setenv("HOME", account.home.c_str(), 1);
        write_file(point / "devoir.txt", "travail");
        const TrashOutcome outcome = plumora::move_to_desktop_trash(point / "devoir.txt");
        std::string wrong;
        // The status that came back is put into the report, because the parent has no other way to
        // see it.
        if (outcome.status != TrashOutcome::Status::NoTrash)
            wrong += std::string("status ") + status_text(outcome.status) + "; ";
        // Reading the content checks two things at once: the file is still in place and its text
        // is intact.
        if (read_file(point / "devoir.txt") != "travail") wrong += "the file moved or changed; ";
        return wrong;
    }));
}

}  // namespace
