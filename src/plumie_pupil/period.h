// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "workspace/rules/agenda.h"

namespace plumora::plumie {

// The days a question about the agenda speaks of, both ends included, as day
// numbers (store/timestamp.h's day_number), and how the answers name them.
struct Period {
    long first = 0, last = 0;
    std::string name;  // "demain", "cette semaine", "lundi", "le 12/01/2025"
};

struct PeriodReading {
    std::optional<Period> period;  // none: the question names no days
    std::string unreal_date;       // a date as written that names no day («31/02»)
};

// The first period the folded question names: a date («12/01», «12/01/2026»;
// without a year, the next such day from today on), «après-demain»,
// «aujourd'hui», «ce soir», «demain», «ce week-end» (or the next one), «la
// semaine prochaine», «cette semaine» (today to Sunday), or a weekday's name
// (the next such day after today: on a Monday, «lundi» is the next one).
// Weeks run from Monday to Sunday.
PeriodReading period_in(std::string_view folded, const agenda::Date& today);

}  // namespace plumora::plumie
