// SPDX-License-Identifier: GPL-3.0-or-later
#include "bot/cascade.h"

#include <initializer_list>
#include <optional>
#include <utility>

#include "bot/keywords.h"
#include "bot/lookup_rules.h"
#include "bot/lookup_tables.h"
#include "bot/numeric_rules.h"
#include "bot/query.h"
#include "bot/sheet_choice.h"
#include "bot/topic_sheets.h"
#include "bot/unicode_text.h"

namespace plumora::bot {

namespace {

// The explicit std::string copy is needed because a string_view does not convert implicitly. The
// optional it returns is always filled, so a rule that returns through here ends the cascade.
std::optional<std::string> sheet(std::string_view text) { return std::string(text); }

// Rules 2 to 47 in their fixed order, each line marked with the rule's
// number. The computing rules (2-4, 28-30) test their own trigger. Only 2, 4
// (without a number), 28, 29, 30, 37 and 38 may decline once entered.
// Keywords begin words (bot/keywords.h), so "pi" is not found in
// «capitale» nor "aire" in «grammaire».
std::optional<std::string> later_answer(const Query& q, const PickOne& pick) {
    // A view into the string held by compute_response, which outlives this call. The lambdas below
    // copy the view, not the text.
    const std::string_view l = q.lower;
    auto has = [l](std::string_view keyword) { return has_keyword(l, keyword); };
    auto has_any = [l](std::initializer_list<std::string_view> keywords) {
        return has_any_keyword(l, keywords);
    };

    if (auto a = square_root_rule(q)) return a;                      // 2
    if (auto a = pi_rule(q)) return a;                               // 3
    // The help text for a failed conversion counts as an answer here, so rules 5 to 47 are then
    // not tried. compute_response lets that text yield to later rules.
    if (auto a = unit_conversion_rule(q)) return a;                  // 4
    // Entering this rule ends the cascade even without a known country: capital_answer then gives
    // its help text.
    if (has_any({"capitale", "capital"})) return capital_answer(l);  // 5
    if (has_any({"fleuve", "rivière"})) return river_answer(l);      // 6
    if (has_any({"montagne", "sommet", "everest", "mont-blanc"}))    // 7
        return sheet(mountain_sheet(l));
    if (has("continent")) return sheet(sheets::continents);                  // 8
    if (has("océan")) return sheet(sheets::oceans);                          // 9
    if (has_any({"population", "habitants"})) return population_answer(l);   // 10
    if (has("photosynthèse")) return sheet(sheets::photosynthesis);          // 11
    if (has("adn")) return sheet(sheets::dna);                               // 12
    // A question holding both «cellule» and «constitution» is left to the rules below.
    if (has("cellule") && !has("constitution")) return sheet(sheets::cell);  // 13
    if (has("mitochondrie")) return sheet(sheets::mitochondrion);            // 14
    if (has("mitose")) return sheet(sheets::mitosis);                        // 15
    if (has("méiose")) return sheet(sheets::meiosis);                        // 16
    // «darwin» alone is not enough here and goes on to rule 38, which describes the person.
    // «révolution» does not count as "évolution", because a letter stands before the match.
    if (has("évolution") && has_any({"darwin", "espèce", "naturelle"}))      // 17
        return sheet(sheets::evolution);
    if (has_any({"vitesse lumière", "vitesse de la lumière"}))  // 18
        return sheet(sheets::speed_of_light);
    if (has("newton") && has_any({"loi", "force", "gravit"}))  // 19
        return sheet(sheets::newton);
    if (has("énergie") && has_any({"formule", "cinétique", "potentielle"}))  // 20
        return sheet(sheets::energy);
    if (has("ohm") || (has("résistance") && has("électr")))  // 21
        return sheet(sheets::ohm);
    // "état" also begins «états-unis», so a second word is needed to tie the question to matter.
    if (has("état") && has_any({"matière", "solide", "liquide", "gazeux"}))  // 22
        return sheet(sheets::states_of_matter);
    if (has_any({"tableau périodique", "mendeleïev", "élément chimique"}))  // 23
        return sheet(sheets::periodic_table);
    // "ph" has two letters and so must stand whole: «philosophie» does not trigger this. "base" is
    // too general alone and needs «chimie» beside it.
    if (has("acide") || (has("base") && has("chimie")) || has("ph"))  // 24
        return sheet(sheets::acid_base);
    if (has("pythagore")) return sheet(sheets::pythagoras);          // 25
    if (has_any({"tales", "thalès"})) return sheet(sheets::thales);  // 26
    if (has_any({"aire", "périmètre", "volume"}))                    // 27
        return sheet(geometry_sheet(l));
    // Declines for a table outside 1 to 20, so «table de 25» goes on to the rules below.
    if (auto a = multiplication_table_rule(q)) return a;                     // 28
    if (auto a = gcd_lcm_rule(q)) return a;                                  // 29
    if (auto a = fraction_rule(q)) return a;                                 // 30
    if (has_any({"puissance", "puissances"})) return sheet(sheets::powers);  // 31
    // «moyenne» needs «statistique» beside it. «quelle est ma moyenne» therefore passes this rule,
    // which leaves room for the pupil's rule in compute_response.
    if ((has("moyenne") && has("statistique")) ||                            // 32
        has_any({"médiane", "mode", "étendue"}))
        return sheet(sheets::statistics);
    // «temps» alone is not taken, so that «gestion du temps» still reaches rule 41.
    if (has("conjugu") ||  // 33
        (has("temps") && has_any({"verbe", "indicatif", "subjonctif"})))
        return conjugation_answer(l);
    if ((has("nature") && has("mot")) || has("classe grammaticale"))  // 34
        return sheet(sheets::word_classes);
    if ((has("figure") && has_any({"style", "rhétorique"})) ||  // 35
        has_any({"métaphore", "comparaison", "allitération"}))
        return sheet(figure_of_speech_sheet(l));
    if (has("accord") && has_any({"participe", "passé"}))  // 36
        return sheet(sheets::participle);
    // Rules 37 and 38 have no trigger word of their own: the keys of their tables are the trigger,
    // and without one the cascade goes on.
    if (auto a = history_event_answer(l)) return a;                             // 37
    if (auto a = historical_figure_answer(l)) return a;                         // 38
    // Must stand before the small talk: «traduction de bonjour en anglais» would otherwise be
    // greeted by rule 44, and one about «merci» taken by rule 45.
    if (has("anglais") && has_any({"traduction", "traduire", "comment dire"}))  // 39
        return translation_answer(l);
    if (has("comment") && has("réviser")) return sheet(sheets::revision);    // 40
    if (has("gestion du temps") || (has("organisation") && has("travail")))  // 41
        return sheet(sheets::time_management);
    if (has_any({"brevet", "dnb"})) return sheet(sheets::brevet);  // 42
    // "bac" also begins «bactérie», so a word about the exam has to come with it.
    if (has("bac") && has_any({"matière", "épreuve", "prépar"}))   // 43
        return sheet(sheets::baccalaureat);
    // Small talk comes after the subject rules, so a polite opening does not hide the question:
    // «bonjour, capitale du Japon» is answered by rule 5. Among themselves the first wins, so
    // «merci, au revoir» gets the reply to thanks.
    if (has_any({"bonjour", "salut", "hello", "hey", "coucou", "bonsoir"}))  // 44
        return greeting_answer(pick);
    if (has_any({"merci", "super", "génial", "parfait", "c'est bon"}))  // 45
        return thanks_answer(pick);
    if (has_any({"aide", "aidez-moi", "qu'est-ce que tu sais"}))  // 46
        return sheet(sheets::help);
    if (has_any({"au revoir", "bye", "ciao", "à plus", "à bientôt"}))  // 47
        return sheet(sheets::goodbye);
    // Nothing, rather than the fallback text, lets compute_response tell an unanswered question
    // from one that got a help text.
    return std::nullopt;
}

// The help texts carry no flag and are recognised by their whole content, so the rules must return
// them unchanged. Only these three yield to later rules; defaults such as tables::river_default
// count as real answers.
bool is_help_text(std::string_view answer) {
    return answer == conversion_help || answer == tables::capital_help || answer == tables::translation_help;
}

}  // namespace

// The written-maths rule stands right after the calculator rule, but takes
// only what the later rules leave to the fallback or to a help text: so no
// answer that a later rule gives («pi ?», «sqrt(16) ?») is ever taken from it.
// The pupil's rule follows it on the same terms («j'ai un exposé sur la
// photosynthèse» keeps its sheet), and a calculation without a result keeps
// saying so.
std::string compute_response(std::string_view query, const PickOne& pick, const PupilRule& pupil) {
    const std::string_view typed = trim_white_space(query);
    // Needs a name of its own: q.lower is a view into this string, and every rule below reads
    // through it.
    const std::string lower = lower_case(typed);
    const Query q{typed, trim_white_space(lower)};
    if (auto a = calculator_rule(q)) return *std::move(a);
    // Kept instead of returned at once, since a help text may still be replaced by a better answer
    // below.
    std::optional<std::string> later = later_answer(q, pick);
    if (later && !is_help_text(*later)) return *std::move(later);
    if (auto a = written_maths_rule(q)) return *std::move(a);
    // Asked only when no rule answered at all: a help text held in `later` is not replaced by this
    // message. The return also keeps such a calculation from the pupil's rule.
    if (!later && calculation_without_result(q)) return std::string(no_result_answer);
    // Calling an empty std::function would throw std::bad_function_call, hence the test first.
    if (pupil)
        if (auto a = pupil(q)) return *std::move(a);
    // Only a help text can be left here, as any other answer was returned above.
    if (later) return *std::move(later);
    return std::string(sheets::fallback);
}

std::string compute_response(std::string_view query, const PickOne& pick) {
    return compute_response(query, pick, PupilRule());
}

std::string compute_response(std::string_view query) { return compute_response(query, pick_uniformly); }

}  // namespace plumora::bot
