// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/rules/subject_names.h"

namespace plumora {

// Looks for an exact match in the table and takes its first column, the French one.
std::string french_subject_name(std::string_view stored) {
    for (const SubjectName& name : subject_names)
        if (name.stored == stored) return std::string(name.shown[0]);
    return std::string(stored);
}

}  // namespace plumora
