// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <dirent.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ended_process.h"
#include "store/subject_files.h"
#include "temp_folder.h"

namespace fs = std::filesystem;
using plumora::CopyResult;
using plumora::RenameResult;

namespace {

// The entries of `folder` in the order readdir gives them, temporaries included.
std::vector<fs::path> readdir_order(const fs::path& folder) {
    std::vector<fs::path> names;
    DIR* dir = ::opendir(folder.c_str());
    // If the folder cannot be opened, the loop ends at once and the result is empty, the same as
    // for an empty folder.
    while (const dirent* entry = dir ? ::readdir(dir) : nullptr) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    if (dir) ::closedir(dir);
    return names;
}

// The list is taken by value, so the caller's own order is left as it was.
std::vector<fs::path> sorted(std::vector<fs::path> names) {
    std::sort(names.begin(), names.end());
    return names;
}

// The mask drops the file type and keeps the permission bits with setuid, setgid and sticky.
// `info` starts zeroed, so a failed stat gives 0 and not a random mode.
mode_t permission_bits(const fs::path& file) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    return info.st_mode & 07777;
}

TEST(ListFolder, GivesEveryEntryAsTheFileSystemOrdersIt) {
    TempFolder temp;
    const fs::path folder = temp.path() / "Maths";
    fs::create_directory(folder);
    // Names that careless code mishandles: one that looks like an option, one with a newline, one
    // that starts with two dots without being the parent, one that is not valid UTF-8, and one of
    // 255 bytes, the longest that common Linux file systems take.
    const std::vector<std::string> names = {
        "b.pdf", "-rf", "a\nb", "..x", "bad\xff\xfe", "Z", std::string(255, 'n')};
    for (const std::string& name : names) write_file(folder / name, "x");
    fs::create_directory(folder / "sub");
    fs::create_symlink("/nowhere", folder / "dangling");

    const std::vector<fs::path> listed = plumora::list_folder(folder);
    // Neither side is sorted, so this checks the order as well as the names.
    EXPECT_EQ(listed, readdir_order(folder));
    // The 2 stands for `sub` and `dangling`: 7 files + 2 = 9 entries. The link counts although its
    // target does not exist.
    EXPECT_EQ(listed.size(), names.size() + 2);

    // A missing folder and a path that is a plain file both give an empty list and no exception.
    EXPECT_TRUE(plumora::list_folder(temp.path() / "missing").empty());
    EXPECT_TRUE(plumora::list_folder(folder / "b.pdf").empty());
}

// One row of the copy test. `arrange` receives a fresh temporary folder as `home` and the
// destination `home`/Maths, which it has to create itself if the case needs it to exist.
struct CopyCase {
    const char* what;
    std::function<fs::path(const fs::path& home, const fs::path& folder)> arrange;  // returns the source
    CopyResult::Status status;
    const char* content_after;  // of folder/"work.txt"; nullptr: no such file
};

