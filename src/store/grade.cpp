// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/grade.h"

#include <cmath>

#include "store/record_fields.h"
#include "store/record_shape.h"

namespace plumora {

namespace {

// Turns a grade between its JSON object and a typed struct, and checks and compares grades.
// Reading keeps the source object inside the grade; writing reads that object again and tells the
// writer, member by member, whether the field has changed since. Display text and comparison
// therefore work on what write() would store, not on the bare fields. The coefficient is the
// optional member, with its own default, check and comparison.
constexpr const char* coef_key = "coef";

double read_coef(const json::Object& stored) {
    return stored.contains(coef_key) ? record::number(stored, coef_key) : 1;
}

std::optional<std::string> coef_error(const json::Object& grade) {
    const json::Value* coef = grade.find(coef_key);
    if (!coef) return std::nullopt;
    // as_number gives nothing for a text or a flag, so a stored "2" in quotes is refused just as
    // 0.3 is.
    const std::optional<double> number = coef->as_number();
    if (number && is_coefficient(*number)) return std::nullopt;
    return "« coef » doit être un nombre de 0,25 à 10, par pas de 0,25";
}

}  // namespace

Grade Grade::read(const json::Object& stored) {
    return {record::text(stored, "date"),
            record::number(stored, "value"),
            record::whole(stored, "scale", 0),
            record::text(stored, "subject"),
            stored,
            read_coef(stored)};
}

json::Object Grade::write() const {
    // The baseline goes through the same defaults as the first read, so an untouched field
    // compares equal even where its member was missing.
    const Grade was = read(stored);
    record::Writer out(stored);
    out.put("date", date != was.date, date);
    out.put("value", !record::same_number(value, was.value), value);
    out.put("scale", scale != was.scale, scale);
    out.put("subject", subject != was.subject, subject);
    // A coefficient of 1 is passed as nothing: going from 2 back to 1 drops the member rather than
    // storing 1.
    out.put_optional(coef_key, !record::same_number(coef, was.coef),
                     coef == 1 ? std::nullopt : std::optional<json::Value>(coef), "subject");
    return std::move(out).done();
}

// 2.5 gives 10, already whole, and passes; 0.3 gives about 1.2, which floors to 1, and fails. NaN
// fails the first comparison.
bool is_coefficient(double coef) {
    // Times 4 is exact for a double, so a quarter step is told without rounding.
    return coef >= 0.25 && coef <= 10 && std::floor(coef * 4) == coef * 4;
}

std::optional<std::string> value_text(const Grade& grade) {
    const json::Object written = grade.write();
    return record::number_spelling(*written.find("value"));
}

bool same_grade(const Grade& a, const Grade& b) {
    const json::Object first = a.write(), second = b.write();
    for (const char* key : {"date", "value", "scale", "subject"}) {
        const json::Value* x = first.find(key);
        const json::Value* y = second.find(key);
        // A member missing on either side, or on both, makes the grades differ.
        if (!x || !y || json::write(*x) != json::write(*y)) return false;
    }
    // Compared as numbers, unlike the members above: a stored 1 equals an absent coefficient.
    return record::same_number(a.coef, b.coef);
}

std::optional<std::string> grades_shape_error(const json::Value& value) {
    using record::Kind;
    return record::list_shape_error(value, "la note",
                                    {{"date", Kind::Text},
                                     {"value", Kind::Number},
                                     {"scale", Kind::WholeNumber},
                                     {"subject", Kind::Text}},
                                    coef_error);
}

}  // namespace plumora
