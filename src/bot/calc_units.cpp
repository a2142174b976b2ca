// SPDX-License-Identifier: GPL-3.0-or-later
#include "bot/calc_units.h"

#include <array>
#include <cmath>

#include "bot/calc_result_text.h"
#include "bot/keywords.h"
#include "store/number_text.h"

namespace plumora::bot::calc {

namespace {

constexpr std::string_view kNumber = "{number}";
constexpr std::string_view kResult = "{result}";
constexpr std::string_view kEquals = " = ";

struct UnitRow {
    std::string_view first_unit;
    std::string_view second_unit;
    double factor;
    std::string_view format;  // "{number} <first> = {result} <second>"
};

// Tried in this order; both units must be whole words, so "m" is not found
// in "cm" and each row is reached by its own units.
constexpr std::array kUnitRows = {
    UnitRow{"km", "m", 1000, "{number} km = {result} mètres"},
    UnitRow{"m", "cm", 100, "{number} m = {result} cm"},
    UnitRow{"cm", "mm", 10, "{number} cm = {result} mm"},
    UnitRow{"km", "cm", 100000, "{number} km = {result} cm"},
    UnitRow{"kg", "g", 1000, "{number} kg = {result} grammes"},
    UnitRow{"g", "mg", 1000, "{number} g = {result} milligrammes"},
    UnitRow{"t", "kg", 1000, "{number} tonne(s) = {result} kg"},
    UnitRow{"h", "min", 60, "{number} heure(s) = {result} minutes"},
    UnitRow{"h", "s", 3600, "{number} heure(s) = {result} secondes"},
    UnitRow{"min", "s", 60, "{number} minute(s) = {result} secondes"},
    UnitRow{"l", "ml", 1000, "{number} litre(s) = {result} millilitres"},
    UnitRow{"cl", "ml", 10, "{number} cl = {result} ml"},
};

// The row's format with the unit names of its two sides exchanged, each
// placeholder staying where it is: "{number} mètres = {result} km".
std::string reversed(std::string_view format) {
    const std::size_t equals = format.find(kEquals);
    const std::string_view first_name = format.substr(kNumber.size(), equals - kNumber.size());
    const std::string_view second_name = format.substr(equals + kEquals.size() + kResult.size());
    std::string out;
    out.append(kNumber).append(second_name).append(kEquals).append(kResult).append(first_name);
    return out;
}

// The placeholder must be present: find would otherwise return npos, and text.replace would throw
// std::out_of_range.
void replace(std::string& text, std::string_view placeholder, const std::string& value) {
    text.replace(text.find(placeholder), placeholder.size(), value);
}

}  // namespace

std::optional<std::string> convert_units(std::string_view lower, double number,
                                         std::string_view unit_after_number) {
    for (const UnitRow& row : kUnitRows) {
        if (!has_whole_word(lower, row.first_unit) || !has_whole_word(lower, row.second_unit)) continue;
        const bool backwards = unit_after_number == row.second_unit;
        const double result = backwards ? number / row.factor : number * row.factor;
        if (!std::isfinite(result)) return std::nullopt;
        std::string text = backwards ? reversed(row.format) : std::string(row.format);
        replace(text, kNumber, number_text(number));
        replace(text, kResult, result_text(result));
        return text;
    }
    return std::nullopt;
}

}  // namespace plumora::bot::calc
