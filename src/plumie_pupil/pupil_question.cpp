// SPDX-License-Identifier: GPL-3.0-or-later
#include "plumie_pupil/pupil_question.h"

#include <algorithm>
#include <span>

#include "bot/keywords.h"
#include "bot/unicode_text.h"
#include "plumie_pupil/folded_text.h"
#include "store/grade_value.h"

namespace plumora::plumie {

namespace {

using Words = std::span<const std::string_view>;

bool has_any(std::string_view folded, Words words) {
    return std::ranges::any_of(words,
                               [folded](std::string_view w) { return bot::has_whole_word(folded, w); });
}

// These lists are compared with folded text, so their entries must be in lower case and without
// accents: "dernière" would never match, "derniere" does.
constexpr std::string_view first_person[] = {"j'ai", "je", "mes", "ma", "mon", "ai-je", "me"};
constexpr std::string_view asking_what_i_have[] = {"j'ai", "ai-je"};
constexpr std::string_view school_words[] = {
    "devoir",  "devoirs",  "a faire",       "a rendre",       "agenda",     "controle",    "controles",
    "interro", "interros", "interrogation", "interrogations", "evaluation", "evaluations", "expose",
    "exposes", "note",     "notes",         "moyenne",        "moyennes"};
constexpr std::string_view grade_words[] = {"note", "notes", "moyenne", "moyennes"};
constexpr std::string_view average_words[] = {"moyenne", "moyennes"};
// A question about a target needs a word from this list and one from the next, as well as a
// number: «quelle note il me faut pour avoir 14» has "faut", "note" and 14.
constexpr std::string_view aiming_words[] = {"faut", "dois", "doit", "devrais", "objectif", "atteindre"};
constexpr std::string_view aim_words[] = {"note", "notes", "moyenne", "avoir", "objectif", "atteindre"};
constexpr std::string_view best_words[] = {"meilleure",   "meilleures", "plus haute",
                                           "plus hautes", "plus belle", "plus belles"};
constexpr std::string_view worst_words[] = {"pire",        "pires",        "plus basse",    "plus basses",
                                            "moins bonne", "moins bonnes", "plus mauvaise", "plus mauvaises"};
constexpr std::string_view latest_words[] = {"derniere", "dernieres",    "recente",
                                             "recentes", "plus recente", "plus recentes"};
// Decides whether the question wants several grades or only the top one. A new plural added to the
// lists above must be added here too, unless a word of it is already listed, as "recentes" is for
// "plus recentes".
constexpr std::string_view plural_words[] = {"notes",     "meilleures",  "plus hautes",  "plus belles",
                                             "pires",     "plus basses", "moins bonnes", "plus mauvaises",
                                             "dernieres", "recentes"};

// Subject names go through the same folding as the question; otherwise an accented name would
// never be found in it.
std::string folded_name(std::string_view name) { return folded(bot::lower_case(name)); }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The first mark the question names: a number («14», «12,5», «14/20»), but
// not the scale of «sur 20» nor a date («le 12/01»).
std::optional<double> target_in(std::string_view folded) {
    for (std::size_t pos = 0; pos < folded.size(); ++pos) {
        // Only the first digit of a number may start a mark. Digits after a slash, a comma or a
        // point belong to what was written before them, like the 20 of "14/20".
        if (!is_digit(folded[pos]) || (pos > 0 && (is_digit(folded[pos - 1]) || folded[pos - 1] == '/' ||
                                                   folded[pos - 1] == ',' || folded[pos - 1] == '.')))
            continue;
        std::size_t end = pos;
        while (end < folded.size() && is_digit(folded[end])) ++end;
        // A comma or point belongs to the number only when a digit follows, so «14, en maths»
        // still reads as 14.
        if (end + 1 < folded.size() && (folded[end] == ',' || folded[end] == '.') &&
            is_digit(folded[end + 1])) {
            ++end;
            while (end < folded.size() && is_digit(folded[end])) ++end;
        }
        const std::string_view before = folded.substr(0, pos);
        const bool scale = before.ends_with("sur ");
        // A slash makes the number a date unless "20" comes right after it: "14/20" is kept as a
        // mark, "12/01" is skipped.
        const bool date = end < folded.size() && folded[end] == '/' && folded.substr(end + 1, 2) != "20";
        if (scale || date) {
            // Resumes after the number; what follows its slash is then refused by the test at the
            // top of the loop.
            pos = end;
            continue;
        }
        // The first candidate settles the result: if its value is refused, no later number is
        // tried. For "14/20" only "14" is passed on.
        return read_grade_value(folded.substr(pos, end - pos));
    }
    return std::nullopt;
}

}  // namespace

// A first-person word is always required. A school word is then enough; without one, the question
// must say "j'ai" or "ai-je" and name a period or a subject, as in «j'ai quoi demain».
bool speaks_of_own_work(std::string_view folded, const std::vector<KnownSubject>& subjects) {
    if (!has_any(folded, first_person)) return false;
    if (has_any(folded, school_words)) return true;
    if (!has_any(folded, asking_what_i_have)) return false;
    // Only whether a period is named counts here, not which days it holds.
    const PeriodReading period = period_in(folded, agenda::Date{});
    // A date that does not exist still counts as naming a period, so the question is taken as the
    // pupil's own.
    return period.period || !period.unreal_date.empty() || !subjects_named(folded, subjects).empty();
}

// Gives stored names, in the order of `subjects` and not of the question. A subject is found by
// either its shown or its stored name.
std::vector<std::string> subjects_named(std::string_view folded, const std::vector<KnownSubject>& subjects) {
    std::vector<std::string> named;
    for (const KnownSubject& subject : subjects) {
        const std::string shown = folded_name(subject.shown), stored = folded_name(subject.stored);
        // A name that folds to nothing is not searched for.
        const bool found = (!shown.empty() && bot::has_whole_word(folded, shown)) ||
                           (!stored.empty() && bot::has_whole_word(folded, stored));
        // Several entries may share a stored name; it is returned once, so no subject is answered
        // twice.
        if (found && std::ranges::find(named, subject.stored) == named.end()) named.push_back(subject.stored);
    }
    return named;
}

std::string in_subjects(const std::function<std::string(const std::string& stored)>& shown_name,
                        const std::vector<std::string>& subjects) {
    // The phrase starts with a blank so it can be joined straight onto a sentence, and it is empty
    // without subjects. Three subjects give " en A, en B et en C".
    std::string phrase;
    for (std::size_t i = 0; i < subjects.size(); ++i) {
        const bool last = i > 0 && i + 1 == subjects.size();
        phrase += (i == 0 ? " en " : last ? " et en " : ", en ") + shown_name(subjects[i]);
    }
    return phrase;
}

// Tries the kinds of question from the most specific to the most general. The period is read only
// when nothing about grades matched, and `ask` then keeps its default.
PupilQuestion read_question(std::string_view folded, const std::vector<KnownSubject>& subjects,
                            const agenda::Date& today) {
    using Ask = PupilQuestion::Ask;
    PupilQuestion question;
    question.subjects = subjects_named(folded, subjects);
    question.several = has_any(folded, plural_words);
    const bool grades = has_any(folded, grade_words);

    if (has_any(folded, aiming_words) && has_any(folded, aim_words)) {
        // Without a readable number the question goes on to the tests below: «quelle note il me
        // faut en maths» ends as the grades of that subject.
        if (const std::optional<double> target = target_in(folded)) {
            question.ask = Ask::Target;
            question.target = *target;
            return question;
        }
    }
    // Best, worst and latest come before the average and the plain grades, because their questions
    // also contain "note" or "moyenne" and would be caught there. In the last two grade cases, a
    // named subject turns the overall answer into that subject's grades, so «combien j'ai en
    // maths» lists the maths grades.
    if (grades && has_any(folded, best_words)) question.ask = Ask::Best;
    else if (grades && has_any(folded, worst_words))
        question.ask = Ask::Worst;
    else if (grades && has_any(folded, latest_words))
        question.ask = Ask::Latest;
    else if (has_any(folded, average_words))
        question.ask = question.subjects.empty() ? Ask::OverallAverage : Ask::SubjectGrades;
    else if (grades || (bot::has_whole_word(folded, "combien") && has_any(folded, asking_what_i_have)))
        question.ask = question.subjects.empty() ? Ask::GradesOverview : Ask::SubjectGrades;
    else
        question.period = period_in(folded, today);
    return question;
}

}  // namespace plumora::plumie