TEST(CopyIntoFolder, ReplacesOnlyWithAWholeCopyAndNeverOntoItself) {
    // Ignoring the second parameter lets this serve as a complete `arrange` for the case where the
    // destination does not exist yet.
    const auto outside = [](const fs::path& home, const fs::path&) {
        write_file(home / "work.txt", "new content");
        return home / "work.txt";
    };
    const CopyCase cases[] = {
        {"into an empty folder",
         [&](auto& home, auto& folder) {
             fs::create_directory(folder);
             return outside(home, folder);
         },
         CopyResult::Status::Copied, "new content"},
        {"over a file of that name",
         [&](auto& home, auto& folder) {
             fs::create_directory(folder);
             write_file(folder / "work.txt", "old");
             return outside(home, folder);
         },
         CopyResult::Status::Copied, "new content"},
        {"over a link of that name, replacing the link",
         [&](auto& home, auto& folder) {
             fs::create_directory(folder);
             write_file(home / "linked.txt", "linked");
             fs::create_symlink(home / "linked.txt", folder / "work.txt");
             return outside(home, folder);
         },
         CopyResult::Status::Copied, "new content"},
        {"a folder that is not there yet", outside, CopyResult::Status::Copied, "new content"},
        {"the file itself",
         [](auto&, auto& folder) {
             fs::create_directory(folder);
             write_file(folder / "work.txt", "mine");
             return folder / "work.txt";
         },
         CopyResult::Status::SameFile, "mine"},
        {"a hard link to the file",
         [](auto& home, auto& folder) {
             fs::create_directory(folder);
             write_file(folder / "work.txt", "mine");
             // Both names lead to the same inode, so comparing paths would not reveal that source
             // and target are one file. The copy is expected to notice it all the same.
             fs::create_hard_link(folder / "work.txt", home / "work.txt");
             return home / "work.txt";
         },
         CopyResult::Status::SameFile, "mine"},
        {"onto a folder of that name",
         [&](auto& home, auto& folder) {
             // This creates the destination and, inside it, a folder with the name the copy needs,
             // so the file cannot take its place.
             fs::create_directories(folder / "work.txt");
             return outside(home, folder);
         },
         CopyResult::Status::Failed, nullptr},
        {"a source that is missing",
         [](auto& home, auto& folder) {
             fs::create_directory(folder);
             write_file(folder / "work.txt", "old");
             return home / "work.txt";
         },
         CopyResult::Status::Failed, "old"},
        {"a source that is a folder",
         [](auto& home, auto& folder) {
             fs::create_directory(folder);
             fs::create_directory(home / "work.txt");
             return home / "work.txt";
         },
         CopyResult::Status::Failed, nullptr},
        {"a source that is a named pipe",
         [](auto& home, auto& folder) {
             // Opening a pipe for reading normally blocks until a writer appears, and none ever
             // does here. A copy that opened its source without checking for this would hang the
             // test.
             fs::create_directory(folder);
             ::mkfifo((home / "work.txt").c_str(), 0600);
             return home / "work.txt";
         },
         CopyResult::Status::Failed, nullptr},
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder temp;
        const fs::path folder = temp.path() / "Maths";
        const fs::path source = c.arrange(temp.path(), folder);
        // Taken after `arrange` and before the copy. The existence check covers the case where the
        // folder is left for the copy to create.
        const std::vector<fs::path> before =
            fs::exists(folder) ? sorted(readdir_order(folder)) : std::vector<fs::path>{};

        const CopyResult result = plumora::copy_into_folder(source, folder);
        EXPECT_EQ(result.status, c.status) << result.error;
        // A message goes with Failed alone. SameFile is not an error and has to leave it empty.
        EXPECT_EQ(result.error.empty(), c.status != CopyResult::Status::Failed);
        const fs::path target = folder / "work.txt";
        if (c.content_after) {
            EXPECT_EQ(read_file(target), c.content_after);
        } else {
            // symlink_status looks at the entry itself. The check passes when nothing is there and
            // also when a folder holds the name, as in the case of copying onto a folder.
            EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(target)));
        }
        // The names must not change unless a copy adds one. Replacing work.txt keeps the same set,
        // and in the cases that add it the folder was empty, so the expected list is that single
        // name.
        std::vector<fs::path> expected = before;
        if (c.status == CopyResult::Status::Copied &&
            std::find(before.begin(), before.end(), "work.txt") == before.end())
            expected = sorted({"work.txt"});
        EXPECT_EQ(sorted(readdir_order(folder)), expected);  // no temporary left behind
    }
}

