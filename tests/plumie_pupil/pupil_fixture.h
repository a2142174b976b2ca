// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's files for Plumie's questions about them, and the questions with
// their exact answers. The agenda's dates are days from "today" (%+1% is
// tomorrow's day text, %+40:dm% that day without its year), so that the
// terminal, which reads the system's clock, is asked the same. The table's
// own today is a Wednesday, 5 March 2025, the screen tests' clock.
#pragma once
#include <string>
#include <vector>

#include "store/timestamp.h"

namespace pupil_fixture {

// The time of day is set as well, but the texts made from this value by `dated` show only the day.
inline const plumora::DateTime wednesday{2025, 3, 5, 14, 30};

// The subjects a question can name. Histoire and Français have a tile but no mark in the grades
// below, which gives the questions a known subject without notes. The tiles fill a grid four
// columns wide without overlapping: Maths takes columns 0 and 1 of rows 1 and 2, with Français and
// Anglais one above the other beside it.
inline const std::string tiles = R"([
  {"name": "Maths", "color": "#008a00", "r": 1, "c": 0, "w": 2, "h": 2},
  {"name": "Français", "color": "#a20021", "r": 1, "c": 2, "w": 2, "h": 1},
  {"name": "Anglais", "color": "#0050ef", "r": 2, "c": 2, "w": 2, "h": 1},
  {"name": "Histoire", "color": "#7f00ff", "r": 3, "c": 0, "w": 2, "h": 1},
  {"name": "Physique", "color": "#60a917", "r": 3, "c": 2, "w": 2, "h": 1},
  {"name": "Plumie", "color": "#fa6800", "r": 5, "c": 0, "w": 4, "h": 2}
]
)";

// Three subjects, marks on 10 and on 20: Maths 16, 12, 15 (14.3), Anglais 17,
// 18 (17.5), Physique 11, 12 (11.5); all seven 14.43.
inline const std::string grades = R"([
  {"date": "10/02/2025", "value": 8.0, "scale": 10, "subject": "Maths"},
  {"date": "17/02/2025", "value": 12.0, "scale": 20, "subject": "Maths"},
  {"date": "12/02/2025", "value": 17.0, "scale": 20, "subject": "Anglais"},
  {"date": "24/02/2025", "value": 11.0, "scale": 20, "subject": "Physique"},
  {"date": "03/03/2025", "value": 15.0, "scale": 20, "subject": "Maths"},
  {"date": "26/02/2025", "value": 9.0, "scale": 10, "subject": "Anglais"},
  {"date": "04/03/2025", "value": 6.0, "scale": 10, "subject": "Physique"}
]
)";

// In the order the agenda last wrote them; the free-text date keeps it so.
inline const std::string agenda = R"([
  {"date": "%+1%", "subject": "Maths", "task": "Exercices 4 à 7 page 52"},
  {"date": "%-2%", "subject": "Français", "task": "Rédaction : mon héros"},
  {"date": "%0%", "subject": "Anglais", "task": "Vocabulaire unité 5"},
  {"date": "%+2%", "subject": "Histoire", "task": "Exposé sur Louis XIV"},
  {"date": "%+1%", "subject": "Anglais", "task": "Relire le chapitre 2", "done": true},
  {"date": "%+5%", "subject": "Maths", "task": "Contrôle de géométrie"},
  {"date": "après les vacances", "subject": "Français", "task": "Lecture du roman"},
  {"date": "%+3%", "subject": "Physique", "task": "Compte rendu de TP"},
  {"date": "%-4%", "subject": "Maths", "task": "Fiche de révision", "done": true},
  {"date": "%+9%", "subject": "Anglais", "task": "Interro de verbes irréguliers"},
  {"date": "%+40%", "subject": "Maths", "task": "Devoir maison n°3"},
  {"date": "%-5%", "subject": "Histoire", "task": "Carte de l'Europe"},
  {"date": "%+4%", "subject": "Physique", "task": "Fiche sur les circuits"},
  {"date": "%+6%", "subject": "Français", "task": "Poésie à apprendre"}
]
)";

