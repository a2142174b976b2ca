// SPDX-License-Identifier: GPL-3.0-or-later
#include <chrono>
#include <gtest/gtest.h>

#include "store/json.h"
#include "store/paths.h"
#include "store/subject_files.h"
#include "store/user_folder_removal.h"
#include "temp_folder.h"

namespace fs = std::filesystem;
using plumora::SetAside;

namespace {

// Follows a pupil's folder through its removal. set_user_folder_aside() moves it into a leftover
// within the data folder; from there put_user_folder_back() returns it, remove_for_good() erases
// it, or settle_leftovers() chooses between returning, erasing and waiting. That last call is
// given the time as an argument, so the tests pass a_minute_on(), 61 seconds ahead, to make a new
// leftover old enough without sleeping.
std::chrono::system_clock::time_point a_minute_on() {
    return std::chrono::system_clock::now() + std::chrono::minutes(1) + std::chrono::seconds(1);
}

TEST(UserFolderRemoval, SettingAsideIsOneRenameThatFreesTheName) {
    TempFolder temp;
    const fs::path data = temp.path();
    fs::create_directories(data / "user_Léa" / "Maths");
    write_file(data / "user_Léa" / "Maths" / "devoir.pdf", "pdf");

    const SetAside aside = plumora::set_user_folder_aside(data, "Léa");
    ASSERT_EQ(aside.status, SetAside::Status::Moved);
    EXPECT_FALSE(fs::exists(data / "user_Léa"));
    // The leftover stands directly in the data folder, beside the pupils' folders, and its own
    // name is what marks it.
    EXPECT_EQ(aside.leftover.parent_path(), data);
    EXPECT_TRUE(plumora::is_leftover_name(aside.leftover.filename().string()));
    // The folder keeps its name inside the leftover, which is a folder around it; the same layout
    // serves for going back.
    EXPECT_EQ(read_file(aside.leftover / "user_Léa" / "Maths" / "devoir.pdf"), "pdf");

    EXPECT_TRUE(plumora::put_user_folder_back(data, aside.leftover, "Léa"));
    EXPECT_EQ(read_file(data / "user_Léa" / "Maths" / "devoir.pdf"), "pdf");

    // A name without a folder has its own status, apart from a move that was made.
    EXPECT_EQ(plumora::set_user_folder_aside(data, "personne").status, SetAside::Status::NoFolder);
}

// A link or a file in a pupil's folder's place goes aside, back and away as
// itself: what a link leads to is never moved, changed or erased.
TEST(UserFolderRemoval, AnOddEntryIsMovedAndRemovedAsItself) {
    using Make = void (*)(const fs::path& entry, const fs::path& outside);
    // Lambdas without captures convert to the plain function pointer Make, so the table needs no
    // std::function.
    const struct {
        const char* what;
        Make make;
    } cases[] = {
        {"link to a folder outside",
         [](const fs::path& entry, const fs::path& outside) {
             fs::create_directory_symlink(outside, entry);
         }},
        {"dangling link", [](const fs::path& entry,
                             const fs::path& outside) { fs::create_symlink(outside / "personne", entry); }},
        {"regular file", [](const fs::path& entry, const fs::path&) { write_file(entry, "pas un dossier"); }},
    };
    for (const auto& odd : cases) {
        SCOPED_TRACE(odd.what);
        TempFolder temp;
        const fs::path data = temp.path() / "Plumora", outside = temp.path() / "ailleurs";
        fs::create_directories(data);
        fs::create_directories(outside / "Maths");
        write_file(outside / "Maths" / "devoir.pdf", "pdf");
        odd.make(data / "user_lea", outside);
        // symlink_status() describes the link itself. status() would follow it, giving a directory
        // for the first case and nothing found for the dangling link.
        const fs::file_status kind = fs::symlink_status(data / "user_lea");

        const SetAside aside = plumora::set_user_folder_aside(data, "lea");
        ASSERT_EQ(aside.status, SetAside::Status::Moved);
        EXPECT_EQ(fs::symlink_status(aside.leftover / "user_lea").type(), kind.type());
        ASSERT_TRUE(plumora::put_user_folder_back(data, aside.leftover, "lea"));
        EXPECT_EQ(fs::symlink_status(data / "user_lea").type(), kind.type());

        // Going back used up the first leftover, so the removal needs a second one.
        const SetAside again = plumora::set_user_folder_aside(data, "lea");
        ASSERT_EQ(again.status, SetAside::Status::Moved);
        // An empty result means no failure. The data folder must then be empty too, with neither
        // the entry nor the leftover around it remaining.
        EXPECT_TRUE(plumora::remove_for_good(again.leftover).empty());
        EXPECT_TRUE(plumora::list_folder(data).empty());
        EXPECT_EQ(read_file(outside / "Maths" / "devoir.pdf"), "pdf");
        // For the dangling link, this shows that nothing was created at its target on the way.
        EXPECT_FALSE(fs::exists(fs::symlink_status(outside / "personne")));
    }
}

TEST(UserFolderRemoval, LeftoversAreErasedAndNothingElse) {
    TempFolder temp;
    const fs::path data = temp.path();
    fs::create_directories(data / "user_a" / "Maths");
    fs::create_directories(data / "user_b");
    write_file(data / "users.json", "{}");
    const SetAside first = plumora::set_user_folder_aside(data, "a");
    const SetAside second = plumora::set_user_folder_aside(data, "b");
    ASSERT_EQ(first.status, SetAside::Status::Moved);
    ASSERT_EQ(second.status, SetAside::Status::Moved);
    // Two folders set aside one after the other must not share a leftover, or one could not be
    // returned without the other.
    EXPECT_NE(first.leftover, second.leftover);
    fs::create_directories(data / "user_c");
    write_file(data / ".plumora-supprime-", "not one: no name after the mark");

    // Both leftovers have stood their minute and were set aside for no account, so they are
    // erased. The folder in use, users.json and the file whose name is the mark alone must stay.
    EXPECT_TRUE(plumora::settle_leftovers(data, a_minute_on()).failures.empty());
    EXPECT_FALSE(fs::exists(first.leftover));
    EXPECT_FALSE(fs::exists(second.leftover));

    EXPECT_TRUE(fs::is_directory(data / "user_c"));
    EXPECT_TRUE(fs::exists(data / "users.json"));
    EXPECT_TRUE(fs::exists(data / ".plumora-supprime-"));
}

// A deletion in another window may still put a folder it has just set aside
// back: the leftover waits, whole, until it has stood a minute.
TEST(UserFolderRemoval, AFreshLeftoverIsLeftToTheDeletionThatMadeIt) {
    TempFolder temp;
    const fs::path data = temp.path();
    fs::create_directories(data / "user_a" / "Maths");
    write_file(data / "user_a" / "Maths" / "devoir.pdf", "pdf");
    const SetAside aside = plumora::set_user_folder_aside(data, "a");
    ASSERT_EQ(aside.status, SetAside::Status::Moved);

    // With the real time the leftover is only moments old, so it is passed over, and that is no
    // failure.
    EXPECT_TRUE(plumora::settle_leftovers(data, std::chrono::system_clock::now()).failures.empty());
    EXPECT_TRUE(plumora::put_user_folder_back(data, aside.leftover, "a"));
    EXPECT_EQ(read_file(data / "user_a" / "Maths" / "devoir.pdf"), "pdf");

    const SetAside again = plumora::set_user_folder_aside(data, "a");
    ASSERT_EQ(again.status, SetAside::Status::Moved);
    // Same folder, set aside in the same way: only the time given differs from the call above, and
    // now the leftover goes.
    EXPECT_TRUE(plumora::settle_leftovers(data, a_minute_on()).failures.empty());
    EXPECT_FALSE(fs::exists(again.leftover));
}

// A deletion stopped once the folder was set aside, before its account went:
// the folder goes back to that account, and to no other of the same name.
TEST(UserFolderRemoval, ALeftoverGoesBackToTheAccountItWasSetAsideForAlone) {
    // Both accounts are named lea and differ only in their hash, so the name alone cannot tell
    // which one the folder belonged to.
    const std::string lea = R"({"lea": {"password_hash": "$argon2id$sel-de-lea"}})";
    const std::string new_lea = R"({"lea": {"password_hash": "$argon2id$autre-sel"}})";
    const struct {
        const char* what;
        bool for_the_account;       // set aside by the account's deletion, else for no account
        std::string accounts_then;  // users.json at the next start
        bool name_taken;            // a user_lea made again meanwhile
        // `back`: the folder is under its own name again. `kept`: its files still exist somewhere.
        // Kept but not back means that the leftover stays, as when the name has been taken again.
        bool back, kept;
    } cases[] = {
        {"the account stands", true, lea, false, true, true},
        {"the account went", true, "{}", false, false, false},
        {"the account was made again", true, new_lea, false, false, false},
        {"set aside for no account", false, lea, false, false, false},
        {"the account stands, its name taken again", true, lea, true, false, true},
    };
    for (const auto& stop : cases) {
        SCOPED_TRACE(stop.what);
        TempFolder temp;
        const fs::path data = temp.path();
        fs::create_directories(data / "user_lea" / "Maths");
        write_file(data / "user_lea" / "Maths" / "devoir.pdf", "pdf");
        write_file(data / "users.json", lea);
        // Held in a variable because the account passed below is a pointer into it; nullptr stands
        // for no account.
        const plumora::json::Value accounts = *plumora::json::parse(lea);
        const SetAside aside = plumora::set_user_folder_aside(
            data, "lea", stop.for_the_account ? accounts.as_object()->find("lea")->as_object() : nullptr);
        ASSERT_EQ(aside.status, SetAside::Status::Moved);
        // Written after the folder was set aside, as the state in which the next start finds the
        // accounts.
        write_file(data / "users.json", stop.accounts_then);
        // The new folder has no Maths, so the search for devoir.pdf below tells it from the old
        // one.
        if (stop.name_taken) fs::create_directories(data / "user_lea");

        const plumora::SettledLeftovers settled = plumora::settle_leftovers(data, a_minute_on());
        EXPECT_TRUE(settled.failures.empty());
        // Holds the names of the users whose folders went back, not paths.
        EXPECT_EQ(settled.put_back, stop.back ? std::vector<std::string>{"lea"} : std::vector<std::string>{});
        EXPECT_EQ(fs::exists(data / "user_lea" / "Maths" / "devoir.pdf"), stop.back);
        // When the name is taken, the old files must neither replace the new folder nor be lost:
        // they wait in the leftover.
        EXPECT_EQ(fs::exists(aside.leftover / "user_lea" / "Maths" / "devoir.pdf"), stop.kept && !stop.back);
        if (!stop.kept) {
            EXPECT_FALSE(fs::exists(aside.leftover));
        }
    }
}

}  // namespace
