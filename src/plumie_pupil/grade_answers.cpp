// SPDX-License-Identifier: GPL-3.0-or-later
#include "plumie_pupil/grade_answers.h"

#include <algorithm>
#include <optional>

#include "plumie_pupil/listing.h"
#include "store/number_text.h"
#include "workspace/rules/grade_goal.h"
#include "workspace/rules/grades.h"

namespace plumora::plumie {

namespace {

using grades::Average;
using grades::NextTestGoal;

// Used both by the goal rule and in the sentences built from its result, so the scale computed
// with and the scale shown stay the same.
constexpr int next_test_scale = 20;
const std::string no_grade_yet = "Vous n'avez pas encore de notes";
// The gradebook's own words when no grade counts (each scale of 0, say).
const std::string nothing_to_count = "Aucune note pour calculer.";

// The callers choose the digits: two for the overall average, one for a subject's. An average that
// does not exist is shown as a dash, not as 0.
std::string figure(const std::optional<double>& average, int digits) {
    return average ? grades::fixed_decimals(*average, digits) + "/20" : "—";
}

// `subject` is the stored name, which the averaging rule matches on; the shown name is for display
// only and must not be passed to the rules.
std::string group_heading(const GradeBook& book, const std::string& subject) {
    const std::optional<double> average = grades::subject_average(book.grades, subject).value();
    return book.shown_name(subject) + "  (Moy: " + (average ? grades::fixed_decimals(*average, 1) : "—") +
           "/20)";
}

// A list with grades in it can still have no average, so the callers' test for an empty list does
// not replace the one made here.
std::string overall_sentence(const std::vector<Grade>& grades) {
    const std::optional<double> average = grades::overall_average(grades).value();
    if (!average) return nothing_to_count;
    return "Votre moyenne générale est de " + grades::fixed_decimals(*average, 2) + "/20.";
}

// The objective window's answer, said to the pupil as Plumie says things.
std::string goal_sentence(const Average& current, double target, const std::string& shown, int digits) {
    // The rule gets the average itself, not its rounded text; `digits` only affects how the
    // resulting average is written.
    const std::optional<NextTestGoal> goal = grades::next_test_goal(current, target, next_test_scale);
    // The target was read as a finite number, so the rule always answers.
    if (!goal) return "Donnez votre objectif sur 20, par exemple 12 ou 12,5.";
    const std::string of_scale = "/" + std::to_string(next_test_scale);
    std::string text;
    if (goal->no_grade_yet)
        text = "Pas encore de note comptée en " + shown + " : le prochain contrôle fera votre moyenne. ";
    // `text` may already hold the remark that no grade counts yet. Each case adds its sentence
    // after it instead of replacing it.
    switch (goal->kind) {
    // The mark needed comes as a whole number of tenths and is written by the rules' own
    // formatter, while the target is written as a plain number.
    case NextTestGoal::Kind::Needed:
        return text + "Il vous faut au moins " + grades::tenths_text(goal->needed_tenths) + of_scale +
               " au prochain contrôle pour atteindre " + number_text(target) + "/20 en " + shown + ".";
    case NextTestGoal::Kind::AlreadyReached:
        return text + "En " + shown + ", objectif déjà atteint : même 0" + of_scale +
               " au prochain contrôle vous laisserait à " + figure(goal->average, digits) + ".";
    case NextTestGoal::Kind::OutOfReach:
        text += "En " + shown + ", objectif hors d'atteinte au prochain contrôle : même " +
                std::to_string(next_test_scale) + of_scale + " ne donnerait que " +
                figure(goal->average, digits) + ".";
        // The number of full marks in a row is optional, and the sentence is left out without it.
        // With `beyond_limit` set, the number is a lower bound, hence "plus de".
        if (goal->full_mark_tests)
            text += " Il faudrait " + std::string(goal->beyond_limit ? "plus de " : "") +
                    std::to_string(*goal->full_mark_tests) + " contrôles à " +
                    std::to_string(next_test_scale) + of_scale + " d'affilée pour l'atteindre.";
        return text;
    }
    // Reached only by a kind that none of the cases handles; the answer is then at most the
    // opening remark.
    return text;
}

// `one` is about how many grades are listed, not about how the question was worded. Any ask other
// than Best and Worst gets the wording for the latest grades.
std::string ranked_heading(PupilQuestion::Ask ask, bool one) {
    switch (ask) {
    case PupilQuestion::Ask::Best: return one ? "Votre meilleure note" : "Vos meilleures notes";
    case PupilQuestion::Ask::Worst: return one ? "Votre note la plus basse" : "Vos notes les plus basses";
    default: return one ? "Votre dernière note" : "Vos dernières notes";
    }
}

}  // namespace

std::string overall_average_answer(const GradeBook& book) {
    if (book.grades.empty()) return "Plumie: " + no_grade_yet + ".";
    return "Plumie: " + overall_sentence(book.grades);
}

std::string grades_overview_answer(const GradeBook& book) {
    if (book.grades.empty()) return "Plumie: " + no_grade_yet + ".";
    Listing listing;
    // Added as a line, not an item, so it takes none of the ten places left to the subjects.
    listing.line(overall_sentence(book.grades));
    // Each heading averages its subject over the whole list: only those shown are made.
    for (const grades::SubjectGroup& group : grades::subject_groups(book.grades))
        listing.item(listing.full() ? std::string() : "  " + group_heading(book, group.subject));
    return listing.answer();
}

// `subjects` holds stored names, answered in the order given. The limit of ten items is shared by
// them all: with 8 grades in the first subject and 5 in the second, the rows shown are 8 and 2,
// then 3 are counted as left out.
std::string subject_grades_answer(const GradeBook& book, const std::vector<std::string>& subjects) {
    const std::vector<grades::SubjectGroup> groups = grades::subject_groups(book.grades);
    Listing listing;
    for (const std::string& subject : subjects) {
        const auto group = std::ranges::find(groups, subject, &grades::SubjectGroup::subject);
        if (group == groups.end()) {
            listing.line(no_grade_yet + " en " + book.shown_name(subject) + ".");
            continue;
        }
        // The heading goes in as a plain line, so a subject whose rows all fall past the limit
        // still shows its average.
        listing.line(group_heading(book, subject));
        // Members are positions in `book.grades`, so the groups are valid only for the list they
        // were made from.
        for (const std::size_t member : group->members)
            listing.item("  " + grades::row_text(book.grades[member]));
    }
    return listing.answer();
}

std::string target_answer(const GradeBook& book, const std::vector<std::string>& subjects, double target) {
    // No subject named means the goal is about the overall average, which is written with two
    // decimals; a subject's average is written with one, as in its heading.
    if (subjects.empty())
        return "Plumie: " +
               goal_sentence(grades::overall_average(book.grades), target, "moyenne générale", 2);
    // Lines are not limited in number, so every subject asked about gets its sentence.
    Listing listing;
    for (const std::string& subject : subjects)
        listing.line(goal_sentence(grades::subject_average(book.grades, subject), target,
                                   book.shown_name(subject), 1));
    return listing.answer();
}

std::string ranked_grades_answer(const GradeBook& book, const PupilQuestion& question) {
    using Ask = PupilQuestion::Ask;
    // Points into `book.grades` instead of copying; the list must not change while the answer is
    // built.
    std::vector<const Grade*> scope;
    for (const Grade& grade : book.grades)
        if (question.subjects.empty() ||
            std::ranges::find(question.subjects, grade.subject) != question.subjects.end())
            scope.push_back(&grade);
    const std::string in = in_subjects(book.shown_name, question.subjects);
    if (scope.empty()) return "Plumie: " + no_grade_yet + in + ".";

    std::vector<const Grade*> ranked;
    if (question.ask == Ask::Latest) {
        ranked.assign(scope.rbegin(), scope.rend());  // the list keeps the order of entry
        // `scope` is not empty here, so this only ever shortens the list.
        if (!question.several) ranked.resize(1);
    } else {
        // Grades are compared by normalised mark, not by the mark as entered, since their scales
        // can differ. A grade without a normalised mark cannot be ranked and is left out.
        std::vector<std::pair<double, const Grade*>> marked;
        for (const Grade* grade : scope)
            if (const std::optional<double> mark = grades::normalised_mark(*grade))
                marked.emplace_back(*mark, grade);
        // There are grades in scope but none can be ranked. Returning here also guarantees that
        // `marked.front()` exists below.
        if (marked.empty()) return "Plumie: " + nothing_to_count;
        const bool best = question.ask == Ask::Best;
        // A stable sort keeps grades of equal mark in their order of entry.
        std::ranges::stable_sort(marked, [best](const auto& a, const auto& b) {
            return best ? a.first > b.first : a.first < b.first;
        });
        // A question in the singular still lists every grade tied with the first: marks of 16, 16
        // and 12 give two rows for the best. The comparison is exact, on marks the same rule
        // computed.
        for (const auto& [mark, grade] : marked)
            if (question.several || mark == marked.front().first) ranked.push_back(grade);
    }
    Listing listing;
    // Built after the ranking because ties can turn a singular question into a plural heading.
    listing.line(ranked_heading(question.ask, ranked.size() == 1) + in + " :");
    for (const Grade* grade : ranked)
        listing.item("  " + book.shown_name(grade->subject) + " : " + grades::row_text(*grade));
    return listing.answer();
}

}  // namespace plumora::plumie
