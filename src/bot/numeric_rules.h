// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "bot/query.h"

namespace plumora::bot {

// The rules that compute. Each checks its own trigger and returns the whole
// answer ("Plumie: ..."), or nothing when it is not triggered or falls
// through, so that the cascade can try them in place like any other rule.
std::optional<std::string> calculator_rule(const Query& q);            // 1
std::optional<std::string> square_root_rule(const Query& q);           // 2
std::optional<std::string> pi_rule(const Query& q);                    // 3
std::optional<std::string> unit_conversion_rule(const Query& q);       // 4
std::optional<std::string> multiplication_table_rule(const Query& q);  // 28
std::optional<std::string> gcd_lcm_rule(const Query& q);               // 29
std::optional<std::string> fraction_rule(const Query& q);              // 30

// The question read as a pupil writes maths («2,5 × 4», «combien font 2+2 ?»,
// «15 % de 80», see calc::from_written_maths), answered as the calculator
// rule answers; nothing when that is not an expression or has no value.
std::optional<std::string> written_maths_rule(const Query& q);

// Whether the calculator rule or the written-maths rule reads the question
// as an expression that has no value («1/0», «log(0)», «√-4»): asked only
// once both gave nothing.
bool calculation_without_result(const Query& q);

inline constexpr std::string_view conversion_help =
    "Plumie: Je peux convertir : km/m/cm/mm, kg/g/mg, h/min/s, L/mL, etc.\n"
    "  Exemple : 'convertir 5 km en m'";

inline constexpr std::string_view no_result_answer =
    "Plumie: Ce calcul n'a pas de résultat (division par zéro, valeur hors du domaine ou nombre trop grand).";

}  // namespace plumora::bot
