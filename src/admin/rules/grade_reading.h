// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "store/grade.h"

namespace plumora {

// The "Sur:" text as a whole decimal number: an optional sign and digits,
// blanks around it ignored. Nothing for any other text.
std::optional<std::int64_t> read_grade_scale(std::string_view text);

struct GradeEntry {
    std::optional<Grade> grade;
    std::string error;  // French, when there is no grade
};

// The grade the administrator's window adds: `day` is today's day text, the
// subject is kept exactly as typed. A scale must be above zero: a grade is
// brought to a mark out of 20 by dividing by it. The coefficient is read as
// the pupil's add window reads it.
GradeEntry build_admin_grade(const std::string& day, std::string_view value_text, std::string_view scale_text,
                             std::string_view coef_text, const std::string& subject);

}  // namespace plumora