// `text` with each %±n% made the day text of today + n days, %±n:dm% the
// same without its year.
inline std::string dated(std::string text, const plumora::DateTime& today) {
    // Handles one marker at a time, from left to right, until no percent sign is left. On 5 March
    // 2025, "%+1% | Maths" becomes "06/03/2025 | Maths", and a text without markers comes back as
    // it was.
    for (std::size_t open = text.find('%'); open != std::string::npos; open = text.find('%', open)) {
        // Percent signs must come in pairs around a number. A text for this function therefore
        // cannot hold a percent sign of its own, such as "50 %", because it would be taken for the
        // start of a marker.
        const std::size_t close = text.find('%', open + 1);
        // What stands between the two signs, without them: "+40:dm" for "%+40:dm%".
        const std::string inside = text.substr(open + 1, close - open - 1);
        const bool short_form = inside.ends_with(":dm");
        // std::stoi accepts the sign and stops at the first character that is no digit, so
        // "+40:dm" gives 40 and "-2" gives -2. It throws when there is no number at the start,
        // which makes a mistyped marker fail the test at once.
        const int days = std::stoi(inside);
        // The helper counts backwards, hence the changed sign: "+1" asks for minus one day less,
        // which is tomorrow, and "-2" for two days before today. Forty days after 5 March 2025 is
        // 14/04/2025.
        std::string day = plumora::day_text(plumora::minus_days(today, -days));
        // The day text is dd/mm/yyyy, and its first five characters are the day and the month:
        // "14/04/2025" becomes "14/04".
        if (short_form) day.resize(5);
        // The length counts both percent signs, so the whole marker goes: for "%+1%" at position
        // 0, close is 3 and four characters are replaced.
        text.replace(open, close - open + 1, day);
        // Goes on behind the inserted day. The string has changed its length by now, so the old
        // value of close no longer points to the end of the marker.
        open += day.size();
    }
    // The text came in by value, so the shared constants keep their markers and can be dated again
    // from another day.
    return text;
}

// One row of the table that both the terminal's test and the test of the whole cascade go through,
// so a row added here is asked in both, unless it is marked for Wednesdays only.
struct Question {
    std::string question;  // may hold dates as above
    // Compared in full, line breaks and signs included. It may hold the same date markers, which
    // must be replaced from the same day as those of the question.
    std::string answer;
    // The answer holds for a Wednesday only (a weekday, a week, a week-end).
    bool on_wednesday = false;
};

// Stands for the agenda's one entry dated "après les vacances", a task in Français. It ends the
// answers that entry might have belonged to, so it is missing where the question asks for Maths or
// Histoire only. The leading line break lets it be appended to the last task.
inline const std::string unread = "\n(1 tâche sans date lisible n'est pas comptée.)";

