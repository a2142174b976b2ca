// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

#include "bot/unicode_text.h"

// The computing rules (calculator, square root, pi, unit conversion,
// multiplication tables, PGCD/PPCM, fractions) have tests of their own. The
// questions of the other bot tests must stay clear of their triggers, so that
// what those rules answer never decides these tests.
inline bool could_reach_computing_rule(std::string_view typed) {
    const std::string lower = plumora::bot::lower_case(typed);
    auto has = [&lower](std::string_view keyword) { return lower.find(keyword) != std::string::npos; };
    const bool digits = typed.find_first_of("0123456789") != std::string_view::npos;
    return typed.find_first_of("+-*/()^%") != std::string_view::npos || has("sqrt(") || has("racine") ||
           (has("pi") && (has("valeur") || has("vaut") || has("?"))) || has("convertir") ||
           has("conversion") ||
           (digits && (has("en") || has("table") || has("pgcd") || has("ppcm") || has("fraction")));
}
