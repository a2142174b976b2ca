// SPDX-License-Identifier: GPL-3.0-or-later
// Plumie's answers from a pupil's own files, through the whole cascade.
#include <gtest/gtest.h>
#include <string>

#include "../store/folder_snapshot.h"
#include "bot/cascade.h"
#include "bot/topic_sheets.h"
#include "bot/unicode_text.h"
#include "plumie_pupil/folded_text.h"
#include "plumie_pupil/period.h"
#include "plumie_pupil/pupil_question.h"
#include "plumie_pupil/pupil_rule.h"
#include "pupil_fixture.h"
#include "workspace/rules/subject_names.h"

namespace plumora::plumie {
namespace {

namespace fs = std::filesystem;
using pupil_fixture::dated;
using pupil_fixture::wednesday;

std::size_t first_of(std::size_t) { return 0; }

const agenda::Date today{wednesday.year, wednesday.month, wednesday.day};

// A pupil's user folder holding the fixture's files, the agenda dated from `on`.
struct PupilFolder {
    TempFolder home;
    fs::path folder = home.path() / "user_lea";

    explicit PupilFolder(const std::string& agenda = pupil_fixture::agenda, const DateTime& on = wednesday) {
        fs::create_directory(folder);
        write_file(folder / "config.json", pupil_fixture::tiles);
        write_file(folder / "notes.json", pupil_fixture::grades);
        write_file(folder / "agenda.json", dated(agenda, on));
    }
};

// Asks as the window does: the workspace read once, the agenda at each question.
struct Asker {
    WorkspaceReading workspace;
    Pupil pupil;

    explicit Asker(const fs::path& folder)
        : workspace(read_workspace(folder)),
          pupil{workspace.tiles, workspace.grades, [folder] { return read_agenda(folder); },
                [](const std::string& stored) { return french_subject_name(stored); }} {}

