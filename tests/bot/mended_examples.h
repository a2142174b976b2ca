// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include "text_fixture.h"

// Questions that once got a false or useless answer, each with the answer it
// must get now; small talk as its first text. Shared by the cascade's test and
// the terminal tool's, which must agree.
struct MendedExample {
    std::string question;
    std::string answer;
};

inline const std::string kNoResult =
    "Plumie: Ce calcul n'a pas de résultat (division par zéro, valeur hors du domaine ou nombre "
    "trop grand).";
inline const std::string kNegativeRoot = "Plumie: Un nombre négatif n'a pas de racine carrée réelle.";

inline std::vector<MendedExample> mended_examples() {
    const std::string pi =
        "Plumie: π (Pi) ≈ 3.1415926536\n"
        "  π est le rapport de la circonférence d'un cercle à son diamètre.";
    return {
        // Keywords begin words; short ones are whole words.
        {"Quelle est la capitale de la France ?", "Plumie: La capitale de France est Paris 🏛\uFE0F"},
        {"Quelle est la capitale de l'Espagne ?", bot_text("capital | espagne")},
        {"Quelle est la valeur de pi ?", pi},
        {"Qu'est-ce qu'une métaphore ?", bot_text("figure_metaphor")},
        {"volume d'une sphère", bot_text("geometry_sphere")},
        {"la grammaire", bot_text("fallback")},
        {"conjuguer être au présent", bot_text("tense | présent")},
        {"comment réviser", bot_text("revision")},
        {"Bonjour, comment vas-tu ?", bot_text("greeting 1")},
        // Country keys are whole words.
        {"capitale de la Biélorussie", bot_text("capital | rien de connu")},
        // Units are whole words; the pupil's order gives the direction.
        {"combien de cm dans 2 m", "Plumie: 2.0 m = 200 cm"},
        {"convertir 5 cm en mm", "Plumie: 5.0 cm = 50 mm"},
        {"convertir 5 km en cm", "Plumie: 5.0 km = 500000 cm"},
        {"convertir 90 min en h", "Plumie: 90.0 minutes = 1.5 heure(s)"},
        {"convertir 500 cm en m", "Plumie: 500.0 cm = 5 m"},
        {"convertir 2000 m en km", "Plumie: 2000.0 mètres = 2 km"},
        {"convertir 2 t en kg", "Plumie: 2.0 tonne(s) = 2000 kg"},
        {"convertir 5 cl en ml", "Plumie: 5.0 cl = 50 ml"},
        // Square roots of negative and decimal-comma numbers.
        {"racine de -9", kNegativeRoot},
        {"sqrt(-4)", kNegativeRoot},
        {"racine de 2,25", "Plumie: √2.25 = 1.5000"},
        {"racine de -0,5", kNegativeRoot},
        {"racine de -0", "Plumie: √0 = 0.0000"},
        // A fraction over zero.
        {"simplifier la fraction 5/0", "Plumie: Une fraction ne peut pas avoir 0 au dénominateur."},
        {"simplifier la fraction 0/0", "Plumie: Une fraction ne peut pas avoir 0 au dénominateur."},
        // "en" alone, without a number, is no conversion.
        {"Combien d'habitants en France ?", bot_text("population | france")},
        {"ma moyenne en maths", bot_text("fallback")},
        {"traduire bonjour en anglais", bot_text("translation | bonjour")},
        // Maths as pupils write it.
        {"Calcule 345 * 67", "Plumie: Le résultat est 23115"},
        {"2,5 × 4", "Plumie: Le résultat est 10"},
        {"7 ÷ 2", "Plumie: Le résultat est 3.5"},
        {"3 x 4", "Plumie: Le résultat est 12"},
        {"2²", "Plumie: Le résultat est 4"},
        {"√16", "Plumie: Le résultat est 4"},
        {"10 000 + 5", "Plumie: Le résultat est 10005"},
        {"5!", "Plumie: Le résultat est 120"},
        {"15 % de 80", "Plumie: Le résultat est 12"},
        {"combien font 2+2 ?", "Plumie: Le résultat est 4"},
        {"calcule 345 * 67 =", "Plumie: Le résultat est 23115"},
        {"42", "Plumie: Le résultat est 42"},
        {"pi", "Plumie: Le résultat est 3.141592653589793"},
        {"√-4", kNoResult},
        {"1/0", kNoResult},
        {"log(0)", kNoResult},
        {"9**9**9", kNoResult},
    };
}
