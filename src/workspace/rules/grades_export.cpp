// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/rules/grades_export.h"

#include <string_view>

#include "workspace/rules/grades.h"

namespace plumora::grades {

namespace {

// Builds the whole export in one string, one row per grade. The two free texts, date and subject,
// go through the quoting helper, which returns plain text unchanged; the numbers are joined
// unquoted, so a decimal comma in one of them would shift the columns after it.
std::string field(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char ch : text) {
        // A quote inside a quoted field is doubled: a"b becomes "a""b".
        if (ch == '"') quoted += '"';
        quoted += ch;
    }
    return quoted + "\"";
}

}  // namespace

std::string grades_csv(const std::vector<Grade>& grades) {
    std::string out = "date,matière,note,sur,note sur 20,Coefficient\r\n";
    for (const Grade& grade : grades) {
        // Empty for a grade that cannot count; its row still gets all six columns.
        const std::optional<double> mark = normalised_mark(grade);
        out += field(grade.date) + "," + field(grade.subject) + "," + value_text(grade).value_or("") + "," +
               std::to_string(grade.scale) + "," + (mark ? fixed_decimals(*mark, 2) : std::string()) + "," +
               coefficient_digits(grade.coef) + "\r\n";
    }
    return out;
}

}  // namespace plumora::grades
