// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

#include "context/screen_traits.h"
#include "store/grade.h"
#include "workspace/objective_window.h"
#include "workspace/progress_window.h"
#include "workspace/rules/put_back.h"

class ScreenContext;

// The gradebook, over `notes_data`: grades by subject with their averages,
// added in a window of their own, deleted from their row, and exported.
class GradebookScreen : public QObject {
public:
    static const ScreenTraits traits;
    static const TextRows texts;
    static const SidebarEntry sidebar_entry;

    explicit GradebookScreen(ScreenContext& context)
        : context_(context), progress_(context), objective_(context) {}

    void show_gradebook();
    void add_grade_window();
    void delete_grade(const plumora::Grade& grade);
    void calc_overall_average();

private:
    // False, with a box shown, when the grade could not be put back.
    [[nodiscard]] bool put_back_grade(const plumora::Removal<plumora::Grade>& removal);
    // The grades in list order as a CSV file where the pupil chooses.
    void export_grades();

    ScreenContext& context_;
    ProgressWindow progress_;
    ObjectiveWindow objective_;
};
