// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/json.h"

namespace plumora {

// One grade of notes.json. Adding a member means a field here, its line in
// read() and write() (grade.cpp), and the places that show it.
struct Grade {
    // The day as the pupil typed it, or today's day text for the administrator's.
    std::string date;
    // NaN when the record has no number here: such a grade does not count.
    double value = 0;
    std::int64_t scale = 0;
    // A tile's stored name, or the administrator's free text.
    std::string subject;
    // The object it was read from (store/record_fields.h); empty for a new grade.
    json::Object stored;
    // How much the grade weighs in an average (is_coefficient), stored as
    // "coef" right after "subject". Last here, so that a grade built without
    // one counts 1; a grade of coefficient 1 has no such member, so the file
    // of a pupil who never sets one is what it would be without coefficients.
    double coef = 1;

    static Grade read(const json::Object& stored);
    // Members in the order date, value, scale, subject (then coef) for a new grade.
    json::Object write() const;
};

// The coefficients a grade may carry: 0.25 to 10 in steps of 0.25.
bool is_coefficient(double coef);

// `value` as the gradebook shows it: as stored (an integer as written), a real
// in number text; nothing when it is not a finite number.
std::optional<std::string> value_text(const Grade& grade);

// The same date, value, scale and subject, as stored (a NaN value equals a NaN
// value; a value stored 15 is not one stored 15.0), and the same coefficient.
bool same_grade(const Grade& a, const Grade& b);

// Nothing when `value` is a usable notes.json: an array of grades with a text
// `date` and `subject`, a number `value`, a whole-number `scale` and, when
// there is one, a `coef` that is_coefficient. Otherwise the French reason.
std::optional<std::string> grades_shape_error(const json::Value& value);

}  // namespace plumora