TEST(CopyIntoFolder, KeepsThePermissionBitsAndReportsProgressToTheEnd) {
    TempFolder temp;
    // 20 << 20 is 20,971,520 bytes, or 20 MiB.
    const std::string content(20 << 20, 'p');
    write_file(temp.path() / "big.bin", content);
    ::chmod((temp.path() / "big.bin").c_str(), 0751);
    std::uint64_t last_copied = 0, last_total = 0;
    const CopyResult result = plumora::copy_into_folder(temp.path() / "big.bin", temp.path() / "Maths",
                                                        [&](std::uint64_t copied, std::uint64_t total) {
                                                            // Each report overwrites the previous one, so the
                                                            // checks below see the final call, where both
                                                            // numbers must equal the file size.
                                                            last_copied = copied;
                                                            last_total = total;
                                                            return true;
                                                        });
    ASSERT_EQ(result.status, CopyResult::Status::Copied);
    EXPECT_EQ(read_file(temp.path() / "Maths" / "big.bin"), content);
    // 0751 has execute bits, which a newly created regular file does not normally get, so matching
    // it means the mode was carried over from the source.
    EXPECT_EQ(permission_bits(temp.path() / "Maths" / "big.bin"), 0751u);
    EXPECT_EQ(last_copied, content.size());
    EXPECT_EQ(last_total, content.size());
}

TEST(CopyIntoFolder, ACancelledCopyLeavesTheEarlierFile) {
    TempFolder temp;
    // The source has to be large enough for a second progress report to come before the copy ends,
    // since that report is the one that cancels.
    write_file(temp.path() / "big.bin", std::string(20 << 20, 'n'));
    fs::create_directory(temp.path() / "Maths");
    write_file(temp.path() / "Maths" / "big.bin", "earlier");
    int calls = 0;
    // The callback returns true on the first call (1 < 2) and false on the second (2 < 2). A final
    // count of exactly 2 shows that no report follows the refusal.
    const CopyResult result =
        plumora::copy_into_folder(temp.path() / "big.bin", temp.path() / "Maths",
                                  [&](std::uint64_t, std::uint64_t) { return ++calls < 2; });
    EXPECT_EQ(result.status, CopyResult::Status::Cancelled);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(read_file(temp.path() / "Maths" / "big.bin"), "earlier");
    // Since the raw listing includes temporaries, a partial copy left behind would show up here.
    EXPECT_EQ(readdir_order(temp.path() / "Maths"), std::vector<fs::path>{"big.bin"});
}

TEST(CopyIntoFolder, RefusesAFileOrALinkStandingInTheFolderPlace) {
    TempFolder temp;
    write_file(temp.path() / "work.txt", "new");
    write_file(temp.path() / "Maths", "a file");
    fs::create_directory(temp.path() / "elsewhere");
    // The link leads to a real, writable folder, so a copy that followed it would succeed. The
    // check that `elsewhere` stays empty catches that.
    fs::create_directory_symlink(temp.path() / "elsewhere", temp.path() / "Linked");
    for (const char* folder : {"Maths", "Linked"}) {
        SCOPED_TRACE(folder);
        const CopyResult result = plumora::copy_into_folder(temp.path() / "work.txt", temp.path() / folder);
        EXPECT_EQ(result.status, CopyResult::Status::Failed);
        // Matching the text ties the failure to the folder check and not to some other error.
        EXPECT_NE(result.error.find("n'est pas un dossier"), std::string::npos) << result.error;
    }
    EXPECT_EQ(read_file(temp.path() / "Maths"), "a file");
    EXPECT_TRUE(fs::is_empty(temp.path() / "elsewhere"));
}

