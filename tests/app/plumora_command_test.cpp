// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "program_run.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Runs the Plumora program with a temporary folder as its home and compares its exit code, output
// and error text word for word with what is expected. The folders belong to the fixture, so each
// test starts with a home of its own, while the runs inside one test share it. Three codes are
// told apart: 2 for a command line that is not understood, 1 for a backup that is refused, 0 for
// success. Refusals must leave standard output empty and put the reason on the error stream.
class PlumoraCommand : public testing::Test {
protected:
    TempFolder home;
    // Built from home, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    fs::path data = home.path() / "Documents" / "Plumora";

    ProgramRun plumora(const std::vector<std::string>& arguments) {
        return run_program(PLUMORA_EXE, arguments, home.path());
    }
};

TEST_F(PlumoraCommand, AUsageErrorIsOneLineAndWhereTheHelpIs) {
    // An option is quoted as it was typed, "-h" and not "--help". Two known options are reported
    // before a missing file name, as in "--backup a.zip --restore", but an option standing where
    // the name should be counts as the missing name, as in "--restore --version".
    const struct {
        std::vector<std::string> arguments;
        std::string reason;
    } cases[] = {
        {{"--help", "--version"}, "une seule option à la fois : « --help » ou « --version »"},
        {{"-h", "--restore", "a.zip"}, "une seule option à la fois : « -h » ou « --restore »"},
        {{"--backup", "a.zip", "--restore"}, "une seule option à la fois : « --backup » ou « --restore »"},
        {{"--plein-ecran"}, "option inconnue « --plein-ecran »"},
        {{"--version", "-v"}, "option inconnue « -v »"},
        {{"sauvegarde.zip"}, "argument inattendu « sauvegarde.zip »"},
        {{"--help", "moi"}, "argument inattendu « moi »"},
        {{"--backup", "a.zip", "b.zip"}, "argument inattendu « b.zip »"},
        {{"--backup"}, "l'option « --backup » attend le nom d'un fichier .zip"},
        {{"--restore", "--version"}, "l'option « --restore » attend le nom d'un fichier .zip"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = plumora(c.arguments);
        // front() needs at least one argument, which each case above has.
        SCOPED_TRACE(c.arguments.front() + (c.arguments.size() > 1 ? " " + c.arguments[1] : ""));
        EXPECT_EQ(run.exit_code, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "plumora : " + c.reason + "\nVoir « plumora --help ».\n");
    }
    // Checked once, after all the refused runs: none of them may have created the folder that
    // holds the data.
    EXPECT_FALSE(fs::exists(home.path() / "Documents"));
}

TEST_F(PlumoraCommand, ABackupNameThatCannotBeWrittenIsRefusedByItsFolderOrItsName) {
    fs::create_directories(data);
    write_file(data / "settings.json", "{}");
    // A plain file, used below where the archive's folder should be.
    write_file(home.path() / "fichier", "");
    const std::string h = home.path().string();
    const struct {
        std::string archive, reason;
    } cases[] = {
        {h + "/complet.tar",
         "le nom « " + h + "/complet.tar » ne finit pas par .zip : une sauvegarde est une archive ZIP"},
        {h + "/complet.zip.tmp",
         "le nom « " + h + "/complet.zip.tmp » ne finit pas par .zip : une sauvegarde est une archive ZIP"},
        {h + "/zip", "le nom « " + h + "/zip » ne finit pas par .zip : une sauvegarde est une archive ZIP"},
        {h + "/absent/dossier/complet.zip",
         "le dossier « " + h + "/absent/dossier » n'existe pas : la sauvegarde ne peut pas y être écrite"},
        {h + "/fichier/complet.zip",
         "le dossier « " + h + "/fichier » n'est pas un dossier : la sauvegarde ne peut pas y être écrite"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.archive);
        const ProgramRun run = plumora({"--backup", c.archive});
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "plumora : " + c.reason + "\n");
        EXPECT_FALSE(fs::exists(c.archive));
    }
    // The ending is compared without regard to case, so .ZIP is accepted as well.
    const ProgramRun upper_case = plumora({"--backup", h + "/COMPLET.ZIP"});
    EXPECT_EQ(upper_case.exit_code, 0) << upper_case.err;
}

// French keeps a count of 0 or 1 in the singular.
TEST_F(PlumoraCommand, CountsOfFilesAndBytesAreWrittenTheFrenchWay) {
    const struct {
        std::vector<std::pair<std::string, std::string>> files;
        std::string counted;
    } cases[] = {
        {{}, "0 fichier, 0 octet"},
        // A restore reads every data file as Plumora will: one byte of a pupil's own file.
        {{{"user_lea/Maths/a.txt", "1"}}, "1 fichier, 1 octet"},
        {{{"settings.json", "{}"}, {"users.json", "{}"}}, "2 fichiers, 4 octets"},
    };
    // Numbers the archives, so that no backup meets the file written by the pass before.
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counted);
        fs::remove_all(data);
        fs::create_directories(data);
        for (const auto& [name, content] : c.files) {
            fs::create_directories((data / name).parent_path());
            write_file(data / name, content);
        }
        const std::string archive = (home.path() / ("complet-" + std::to_string(++round) + ".zip")).string();
        const ProgramRun backup = plumora({"--backup", archive});
        ASSERT_EQ(backup.exit_code, 0) << backup.err;
        EXPECT_EQ(backup.out, "Sauvegarde écrite dans « " + archive + " » : " + c.counted + ".\n");

        // The restore starts without the folder that was just saved.
        fs::remove_all(data);
        const ProgramRun restore = plumora({"--restore", archive});
        ASSERT_EQ(restore.exit_code, 0) << restore.err;
        // The restore message counts files but not bytes: "2 fichiers, 4 octets" is cut at the
        // comma to "2 fichiers".
        const std::string files = c.counted.substr(0, c.counted.find(','));
        EXPECT_TRUE(restore.out.starts_with("Dossier de données restauré dans « " + data.string() +
                                            " » : sauvegarde du "))
            << restore.out;
        EXPECT_TRUE(restore.out.ends_with(", " + files + ".\n")) << restore.out;
    }
}

}  // namespace
