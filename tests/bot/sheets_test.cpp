// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <string>

#include "bot/cascade.h"
#include "question_guard.h"
#include "text_fixture.h"

namespace plumora::bot {
namespace {

// Checks what compute_response replies, character for character, prefix and line breaks included.
// One test walks a table that pairs a sheet name with a question, and compares the reply with the
// text the fixture stores under that name. The other compares replies with literals typed in the
// source: two replies in full, two longer ones by their beginning and end. Both send plain
// questions through the public entry point, so choosing the sheet and printing it are tested
// together.
struct SheetQuestion {
    // Must be the name of a fixture record: bot_text looks it up with at(), which throws on an
    // unknown name.
    std::string sheet;
    // The wording matters as much as the topic: "personnification" alone gets the fallback, while
    // "personnification figure de style" gets its own sheet.
    std::string question;
};

// Every sheet the cascade can give, reached once through its own trigger.
const SheetQuestion reachable[] = {
    {"mountains_france", "sommets des alpes"},
    {"mountains_world", "montagne"},
    {"continents", "continent"},
    {"oceans", "océan"},
    {"photosynthesis", "la photosynthèse"},
    {"dna", "adn"},
    {"cell", "la cellule"},
    {"mitochondrion", "mitochondrie"},
    {"mitosis", "mitose"},
    {"meiosis", "méiose"},
    {"evolution", "évolution darwin"},
    {"speed_of_light", "vitesse de la lumière"},
    {"newton", "loi de newton"},
    {"energy", "énergie cinétique"},
    {"ohm", "résistance électrique"},
    {"states_of_matter", "état liquide"},
    {"periodic_table", "tableau périodique"},
    {"acid_base", "acide"},
    {"pythagoras", "pythagore"},
    {"thales", "thalès"},
    {"geometry_square", "aire du carré"},
    {"geometry_rectangle", "aire du rectangle"},
    {"geometry_circle", "périmètre du cercle"},
    {"geometry_triangle", "aire du triangle"},
    {"geometry_cube", "volume du cube"},
    {"geometry_box", "volume du pavé"},
    {"geometry_cylinder", "volume du cylindre"},
    {"geometry_sphere", "volume de la sphère"},
    {"geometry_formulas", "aire du trapèze"},
    {"powers", "puissance"},
    {"statistics", "médiane"},
    {"word_classes", "classe grammaticale"},
    {"figure_metaphor", "métaphore"},
    {"figure_comparison", "comparaison"},
    {"figure_alliteration", "allitération"},
    {"figure_personification", "personnification figure de style"},
    {"figures_overview", "figure de style"},
    {"participle", "accord du participe passé"},
    {"revision", "comment réviser"},
    {"time_management", "gestion du temps"},
    {"brevet", "brevet"},
    {"baccalaureat", "préparer le bac"},
    {"help", "aide"},
    {"goodbye", "ciao"},
    {"fallback", "personnification"},
};

TEST(TopicSheets, EachIsGivenWordForWordThroughItsTrigger) {
    for (const SheetQuestion& c : reachable) {
        // Runs before the question is asked. As an ASSERT it ends the whole test at the first
        // question that fails the guard, so such a question never gets to compute_response.
        ASSERT_FALSE(could_reach_computing_rule(c.question)) << c.question;
        // An EXPECT, so one wrong sheet does not hide the result of the ones after it.
        EXPECT_EQ(compute_response(c.question), bot_text(c.sheet)) << c.question;
    }
}

// Written out by hand, apart from the fixture: a fault shared by the fixture
// and the data (a lost indent, blank line or variation selector) shows here.
TEST(TopicSheets, HandWrittenSpotChecks) {
    // No line break follows the last example, which matches the fixture reader: it leaves out the
    // break that ends a record.
    EXPECT_EQ(compute_response("accord du participe passé"),
              "Plumie: Accord du participe passé \u270F\uFE0F\n"
              "1. Avec ÊTRE : s'accorde avec le sujet\n"
              "   Ex: Elle est partie. Ils sont arrivés.\n"
              "\n"
              "2. Avec AVOIR : s'accorde avec le COD si placé AVANT\n"
              "   Ex: Les fleurs que j'ai cueillies.\n"
              "   Ex: J'ai cueilli des fleurs. (pas d'accord)\n"
              "\n"
              "3. Verbes pronominaux : accord avec le sujet en général\n"
              "   Ex: Elles se sont regardées.");
    EXPECT_EQ(compute_response("bye"), "Plumie: Au revoir ! Bon courage pour vos études \U0001F4DA\u2728");

    const std::string states = compute_response("état solide");
    // The prefix runs through the first bullet's line break, so that bullet must be complete, with
    // nothing added after it.
    EXPECT_TRUE(
        states.starts_with("Plumie: Les états de la matière \U0001F9CA\U0001F4A7\U0001F32B\uFE0F\n"
                           "• Solide → Liquide : Fusion (ex: glace → eau à 0°C)\n"));
    // The leading line break requires this bullet to have a line to itself, and ends_with allows
    // nothing after it.
    EXPECT_TRUE(states.ends_with("\n• Liquide → Solide : Solidification"));

    // No topic is named here, so the reply must be the fallback text.
    const std::string fallback = compute_response("bla bla");
    EXPECT_TRUE(
        fallback.starts_with("Plumie: Je n'ai pas de réponse précise à cette question.\n"
                             "Essayez de reformuler ou précisez la matière.\n"
                             "\n"
                             "\U0001F4A1 Exemples de questions que je comprends :\n"));
    EXPECT_TRUE(fallback.ends_with("\n  • 'Convertir 5 km en m'"));
}

}  // namespace
}  // namespace plumora::bot
