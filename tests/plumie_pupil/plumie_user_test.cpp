// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal's Plumie signed in as a pupil: the window's answers, the
// sign-in's checks and texts, and nothing written.
#include <gtest/gtest.h>
#include <sstream>
#include <time.h>

#include "../store/folder_snapshot.h"
#include "../store/program_run.h"
#include "plumie_pupil/pupil_rule.h"
#include "pupil_fixture.h"
#include "store/json.h"
#include "store/passwords.h"

namespace {

namespace fs = std::filesystem;
using plumora::json::quote;
using pupil_fixture::dated;

plumora::DateTime system_today() {
    const time_t now = ::time(nullptr);
    tm local{};
    ::localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0: {125, 2, 5} is 5 March 2025.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// Builds one account whose password is "pw". The extra members go in after the last fixed one, so
// they must bring their own leading comma, as in `, "app_banned": true`; an empty string adds
// nothing.
std::string account(const std::string& members) {
    return R"({"password_hash": ")" + *plumora::hash_password("pw") +
           R"(", "birth_year": 2010, "tutorial_done": true)" + members + "}";
}

class PlumieUser : public testing::Test {
protected:
    // Declared first because the paths below are built from it, and members are initialised in the
    // order of their declaration.
    TempFolder home;
    fs::path data = home.path() / "Documents" / "Plumora";
    fs::path folder = data / "user_lea";
    // Read once for each test, so that the agenda's dates and the expected answers are counted
    // from the same day.
    plumora::DateTime today = system_today();

    // Gives each test a pupil who can sign in, with all three files readable. A test then spoils
    // or replaces just the file it is about.
    void SetUp() override {
        fs::create_directories(folder);
        write_users(R"({"lea": )" + account("") + "}");
        write_file(folder / "config.json", pupil_fixture::tiles);
        write_file(folder / "notes.json", pupil_fixture::grades);
        write_file(folder / "agenda.json", dated(pupil_fixture::agenda, today));
    }

    void write_users(const std::string& users) { write_file(data / "users.json", users); }

    // Runs the real program with the temporary folder as its home. When --user is given, the first
    // line of the input must be the password and the questions follow it.
    ProgramRun plumie(const std::vector<std::string>& arguments, const std::string& input) {
        return run_program(PLUMIE_PROGRAM, arguments, home.path(), input);
    }
};

// Every question of the table whose answer holds on any day, asked on the
// system's today, gets the window's answer; the files stay byte for byte.
TEST_F(PlumieUser, AnswersAsTheWindowFromThePupilsFiles) {
    std::string input = "pw\n", expected;
    for (const pupil_fixture::Question& q : pupil_fixture::questions) {
        // The system's today may be any weekday, so answers that depend on a Wednesday cannot be
        // expected here.
        if (q.on_wednesday) continue;
        input += dated(q.question, today) + "\n";
        // Quoted as JSON, an answer of several lines takes one line of output, so questions and
        // lines of output match one to one.
        expected += quote(dated(q.answer, today)) + "\n";
    }
    // Taken of the whole home, not just the pupil's folder, so that a change to users.json would
    // show as well.
    const FolderSnapshot before = snapshot(home.path());
    const ProgramRun run = plumie({"--user", "lea", "--jsonl"}, input);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(snapshot(home.path()), before);

    // A question in the arguments, and line by line; other questions as ever.
    EXPECT_EQ(plumie({"--user", "  lea ", "ma", "moyenne"}, "pw\n").out,
              "Plumie: Votre moyenne générale est de 14.43/20.\n");
    // The blank line between the questions gets no answer, and without --jsonl each answer is
    // followed by an empty line.
    EXPECT_EQ(plumie({"--user", "lea"}, "pw\nma pire note\n\nciao\n").out,
              "Plumie: Votre note la plus basse :\n  Physique : 24/02/2025 | Note: 11.0/20\n\n" +
                  plumora::bot::compute_response("ciao") + "\n\n");
}

