/*
 * Answers a conversion question from a fixed table: the first row whose two unit names both occur
 * in the query supplies the factor and the sentence, into which the number and its product are
 * written.
 */
#include "bot/calc_units.h"

#include <array>
#include <cmath>

#include "bot/calc_result_text.h"
#include "store/number_text.h"

namespace plumora::bot::calc {

namespace {

// factor is how many of second_unit make one first_unit. format must hold {number} and {result}
// once each, since convert_units fills each of them a single time.
struct UnitRow {
    std::string_view first_unit;
    std::string_view second_unit;
    double factor;
    std::string_view format;
};

// Tried in this order; the units are plain substrings, so an earlier row
// can shadow a later one ("m" is inside "cm").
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

// The placeholder must be present: find would otherwise return npos, and text.replace would throw
// std::out_of_range.
void replace(std::string& text, std::string_view placeholder, const std::string& value) {
    text.replace(text.find(placeholder), placeholder.size(), value);
}

}  // namespace

std::optional<std::string> convert_units(std::string_view lower, double number) {
    for (const UnitRow& row : kUnitRows) {
        if (lower.find(row.first_unit) == std::string_view::npos ||
            lower.find(row.second_unit) == std::string_view::npos)
            continue;
        const double result = number * row.factor;
        // An overflow, as for 1e308 with a factor of 1000, ends the search; later rows are not
        // tried.
        if (!std::isfinite(result)) return std::nullopt;
        std::string text(row.format);
        replace(text, "{number}", number_text(number));
        // For 5 km in the first row, 5 * 1000 is written as "5000".
        replace(text, "{result}", result_text(result));
        return text;
    }
    return std::nullopt;
}

}  // namespace plumora::bot::calc
