/*
 * Writes the grade list as CSV text, one row per grade that is a JSON object. Texts go through
 * field() for quoting, numbers through number_field(), and the last column comes from the same
 * normalised mark as the averages.
 */
#include "workspace/rules/grades_export.h"

#include <cmath>
#include <string_view>

#include "store/number_text.h"
#include "workspace/rules/grades.h"

namespace plumora::grades {

namespace {

// Quotes inside are doubled, so 5" becomes "5""" once wrapped.
std::string field(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char ch : text) {
        if (ch == '"') quoted += '"';
        quoted += ch;
    }
    return quoted + "\"";
}

std::string number_field(const json::Value* member) {
    if (!member) return "";
    if (const json::Integer* integer = member->as_integer()) return integer->text;
    if (const double* real = member->as_real(); real && std::isfinite(*real)) return number_text(*real);
    return "";
}

std::string text_field(const json::Object& grade, std::string_view key) {
    const std::string* text = grade.find_string(key);
    return field(text ? *text : std::string_view());
}

}  // namespace

std::string grades_csv(const json::Array& grades) {
    std::string out = "date,matière,note,sur,note sur 20\r\n";
    for (const json::Value& grade : grades) {
        const json::Object* record = grade.as_object();
        // An entry that is not an object gets no row, so there can be fewer rows than entries.
        if (!record) continue;
        // 13 out of 15 gives 17.333…, written "17.33".
        const std::optional<double> mark = normalised_mark(grade);
        out += text_field(*record, "date") + "," + text_field(*record, "subject") + "," +
               number_field(record->find("value")) + "," + number_field(record->find("scale")) + "," +
               (mark ? fixed_decimals(*mark, 2) : std::string()) + "\r\n";
    }
    return out;
}

}  // namespace plumora::grades