// The figures follow from the fixture. The seven marks add up to 101 out of 20 each, and 101 / 7
// is 14.43. For 14 in Physique, with 11 and 12 so far, the next mark must be 3 × 14 − 23 = 19; for
// 18, seven marks of 20 are needed, as (23 + 7 × 20) / 9 is 18.1 and six give only 17.9. "mes
// devoirs" finds two late tasks and nine to come; ten are shown and one is counted. A change to
// the marks or the agenda means working these answers out again.
inline const std::vector<Question> questions = {
    // The agenda, in its order: the free-text date keeps the file's order.
    {"qu'est-ce que j'ai à faire demain ?",
     "Plumie: À faire pour demain :\n  %+1% | Maths | Exercices 4 à 7 page 52 — 🔥 Dans 1j" + unread},
    {"QU'EST CE QUE J'AI A FAIRE DEMAIN",
     "Plumie: À faire pour demain :\n  %+1% | Maths | Exercices 4 à 7 page 52 — 🔥 Dans 1j" + unread},
    {"mes devoirs pour aujourd'hui",
     "Plumie: À faire pour aujourd'hui :\n  %0% | Anglais | Vocabulaire unité 5 — ⚠️ Aujourd'hui !" +
         unread},
    {"j'ai quoi pour après-demain ?",
     "Plumie: À faire pour après-demain :\n  %+2% | Histoire | Exposé sur Louis XIV — 🔥 Dans 2j" + unread},
    {"mes devoirs pour le %+40:dm%",
     "Plumie: À faire pour le %+40% :\n  %+40% | Maths | Devoir maison n°3 — 📅 Dans 40j" + unread},
    {"mes devoirs pour le 31/02", "Plumie: « 31/02 » n'est pas une date du calendrier."},
    {"qu'est-ce que j'ai cette semaine",
     "Plumie: À faire pour cette semaine :\n"
     "  %+1% | Maths | Exercices 4 à 7 page 52 — 🔥 Dans 1j\n"
     "  %0% | Anglais | Vocabulaire unité 5 — ⚠️ Aujourd'hui !\n"
     "  %+2% | Histoire | Exposé sur Louis XIV — 🔥 Dans 2j\n"
     "  %+3% | Physique | Compte rendu de TP — 🔥 Dans 3j\n"
     "  %+4% | Physique | Fiche sur les circuits — 📅 Dans 4j" +
         unread,
     true},
    {"mes devoirs pour la semaine prochaine",
     "Plumie: À faire pour la semaine prochaine :\n"
     "  %+5% | Maths | Contrôle de géométrie — 📅 Dans 5j\n"
     "  %+9% | Anglais | Interro de verbes irréguliers — 📅 Dans 9j\n"
     "  %+6% | Français | Poésie à apprendre — 📅 Dans 6j" +
         unread,
     true},
    {"qu'est-ce que j'ai à faire ce week-end ?",
     "Plumie: À faire pour ce week-end :\n"
     "  %+3% | Physique | Compte rendu de TP — 🔥 Dans 3j\n"
     "  %+4% | Physique | Fiche sur les circuits — 📅 Dans 4j" +
         unread,
     true},
    {"mes devoirs pour lundi",
     "Plumie: À faire pour lundi :\n  %+5% | Maths | Contrôle de géométrie — 📅 Dans 5j" + unread, true},
    // Asked on a Wednesday, «mercredi» is the next one.
    {"mes devoirs pour mercredi", "Plumie: Rien à faire pour mercredi 🎉" + unread, true},
    // No period: the late tasks not done first, at most ten in all.
    {"mes devoirs",
     "Plumie: En retard :\n"
     "  %-2% | Français | Rédaction : mon héros — ✓ Passé\n"
     "  %-5% | Histoire | Carte de l'Europe — ✓ Passé\n"
     "À faire :\n"
     "  %+1% | Maths | Exercices 4 à 7 page 52 — 🔥 Dans 1j\n"
     "  %0% | Anglais | Vocabulaire unité 5 — ⚠️ Aujourd'hui !\n"
     "  %+2% | Histoire | Exposé sur Louis XIV — 🔥 Dans 2j\n"
     "  %+5% | Maths | Contrôle de géométrie — 📅 Dans 5j\n"
     "  %+3% | Physique | Compte rendu de TP — 🔥 Dans 3j\n"
     "  %+9% | Anglais | Interro de verbes irréguliers — 📅 Dans 9j\n"
     "  %+40% | Maths | Devoir maison n°3 — 📅 Dans 40j\n"
     "  %+4% | Physique | Fiche sur les circuits — 📅 Dans 4j\n"
     "… et 1 autre." +
         unread},
    {"mes devoirs de maths",
     "Plumie: À faire en Maths :\n"
     "  %+1% | Maths | Exercices 4 à 7 page 52 — 🔥 Dans 1j\n"
     "  %+5% | Maths | Contrôle de géométrie — 📅 Dans 5j\n"
     "  %+40% | Maths | Devoir maison n°3 — 📅 Dans 40j"},
    {"qu'est-ce que j'ai en français cette semaine",
     "Plumie: Rien à faire en Français pour cette semaine 🎉" + unread, true},
    {"mon agenda d'histoire",
     "Plumie: En retard en Histoire :\n"
     "  %-5% | Histoire | Carte de l'Europe — ✓ Passé\n"
     "À faire en Histoire :\n"
     "  %+2% | Histoire | Exposé sur Louis XIV — 🔥 Dans 2j"},
    // The gradebook's figures.
    {"ma moyenne", "Plumie: Votre moyenne générale est de 14.43/20."},
    {"Ma moyenne générale ?", "Plumie: Votre moyenne générale est de 14.43/20."},
    {"ma moyenne en maths",
     "Plumie: Maths  (Moy: 14.3/20)\n"
     "  10/02/2025 | Note: 8.0/10\n"
     "  17/02/2025 | Note: 12.0/20\n"
     "  03/03/2025 | Note: 15.0/20"},
    {"mes notes de physique",
     "Plumie: Physique  (Moy: 11.5/20)\n  24/02/2025 | Note: 11.0/20\n  04/03/2025 | Note: 6.0/10"},
    {"combien j'ai en anglais",
     "Plumie: Anglais  (Moy: 17.5/20)\n  12/02/2025 | Note: 17.0/20\n  26/02/2025 | Note: 9.0/10"},
    {"mes notes d'histoire", "Plumie: Vous n'avez pas encore de notes en Histoire."},
    {"mes notes",
     "Plumie: Votre moyenne générale est de 14.43/20.\n"
     "  Maths  (Moy: 14.3/20)\n  Anglais  (Moy: 17.5/20)\n  Physique  (Moy: 11.5/20)"},
    // The objective window's three cases, the next test on 20.
    {"quelle note il me faut pour avoir 14 en physique ?",
     "Plumie: Il vous faut au moins 19.0/20 au prochain contrôle pour atteindre 14.0/20 en Physique."},
    {"combien je dois avoir pour 12 de moyenne en anglais",
     "Plumie: Il vous faut au moins 1.0/20 au prochain contrôle pour atteindre 12.0/20 en Anglais."},
    {"quelle note me faut-il pour avoir 10 en anglais",
     "Plumie: En Anglais, objectif déjà atteint : même 0/20 au prochain contrôle vous laisserait à 11.7/20."},
    {"quelle note me faut-il pour avoir 18 en physique ?",
     "Plumie: En Physique, objectif hors d'atteinte au prochain contrôle : même 20/20 ne donnerait que "
     "14.3/20. Il faudrait 7 contrôles à 20/20 d'affilée pour l'atteindre."},
    {"quelle note il me faut pour avoir 15 de moyenne générale",
     "Plumie: Il vous faut au moins 19.0/20 au prochain contrôle pour atteindre 15.0/20 en moyenne "
     "générale."},
    // Marks by their value out of 20, whatever their scale.
    {"ma meilleure note", "Plumie: Votre meilleure note :\n  Anglais : 26/02/2025 | Note: 9.0/10"},
    {"ma pire note", "Plumie: Votre note la plus basse :\n  Physique : 24/02/2025 | Note: 11.0/20"},
    {"ma meilleure note en maths",
     "Plumie: Votre meilleure note en Maths :\n  Maths : 10/02/2025 | Note: 8.0/10"},
    {"ma meilleure note en maths et en anglais",
     "Plumie: Votre meilleure note en Maths et en Anglais :\n  Anglais : 26/02/2025 | Note: 9.0/10"},
    {"mes dernières notes",
     "Plumie: Vos dernières notes :\n"
     "  Physique : 04/03/2025 | Note: 6.0/10\n"
     "  Anglais : 26/02/2025 | Note: 9.0/10\n"
     "  Maths : 03/03/2025 | Note: 15.0/20\n"
     "  Physique : 24/02/2025 | Note: 11.0/20\n"
     "  Anglais : 12/02/2025 | Note: 17.0/20\n"
     "  Maths : 17/02/2025 | Note: 12.0/20\n"
     "  Maths : 10/02/2025 | Note: 8.0/10"},
};

}  // namespace pupil_fixture
