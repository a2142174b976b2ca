// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bot's fixed texts, byte for byte as the pupils see them. Invisible
// emoji variation selectors are written as \uFE0F so that they show here.
#include <string_view>

namespace plumora::bot {

// What the bot says before the first question; it ends with an empty line.
inline constexpr std::string_view welcome_text =
    "Plumie: Bonjour ! Je suis Plumie, votre assistant scolaire intelligent.\n"
    "Je peux vous aider avec :\n"
    "  • Calculs mathématiques (ex: 15*7+32, sqrt(144), 2^10)\n"
    "  • Conversions d'unités (ex: convertir 5 km en m, 3 kg en g)\n"
    "  • Géographie (capitales, pays, fleuves, montagnes...)\n"
    "  • Sciences (biologie, physique, chimie...)\n"
    "  • Histoire (dates, événements, personnages...)\n"
    "  • Maths (théorèmes, formules, tables de multiplication...)\n"
    "  • Français (grammaire, conjugaison, figures de style...)\n"
    "  • Aide aux devoirs et explications détaillées\n"
    "\n";

}  // namespace plumora::bot