TEST(CopyBatchIntoFolder, CopiesTheFilesAndNamesWhatItSkips) {
    TempFolder temp;
    const fs::path from = temp.path() / "depot", maths = temp.path() / "Maths";
    fs::create_directories(from / "un dossier");
    // A folder in the destination already has the name of a file in the batch, so that one file
    // cannot be placed while the others can.
    fs::create_directories(maths / "dossier.pdf");
    write_file(maths / "déjà.txt", "là");
    ASSERT_EQ(::mkfifo((from / "tube").c_str(), 0600), 0);
    // More files than one flush of the batch holds.
    std::vector<fs::path> sources;
    for (int i = 0; i < 250; ++i) {
        sources.push_back(from / ("fiche " + std::to_string(i) + ".txt"));
        write_file(sources.back(), "fiche " + std::to_string(i));
    }
    write_file(from / "dossier.pdf", "x");
    // Inserting at rising positions keeps the earlier insertions where they are, so the odd
    // sources end up at 3, 7 and 120. The two added at the end take 253 and 254, for 255 sources
    // in all. Problems near the start, in the middle and at the end show that the batch carries on
    // after each.
    sources.insert(sources.begin() + 3, from / "un dossier");
    sources.insert(sources.begin() + 7, from / "tube");
    sources.insert(sources.begin() + 120, maths / "déjà.txt");
    sources.push_back(from / "dossier.pdf");
    sources.push_back(from / "absent.txt");

    std::vector<std::uint64_t> counted;
    const plumora::BatchResult batch =
        plumora::copy_batch_into_folder(sources, maths, [&](std::uint64_t done, std::uint64_t total) {
            // The total counts every source, including those that will be skipped, so it stays at
            // 255 from the first report to the last.
            EXPECT_EQ(total, sources.size());
            counted.push_back(done);
            return true;
        });
    EXPECT_EQ(batch.copied, 250u);
    EXPECT_FALSE(batch.cancelled);
    EXPECT_TRUE(batch.stopped_by.empty());
    std::vector<std::string> skipped;
    for (const auto& file : batch.skipped) {
        skipped.push_back(file.name.string());
        // The reason has to quote the file name between French quotation marks, so that the
        // message makes sense by itself.
        EXPECT_NE(file.reason.find("« " + file.name.string() + " »"), std::string::npos) << file.reason;
    }
    // Skipped files are listed in source order: a folder, a pipe, a file already in the
    // destination, a name taken by a folder, and a missing file.
    EXPECT_EQ(skipped,
              (std::vector<std::string>{"un dossier", "tube", "déjà.txt", "dossier.pdf", "absent.txt"}));
    // There is one report per source, skipped or copied, and the last one reaches the total.
    ASSERT_EQ(counted.size(), sources.size());
    EXPECT_EQ(counted.back(), sources.size());
    EXPECT_EQ(read_file(maths / "fiche 249.txt"), "fiche 249");
    EXPECT_EQ(read_file(maths / "déjà.txt"), "là");
    // The folder, the two entries that were there and the copies: no temporary left.
    EXPECT_EQ(readdir_order(maths).size(), 252u);
}

TEST(CopyBatchIntoFolder, StopsAfterTheFileInProgressOrWhenTheFolderFails) {
    TempFolder temp;
    const fs::path maths = temp.path() / "Maths";
    std::vector<fs::path> sources;
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
        sources.push_back(temp.path() / name);
        write_file(sources.back(), name);
    }
    // The callback runs after a file is finished. It accepts 1 and refuses 2, so b.txt is kept and
    // c.txt is never started.
    const plumora::BatchResult cancelled = plumora::copy_batch_into_folder(
        sources, maths, [](std::uint64_t done, std::uint64_t) { return done < 2; });
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_EQ(cancelled.copied, 2u);
    EXPECT_EQ(sorted(readdir_order(maths)), (std::vector<fs::path>{"a.txt", "b.txt"}));

    // Refusing the last file's report cancels nothing: the batch is done.
    fs::remove_all(maths);
    // 3 < 3 is false, so this callback refuses the report for the last file, when nothing is left
    // to stop.
    const plumora::BatchResult whole = plumora::copy_batch_into_folder(
        sources, maths, [](std::uint64_t done, std::uint64_t) { return done < 3; });
    EXPECT_FALSE(whole.cancelled);
    EXPECT_EQ(whole.copied, 3u);

    write_file(temp.path() / "Histoire", "un fichier à la place du dossier");
    // A plain file stands where the destination should be, which affects the whole batch and not
    // one source. The cause is therefore expected in `stopped_by`, with nothing copied.
    const plumora::BatchResult refused = plumora::copy_batch_into_folder(sources, temp.path() / "Histoire");
    EXPECT_EQ(refused.copied, 0u);
    EXPECT_FALSE(refused.stopped_by.empty());
    EXPECT_EQ(read_file(temp.path() / "Histoire"), "un fichier à la place du dossier");
}