    std::string operator()(const std::string& question) const {
        return bot::compute_response(question, first_of, pupil_rule(pupil, today));
    }
};

TEST(PupilAnswers, TheTableOnAWednesday) {
    const PupilFolder files;
    const Asker ask(files.folder);
    ASSERT_FALSE(ask.workspace.refusal) << *ask.workspace.refusal;
    for (const pupil_fixture::Question& q : pupil_fixture::questions) {
        const std::string question = dated(q.question, wednesday);
        EXPECT_EQ(ask(question), dated(q.answer, wednesday)) << question;
    }
}

// Without a free-text date the agenda sorts its tasks, and so does Plumie; no
// task is then left out.
TEST(PupilAnswers, TasksComeInTheAgendasOrder) {
    std::string agenda = pupil_fixture::agenda;
    const std::string free_text =
        "  {\"date\": \"après les vacances\", \"subject\": \"Français\", \"task\": \"Lecture du roman\"},\n";
    ASSERT_NE(agenda.find(free_text), std::string::npos);
    agenda.erase(agenda.find(free_text), free_text.size());
    const PupilFolder files(agenda);
    EXPECT_EQ(Asker(files.folder)("qu'est-ce que j'ai cette semaine"),
              dated("Plumie: À faire pour cette semaine :\n"
                    "  %0% | Anglais | Vocabulaire unité 5 — ⚠️ Aujourd'hui !\n"
                    "  %+1% | Maths | Exercices 4 à 7 page 52 — 🔥 Dans 1j\n"
                    "  %+2% | Histoire | Exposé sur Louis XIV — 🔥 Dans 2j\n"
                    "  %+3% | Physique | Compte rendu de TP — 🔥 Dans 3j\n"
                    "  %+4% | Physique | Fiche sur les circuits — 📅 Dans 4j",
                    wednesday));
}

// A damaged agenda is Plumie's answer to what needs it, and stays exactly as
// it was: the agenda, not Plumie, sets it aside. The grades are still told.
TEST(PupilAnswers, ADamagedAgendaIsSaidAndLeftAlone) {
    struct Case {
        std::string content;
        std::string answer;
    };
    const Case cases[] = {
        {"[{\"date\": \"06/03/2025\", ",
         "Plumie: Je ne peux pas lire votre agenda : le fichier « agenda.json » est endommagé ("},
        {R"([{"date": "06/03/2025", "subject": "Maths"}])",
         "Plumie: Je ne peux pas lire votre agenda : le fichier « agenda.json » est endommagé ("},
    };
    for (const Case& c : cases) {
        const PupilFolder files(c.content);
        const FolderSnapshot before = snapshot(files.home.path());
        const Asker ask(files.folder);
        const std::string answer = ask("mes devoirs pour demain");
        EXPECT_TRUE(answer.starts_with(c.answer)) << answer;
        EXPECT_TRUE(answer.ends_with(
            "). Je n'y ai rien changé ; l'Agenda le mettra de côté à sa prochaine ouverture."))
            << answer;
        EXPECT_EQ(ask("ma moyenne"), "Plumie: Votre moyenne générale est de 14.43/20.");
        EXPECT_EQ(snapshot(files.home.path()), before) << c.content;
    }
}

// Nothing is read that does not exist, and nothing is made: a pupil without
// files has the new pupil's subjects and nothing to do.
TEST(PupilAnswers, APupilWithoutFiles) {
    const TempFolder home;
    const fs::path folder = home.path() / "user_tom";
    fs::create_directory(folder);
    const Asker ask(folder);
    EXPECT_EQ(ask("mes devoirs de musique"), "Plumie: Rien à faire en Musique 🎉");
    EXPECT_EQ(ask("ma moyenne"), "Plumie: Vous n'avez pas encore de notes.");
    EXPECT_EQ(ask("ma meilleure note"), "Plumie: Vous n'avez pas encore de notes.");
    EXPECT_TRUE(fs::is_empty(folder));
}

// The days a period holds, from other days than the table's Wednesday:
// weeks run from Monday to Sunday, a weekday is the next one after today, a
// date without a year the next one from today on.
TEST(PupilAnswers, PeriodsFromAnyDay) {
    struct Case {
        DateTime today;
        std::string words;
        std::string first, last, name;
    };
    const DateTime sunday{2025, 3, 9}, saturday{2025, 3, 8}, monday{2025, 3, 3}, new_years_eve{2025, 12, 31};
    const Case cases[] = {
        {sunday, "cette semaine", "09/03/2025", "09/03/2025", "cette semaine"},
        {sunday, "ce week-end", "09/03/2025", "09/03/2025", "ce week-end"},
        {sunday, "lundi", "10/03/2025", "10/03/2025", "lundi"},
        {sunday, "dimanche", "16/03/2025", "16/03/2025", "dimanche"},
        {sunday, "la semaine prochaine", "10/03/2025", "16/03/2025", "la semaine prochaine"},
        {saturday, "ce weekend", "08/03/2025", "09/03/2025", "ce week-end"},
        {saturday, "le week-end prochain", "15/03/2025", "16/03/2025", "le week-end prochain"},
        {monday, "cette semaine", "03/03/2025", "09/03/2025", "cette semaine"},
        {monday, "lundi", "10/03/2025", "10/03/2025", "lundi"},
        {new_years_eve, "demain", "01/01/2026", "01/01/2026", "demain"},
        {new_years_eve, "pour le 12/01", "12/01/2026", "12/01/2026", "le 12/01/2026"},
        {new_years_eve, "pour le 31/12", "31/12/2025", "31/12/2025", "le 31/12/2025"},
        {new_years_eve, "pour le 29/2", "29/02/2028", "29/02/2028", "le 29/02/2028"},
        {new_years_eve, "le 3/1/2025", "03/01/2025", "03/01/2025", "le 03/01/2025"},
    };
    const auto shown = [](long day) {
        return day_text(minus_days(DateTime{1970, 1, 1}, static_cast<int>(-day)));
    };
    for (const Case& c : cases) {
        const PeriodReading reading = period_in(c.words, {c.today.year, c.today.month, c.today.day});
        ASSERT_TRUE(reading.period) << c.words;
        EXPECT_EQ(shown(reading.period->first), c.first) << c.words << " on " << day_text(c.today);
        EXPECT_EQ(shown(reading.period->last), c.last) << c.words << " on " << day_text(c.today);
        EXPECT_EQ(reading.period->name, c.name) << c.words;
    }
    EXPECT_EQ(period_in("pour le 30/02", {2025, 3, 5}).unreal_date, "30/02");
    EXPECT_FALSE(period_in("mes devoirs", {2025, 3, 5}).period);
}

// Averages and the target weigh each mark by its coefficient, as the
// gradebook's do: 10 and 16 of coefficient 2 make 14, not 13.
TEST(PupilAnswers, MarksWeighTheirCoefficients) {
    const TempFolder home;
    const fs::path folder = home.path() / "user_tom";
    fs::create_directory(folder);
    write_file(folder / "notes.json", R"([
  {"date": "10/02/2025", "value": 10.0, "scale": 20, "subject": "Maths"},
  {"date": "17/02/2025", "value": 16.0, "scale": 20, "subject": "Maths", "coef": 2}
])");
    const Asker ask(folder);
    EXPECT_EQ(ask("ma moyenne"), "Plumie: Votre moyenne générale est de 14.00/20.");
    EXPECT_EQ(ask("mes notes de maths"),
              "Plumie: Maths  (Moy: 14.0/20)\n  10/02/2025 | Note: 10.0/20\n  17/02/2025 | Note: 16.0/20 "
              "(coef. 2)");
    EXPECT_EQ(ask("quelle note il me faut pour avoir 15 en maths"),
              "Plumie: Il vous faut au moins 18.0/20 au prochain contrôle pour atteindre 15.0/20 en Maths.");
}

// A question with the pupil's words that another rule answers keeps that
// answer: the rule's words alone would have taken each of these.
TEST(PupilAnswers, OtherRulesKeepTheirAnswers) {
    const PupilFolder files;
    const Asker ask(files.folder);
    const char* questions[] = {
        "j'ai un exposé sur la photosynthèse",
        "ma moyenne en statistique",
        "j'ai un contrôle sur le théorème de pythagore",
        "mes devoirs : la table de 7",
        "aide-moi pour mes devoirs",
        "mon devoir de conjugaison : conjuguer au passé simple",
        "la racine de 16 pour mes devoirs",
        "mes devoirs : convertir 5 km en m",
        "quelle est la capitale de l'espagne pour mon exposé",
        "Bonjour, mes devoirs",
    };
    std::vector<KnownSubject> subjects;
    for (const Tile& tile : ask.workspace.tiles) subjects.push_back({tile.name, tile.name});
    for (const char* question : questions) {
        ASSERT_TRUE(speaks_of_own_work(folded(bot::lower_case(question)), subjects)) << question;
        const std::string without = bot::compute_response(question, first_of);
        EXPECT_NE(without, bot::sheets::fallback) << question;
        EXPECT_EQ(ask(question), without) << question;
    }
}

// Questions that speak of no own work of the pupil's go on as without the rule.
TEST(PupilAnswers, OtherQuestionsGoOn) {
    const PupilFolder files;
    const Asker ask(files.folder);
    for (const char* question : {"je vais bien", "ma maison", "mesure de la note de musique",
                                 "les devoirs de Paul", "convertir 5 km en m", "monde", "j'aime les notes"})
        EXPECT_EQ(ask(question), bot::compute_response(question, first_of)) << question;
}

TEST(PupilAnswers, SignedOutTheSameQuestionsAreRefused) {
    const auto signed_out = [](const std::string& q) {
        return bot::compute_response(q, first_of, signed_out_rule());
    };
    for (const pupil_fixture::Question& q : pupil_fixture::questions)
        EXPECT_EQ(signed_out(dated(q.question, wednesday)), signed_out_answer) << q.question;
    for (const char* question :
         {"j'ai un exposé sur la photosynthèse", "convertir 5 km en m", "je vais bien"})
        EXPECT_EQ(signed_out(question), bot::compute_response(question, first_of)) << question;
}

}  // namespace
}  // namespace plumora::plumie