TEST_F(PlumieUser, ADamagedAgendaIsTheAnswerAndStaysAsItWas) {
    // JSON cut off in the middle of an entry. The grades are in another file, so the second
    // question must still get its average.
    write_file(folder / "agenda.json", "[{\"date\": ");
    const FolderSnapshot before = snapshot(home.path());
    const ProgramRun run = plumie({"--user", "lea", "--jsonl"}, "pw\nmes devoirs\nma moyenne\n");
    EXPECT_EQ(run.exit_code, 0);
    std::istringstream lines(run.out);
    std::string agenda, average;
    std::getline(lines, agenda);
    std::getline(lines, average);
    const std::string said =
        quote("Plumie: Je ne peux pas lire votre agenda : le fichier « agenda.json » est endommagé (");
    // What follows the bracket is the reader's own reason, so only the start is compared. The last
    // character of the quoted text is its closing quote, which the longer real answer does not
    // have at that place.
    EXPECT_TRUE(agenda.starts_with(said.substr(0, said.size() - 1))) << agenda;
    EXPECT_EQ(average, quote("Plumie: Votre moyenne générale est de 14.43/20."));
    EXPECT_EQ(snapshot(home.path()), before);
}

// Kept out in the sign-in's own words, with status 1 and no answer; the
// password is always the first line, so the question after it is not taken
// for one. Where the window would write (a legacy password hashed anew, an
// ended ban lifted), the terminal lets the pupil in and writes nothing.
TEST_F(PlumieUser, SignsInAsTheWindowDoesWithoutWriting) {
    struct Case {
        std::string users;  // empty: no users.json
        std::string user, password;
        int exit_code;
        // Compared in full when it is not empty. Left empty with status 1, only the start of the
        // message is checked; with status 0 the error output is not looked at.
        std::string err;
    };
    // One text for a wrong password and for an unknown name, so the message does not tell which of
    // the two was wrong.
    const std::string wrong = "plumie : Nom d'utilisateur ou mot de passe incorrect!\n";
    // The password is not trimmed ("pw " fails) and the name is case-sensitive ("Lea" fails). A
    // ban until 2098 is told with its date, the one until 1 January 2099 as permanent, and the one
    // that ended in 2001 no longer counts.
    const Case cases[] = {
        {R"({"lea": )" + account("") + "}", "lea", "pw ", 1, wrong},
        {R"({"lea": )" + account("") + "}", "Lea", "pw", 1, wrong},
        {R"({"lea": )" + account("") + "}", "tom", "pw", 1, wrong},
        {"", "lea", "pw", 1, "plumie : Aucun compte existant. Veuillez créer un compte d'abord.\n"},
        {R"({"lea": )" + account(R"(, "app_banned": true)") + "}", "lea", "pw", 1,
         "plumie : Application bloquée\nVotre accès a été bloqué par l'administration.\n"},
        {R"({"lea": )" + account(R"(, "banned_until": "2098-06-30T08:05:00", "ban_reason": "triche")") + "}",
         "lea", "pw", 1,
         "plumie : Compte suspendu\nCe compte est banni jusqu'au :\n30/06/2098 à 08:05\n\nRaison: triche\n"},
        {R"({"lea": )" + account(R"(, "banned_until": "2099-01-01T00:00:00")") + "}", "lea", "pw", 1,
         "plumie : Compte banni définitivement\nCe compte est BANNI DÉFINITIVEMENT.\n\nRaison: Raison "
         "inconnue\n"},
        {R"({"lea": {"password_hash": "pas une empreinte"}})", "lea", "pw", 1,
         "plumie : Le mot de passe enregistré pour ce compte est illisible : la connexion est refusée.\n\n"
         "Signalez-le à l'administrateur.\n"},
        {"{\"lea\": ", "lea", "pw", 1, ""},
        {R"({"lea": )" + account(R"(, "banned_until": "2001-01-01T00:00:00", "ban_reason": "fini")") + "}",
         "lea", "pw", 0, ""},
        {R"({"lea": {"password": "pw", "tutorial_done": true}})", "lea", "pw", 0, ""},
        {R"({"lea": )" + account("") + "}", "Admin", "pw", 1,
         "plumie : « Admin » est l'administrateur, qui n'a ni agenda ni notes : --user attend le nom d'un "
         "élève.\n"},
    };
    for (const Case& c : cases) {
        // Each case sets up users.json afresh, by removing or rewriting it, so none depends on the
        // case before it.
        if (c.users.empty()) fs::remove(data / "users.json");
        else
            write_users(c.users);
        // Taken after the case's accounts are written, so that only what the program does can make
        // a difference.
        const FolderSnapshot before = snapshot(home.path());
        const ProgramRun run = plumie({"--user", c.user}, c.password + "\nma moyenne\n");
        EXPECT_EQ(run.exit_code, c.exit_code) << c.users;
        if (c.exit_code == 0) {
            EXPECT_EQ(run.out, "Plumie: Votre moyenne générale est de 14.43/20.\n\n") << c.users;
        } else {
            EXPECT_EQ(run.out, "") << c.users;
            // The start alone is compared for the cut-off users.json, the one failing case without
            // an expected text.
            if (!c.err.empty()) EXPECT_EQ(run.err, c.err) << c.users;
            else
                EXPECT_TRUE(run.err.starts_with("plumie : « ")) << run.err;
        }
        EXPECT_EQ(snapshot(home.path()), before) << c.users;
    }
}

