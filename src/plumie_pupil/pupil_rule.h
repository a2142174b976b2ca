// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

#include "bot/cascade.h"
#include "plumie_pupil/pupil_records.h"
#include "workspace/rules/agenda.h"

namespace plumora::plumie {

// Plumie's rule for questions about the signed-in pupil's own agenda and
// grades (plumie_pupil/pupil_question.h), answered on `today` with the
// agenda's and the gradebook's own rules. `pupil` must outlive the rule.
bot::PupilRule pupil_rule(const Pupil& pupil, const agenda::Date& today);

inline constexpr std::string_view signed_out_answer =
    "Plumie: Je ne connais votre agenda et vos notes que dans Plumora, quand vous êtes connecté(e).";

// For a program nobody is signed in to: those same questions get
// `signed_out_answer`, their subjects being a new pupil's.
bot::PupilRule signed_out_rule();

}  // namespace plumora::plumie
