// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plumie_pupil/period.h"
#include "workspace/rules/agenda.h"

namespace plumora::plumie {

// A subject the pupil has: its stored name (what tiles, tasks and grades
// hold) and the name the screens show for it.
struct KnownSubject {
    std::string stored;
    std::string shown;
};

// Whether a folded question (plumie_pupil/folded_text.h) speaks of the pupil's
// own work: a first-person word («j'ai», «je», «mes», «ma», «mon», «ai-je»,
// «me») with a word of homework or grades (devoir, à faire, à rendre,
// agenda, contrôle, interro, évaluation, exposé, note, moyenne), or «j'ai» /
// «ai-je» with a period or one of `subjects` («j'ai quoi pour demain»,
// «combien j'ai en anglais»). Words count whole.
bool speaks_of_own_work(std::string_view folded, const std::vector<KnownSubject>& subjects);

// The subjects a folded question names, by their shown or stored name, case
// and accents ignored, as whole words; their stored names, in the order of
// `subjects`.
std::vector<std::string> subjects_named(std::string_view folded, const std::vector<KnownSubject>& subjects);

// " en Maths", " en Maths et en Anglais": the subjects as the answers name
// them (empty for none).
std::string in_subjects(const std::function<std::string(const std::string& stored)>& shown_name,
                        const std::vector<std::string>& subjects);

struct PupilQuestion {
    enum class Ask {
        Tasks,           // what is to be done, in a period or from today on
        OverallAverage,  // «ma moyenne»
        GradesOverview,  // «mes notes»: the overall average and each subject's
        SubjectGrades,   // «ma moyenne en maths», «mes notes de physique»
        Target,          // «quelle note il me faut pour avoir 14»
        Best,
        Worst,
        Latest,
    };
    Ask ask = Ask::Tasks;
    PeriodReading period;               // Tasks
    std::vector<std::string> subjects;  // stored names; empty: every subject
    double target = 0;                  // Target, out of 20
    bool several = false;               // Best, Worst, Latest: «mes meilleures notes»
};

// What a question that speaks of the pupil's own work asks.
PupilQuestion read_question(std::string_view folded, const std::vector<KnownSubject>& subjects,
                            const agenda::Date& today);

}  // namespace plumora::plumie