// A workspace the window would not open is not read for Plumie either.
TEST_F(PlumieUser, RefusesAWorkspaceTheWindowWouldNotOpen) {
    // Valid JSON, but the mark is the word "huit" where a number belongs. The password is right,
    // so the refusal comes from the workspace and not from the sign-in.
    write_file(folder / "notes.json",
               R"([{"date": "10/02/2025", "value": "huit", "scale": 10, "subject": "Maths"}])");
    const ProgramRun run = plumie({"--user", "lea"}, "pw\nma moyenne\n");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("plumie : le fichier « notes.json » du dossier « " + folder.string() +
                                    " » est inutilisable : "))
        << run.err;
}

TEST_F(PlumieUser, WithoutAPupilTheQuestionsAreRefused) {
    // Without --user no password is read, so the first line is already a question. The refusals
    // are ordinary answers with status 0, and the conversion, which needs no pupil, is answered as
    // usual.
    const ProgramRun run = plumie({"--jsonl"}, "ma moyenne\nmes devoirs pour demain\nconvertir 5 km en m\n");
    EXPECT_EQ(run.exit_code, 0);
    const std::string refused = quote(std::string(plumora::plumie::signed_out_answer)) + "\n";
    EXPECT_EQ(run.out,
              refused + refused + quote(plumora::bot::compute_response("convertir 5 km en m")) + "\n");
    EXPECT_EQ(plumie({"combien", "j'ai", "en", "anglais"}, "").out,
              std::string(plumora::plumie::signed_out_answer) + "\n");
}

// Refused before any password is asked: with none to read, a sign-in would
// end in status 1.
TEST_F(PlumieUser, Misuse) {
    for (const std::vector<std::string>& misuse : std::vector<std::vector<std::string>>{
             {"--user"}, {"--user", "lea", "--help"}, {"--user", "lea", "--jsonl", "ma moyenne"}}) {
        // Status 2 tells misuse from a refused sign-in, which ends in 1.
        const ProgramRun run = plumie(misuse, "");
        // The last argument differs in the three cases, so it is enough to name the one that
        // failed.
        EXPECT_EQ(run.exit_code, 2) << misuse.back();
        EXPECT_EQ(run.out, "") << misuse.back();
    }
}

}  // namespace