TEST(RemoveForGood, RemovesLinksAsLinksNeverWhatTheyPointTo) {
    TempFolder temp;
    // This sits beside the subject folder and is reached through links from inside it. If removal
    // followed a link, keep.txt or `deep` would disappear.
    const fs::path outside = temp.path() / "outside";
    fs::create_directories(outside / "deep");
    write_file(outside / "keep.txt", "keep");
    const fs::path subject = temp.path() / "Arts";
    fs::create_directories(subject / "nested" / "deeper");
    write_file(subject / "nested" / "deeper" / "a.txt", "a");
    write_file(subject / "b.txt", "b");
    fs::create_directory_symlink(outside, subject / "link-to-folder");
    fs::create_symlink(outside / "keep.txt", subject / "nested" / "link-to-file");

    // The function returns a list of what went wrong, so empty means that everything was removed.
    EXPECT_TRUE(plumora::remove_for_good(subject).empty());
    EXPECT_FALSE(fs::exists(fs::symlink_status(subject)));
    EXPECT_EQ(read_file(outside / "keep.txt"), "keep");
    EXPECT_TRUE(fs::is_directory(outside / "deep"));

    fs::create_directory_symlink(outside, temp.path() / "Linked");
    // Here the path passed in is itself a link to a folder, a separate case from links met while
    // descending.
    EXPECT_TRUE(plumora::remove_for_good(temp.path() / "Linked").empty());
    // symlink_status is needed because a plain exists() follows the link: it would report on the
    // target and not on the link that should be gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(temp.path() / "Linked")));
    EXPECT_EQ(read_file(outside / "keep.txt"), "keep");

    write_file(temp.path() / "bad\xff", "x");
    EXPECT_TRUE(plumora::remove_for_good(temp.path() / "bad\xff").empty());
    EXPECT_FALSE(fs::exists(temp.path() / "bad\xff"));
    // A missing path is not silently accepted: it gives exactly one error.
    EXPECT_EQ(plumora::remove_for_good(temp.path() / "missing").size(), 1u);

    // Never what lies above the folder named.
    fs::create_directories(temp.path() / "Maths" / "sub");
    write_file(temp.path() / "Maths" / "sub" / "keep.txt", "keep");
    // `sub/..` resolves to Maths and `sub/.` to `sub` itself. Both must be refused with one error,
    // before anything below them is deleted.
    for (const char* above : {"..", "."}) {
        EXPECT_EQ(plumora::remove_for_good(temp.path() / "Maths" / "sub" / above).size(), 1u);
        EXPECT_EQ(read_file(temp.path() / "Maths" / "sub" / "keep.txt"), "keep");
    }
}

struct RenameCase {
    std::string old_name, new_name;
    RenameResult::Status status;
};

TEST(RenameFolder, MovesTheContentOrRefusesAndTouchesNothing) {
    // Refused means that the new name is invalid or taken. Untouched means that there is nothing
    // to do: the names are equal, or the old name is not a folder directly inside the root, as
    // with `notes.txt` and `../Maths`. The limit lies between 255 and 256 characters, and the
    // spaces around ` Maths ` are kept as part of the name.
    const RenameCase cases[] = {
        {"Maths", "Mathématiques", RenameResult::Status::Renamed},
        {"Maths", "Arts", RenameResult::Status::Refused},       // a folder of that name
        {"Maths", "notes.txt", RenameResult::Status::Refused},  // a file of that name
        {"Maths", "", RenameResult::Status::Refused},
        {"Maths", "..", RenameResult::Status::Refused},
        {"Maths", ".", RenameResult::Status::Refused},
        {"Maths", "a/b", RenameResult::Status::Refused},
        {"Maths", "a\\b", RenameResult::Status::Refused},
        {"Maths", std::string(256, 'x'), RenameResult::Status::Refused},
        {"Maths", std::string(255, 'x'), RenameResult::Status::Renamed},
        {"Maths", " Maths ", RenameResult::Status::Renamed},
        {"Maths", "Maths", RenameResult::Status::Untouched},
        {"Absent", "Nouveau", RenameResult::Status::Untouched},
        {"notes.txt", "Nouveau", RenameResult::Status::Untouched},
        {"../Maths", "Nouveau", RenameResult::Status::Untouched},
    };
    for (const RenameCase& c : cases) {
        SCOPED_TRACE(c.old_name + " -> " + c.new_name);
        TempFolder temp;
        // The file sits two levels down, so finding it under the new name shows that the whole
        // tree moved.
        fs::create_directories(temp.path() / "Maths" / "chapitre");
        write_file(temp.path() / "Maths" / "chapitre" / "cours.pdf", "cours");
        fs::create_directory(temp.path() / "Arts");
        write_file(temp.path() / "notes.txt", "notes");
        const std::vector<fs::path> before = sorted(readdir_order(temp.path()));

        const RenameResult result = plumora::rename_folder(temp.path(), c.old_name, c.new_name);
        EXPECT_EQ(result.status, c.status) << result.error;
        // Only a refusal has something to explain. Untouched leaves the message empty, just as
        // Renamed does.
        EXPECT_EQ(result.error.empty(), c.status != RenameResult::Status::Refused);
        if (c.status == RenameResult::Status::Renamed) {
            EXPECT_FALSE(fs::exists(temp.path() / c.old_name));
            EXPECT_EQ(read_file(temp.path() / c.new_name / "chapitre" / "cours.pdf"), "cours");
        } else {
            // Names are compared sorted, because directory order is not part of what is promised
            // here.
            EXPECT_EQ(sorted(readdir_order(temp.path())), before);
            EXPECT_EQ(read_file(temp.path() / "Maths" / "chapitre" / "cours.pdf"), "cours");
        }
    }
}

}  // namespace

namespace {

TEST(ImportTemporaries, NameTheirWriterAndOnlyDeadWritersCopiesAreRemoved) {
    TempFolder temp;
    const fs::path folder = temp.path() / "Maths";
    fs::create_directory(folder);
    write_file(temp.path() / "film.mp4", std::string(1 << 20, 'x'));

    // While a copy runs, its temporary names this process and is never listed.
    std::vector<fs::path> seen_raw, seen_listed;
    // The callback looks at the destination while the copy is still running, the one moment its
    // temporary can be seen. The folder was empty before, so the raw listing should hold exactly
    // that one entry.
    const auto copy = plumora::copy_into_folder(temp.path() / "film.mp4", folder, [&](auto, auto) {
        seen_raw = readdir_order(folder);
        seen_listed = plumora::list_folder(folder);
        return true;
    });
    ASSERT_EQ(copy.status, CopyResult::Status::Copied);
    // This has to be an ASSERT, as the next lines index the first element.
    ASSERT_EQ(seen_raw.size(), 1u);
    EXPECT_TRUE(plumora::is_import_temporary(seen_raw[0].string()));
    // The dash after the process id matters: without it, id 12 would also match a name written by
    // process 123.
    EXPECT_TRUE(seen_raw[0].string().starts_with(".plumora-copie-" + std::to_string(::getpid()) + "-"));
    EXPECT_TRUE(seen_listed.empty());

    const std::string dead = ".plumora-copie-" + std::to_string(ended_process()) + "-00000000000000aa";
    const std::string older = ".plumora-copie-0123456789abcdef";  // named before copies said whose
    // The parent process is still running while this test does, so its id stands for a writer that
    // is alive.
    const std::string running = ".plumora-copie-" + std::to_string(::getppid()) + "-00000000000000bb";
    for (const std::string& name : {dead, older, running}) write_file(folder / name, "partial");
    // All three leftovers are hidden from the listing, whether or not their writer still runs.
    // Hiding depends on the name alone, while removal also depends on the writer.
    EXPECT_EQ(plumora::list_folder(folder), std::vector<fs::path>{"film.mp4"});

    plumora::remove_stale_import_temporaries(folder);
    // A copy whose name gives no writer may still be written by one that runs.
    EXPECT_EQ(sorted(readdir_order(folder)), sorted({running, older, "film.mp4"}));
}

}  // namespace
