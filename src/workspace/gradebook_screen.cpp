// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/gradebook_screen.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "context/data_files.h"
#include "context/screen_context.h"
#include "store/grade_value.h"
#include "store/record_change.h"
#include "store/timestamp.h"
#include "store/workspace_files.h"
#include "ui/accessible_windows.h"
#include "ui/centred_dialog.h"
#include "ui/clock.h"
#include "ui/focus_rules.h"
#include "ui/look.h"
#include "ui/platform.h"
#include "ui/spoken.h"
#include "ui/window_list.h"
#include "ui/windowed_column.h"
#include "workspace/rules/grades.h"
#include "workspace/rules/grades_export.h"
#include "workspace/rules/spoken_rows.h"
#include "workspace/tool_screen.h"

using namespace plumora;

namespace {

// Shows a pupil's grades as one column grouped by subject and handles adding, deleting, averaging
// and exporting them. Each redraw copies the stored list, groups it, flattens the groups into Line
// entries and gives the column a function that builds the widget for one place. Changes go the
// other way: a handler passes an edit to change_user_notes, then calls show_gradebook to rebuild
// everything from the stored list. Two numberings meet here: a grade's index in the list, used in
// row names, and its place in the column, which line_of_grade finds from the index.
enum RowKind { Heading, GroupHeading, GradeRow };

// What the column shows at one place: the title, a group's heading or one grade.
struct Line {
    RowKind kind;
    std::size_t index;      // of the group, or of the grade in the list
    std::size_t shown = 0;  // a grade's place on the screen, from 1
};

// The title, then each subject group's heading followed by its grades.
std::vector<Line> column_lines(const std::vector<grades::SubjectGroup>& groups) {
    // The title belongs to no group, so its index of 0 is only a filler. With groups holding
    // grades {0, 2} and {1}, the lines are the title, group 0, grade 0, grade 2, group 1, grade 1.
    std::vector<Line> lines{{Heading, 0}};
    std::size_t shown = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        lines.push_back({GroupHeading, g});
        // The count runs on across groups and is raised before it is stored, so in that example
        // grade 1 gets shown = 3 although its index is 1.
        for (const std::size_t member : groups[g].members) lines.push_back({GradeRow, member, ++shown});
    }
    return lines;
}

// Where grade `index` of `grades` stands in the column (past its end when none).
std::size_t line_of_grade(const std::vector<Grade>& grades, std::size_t index) {
    // The lines are rebuilt with the same two calls show_gradebook makes, so the result fits the
    // column on screen only while both work from the same grades. With groups {0, 2} and {1},
    // grade 1 is at place 5.
    const std::vector<Line> lines = column_lines(grades::subject_groups(grades));
    // The kind is compared as well as the index because a group heading can carry the same number
    // as a grade.
    return static_cast<std::size_t>(
        std::find_if(lines.begin(), lines.end(),
                     [&](const Line& line) { return line.kind == GradeRow && line.index == index; }) -
        lines.begin());
}

WindowedColumn::Slot slot_of(RowKind kind) {
    // GradeRow leaves the switch for the return below it, so every path returns a slot while each
    // kind still has a case of its own.
    switch (kind) {
    case Heading: return {Heading, 20, 20};
    case GroupHeading: return {GroupHeading, 15, 5};
    case GradeRow: break;
    }
    return {GradeRow, 2, 2};
}

// Gives a dash when there is no average, so that an empty result is not read as 0. Group headings
// ask for one decimal, the overall average for two.
QString average_text(const std::optional<double>& average, int digits) {
    return average ? QString::fromStdString(grades::fixed_decimals(*average, digits)) : QString("—");
}

constexpr TextRow text_rows[] = {
    {"notes", "📝 Carnet de Notes", "📝 Gradebook", "📝 Cuaderno de notas", "📝 Notenheft"},
};

}  // namespace

// The same traits go to start_screen, show_content and offer_undo, which ties the sidebar, the
// content and the undo offer to one screen.
const ScreenTraits GradebookScreen::traits{.name = "gradebook",
                                           .heading = "Carnet de Notes",
                                           .section = "Carnet de Notes",
                                           .pupil = true,
                                           .sidebar = true};
const TextRows GradebookScreen::texts = text_rows;
const SidebarEntry GradebookScreen::sidebar_entry{"notes", "dashboard.gradebook", "#B8860B", "#997008"};

// Builds the whole screen afresh: first the sidebar buttons, then the column over a private copy
// of the grades. Adding, deleting and putting back all end here, so it must not rely on anything
// left from an earlier call.
void GradebookScreen::show_gradebook() {
    const std::optional<ScreenStart> start = context_.start_screen(traits);
    // Without a start there is no container or sidebar to fill, so nothing is built.
    if (!start) return;

    const auto [sidebar, side, row] = start->sidebar;
    side->setContentsMargins(0, 0, 0, 0);
    side->setSpacing(0);
    auto* back = tool_screen::sidebar_button(side, "←", {}, {}, "gradebook.back", 20);
    back->setAccessibleName("Retour au menu");  // a screen reader cannot say "←"
    connect(back, &QPushButton::clicked, this, [this] { context_.go(Destination::Dashboard); });
    // No hover colour of their own: the theme's, as on the dashboard's tiles.
    auto* add = tool_screen::sidebar_button(side, "+ Ajouter une note", look::green, look::theme_button_hover,
                                            "gradebook.add", 0);
    connect(add, &QPushButton::clicked, this, &GradebookScreen::add_grade_window);
    auto* average = tool_screen::sidebar_button(side, "Calculer ma moyenne", look::blue,
                                                look::theme_button_hover, "gradebook.average", 0);
    connect(average, &QPushButton::clicked, this, &GradebookScreen::calc_overall_average);
    auto* save = tool_screen::sidebar_button(side, "Exporter (.csv)", {}, {}, "gradebook.export", 0);
    connect(save, &QPushButton::clicked, this, &GradebookScreen::export_grades);
    auto* progress = tool_screen::sidebar_button(side, "📈 Évolution", {}, {}, "gradebook.progress", 0);
    connect(progress, &QPushButton::clicked, this, [this] { progress_.show_progress_chart(); });
    auto* objective = tool_screen::sidebar_button(side, "🎯 Objectif", {}, {}, "gradebook.objective", 0);
    connect(objective, &QPushButton::clicked, this, [this] { objective_.show_objective_window(); });
    side->addStretch();

    // The screen shows the list as it is now, whatever changes it later.
    const auto grades = std::make_shared<const std::vector<Grade>>(context_.notes_data());
    // The groups hold indices into the copy above, not grades, so the two must always be used
    // together. Shared pointers let the row builder own both without copying the lists again.
    const auto groups =
        std::make_shared<const std::vector<grades::SubjectGroup>>(grades::subject_groups(*grades));
    const auto lines = std::make_shared<const std::vector<Line>>(column_lines(*groups));
    std::vector<WindowedColumn::Slot> places;
    // One slot is made per line in the same order, so the place given to make_row is also an index
    // into lines.
    for (const Line& line : *lines) places.push_back(slot_of(line.kind));

    // Builds the widget for one place. Everything is captured by value, so the function can still
    // be called after show_gradebook has returned.
    const auto make_row = [this, grades, groups, lines](std::size_t at, QWidget* parent) -> QWidget* {
        const Line line = (*lines)[at];
        if (line.kind == Heading) return tool_screen::heading(parent, "Carnet de Notes");
        if (line.kind == GroupHeading) {
            const grades::SubjectGroup& group = (*groups)[line.index];
            // The average is worked out from the group's own members each time its heading is
            // built, from the same copy as the rows below it.
            grades::Average average;
            for (const std::size_t member : group.members) average.add((*grades)[member]);
            auto* heading = look::label(parent,
                                        context_.subject_display_name(QString::fromStdString(group.subject)) +
                                            "  (Moy: " + average_text(average.value(), 1) + "/20)",
                                        look::font(look::Face::Regular, 24, true), look::blue);
            heading->setObjectName(QString("gradebook.group.%1").arg(line.index));
            heading->setFocusPolicy(Qt::TabFocus);  // the averages are read on the way
            return heading;
        }
        const Grade& grade = (*grades)[line.index];
        auto* frame = look::frame(parent, look::grey_222);
        // The name carries the index in the list, not the place shown. delete_grade looks up the
        // row to focus by this name, so the two formats must stay alike.
        frame->setObjectName(QString("gradebook.grade.%1").arg(line.index));
        // The spoken text gets the running number and the total: the third row shown out of three
        // passes 3 and 3, whatever its index in the list.
        look::make_readable_row(
            frame,
            QString::fromStdString(spoken::grade_row(
                grade, context_.subject_display_name(QString::fromStdString(grade.subject)).toStdString(),
                line.shown, grades->size())));
        auto* layout = new QHBoxLayout(frame);
        layout->setContentsMargins(10, 0, 5, 0);
        auto* text = look::label(frame, QString::fromStdString(grades::row_text(grade)),
                                 look::font(look::Face::Regular, 13));
        text->setObjectName(QString("gradebook.grade.%1.text").arg(line.index));
        // The text takes all the spare width, which leaves the fixed-width delete button at the
        // end of the row.
        layout->addWidget(text, 1);
        auto* remove = look::button(frame, "X", look::red);
        look::name(remove, QString("gradebook.grade.%1.delete").arg(line.index),
                   "Supprimer la note " + text->text());
        look::mark_destructive(remove);
        remove->setFixedWidth(40);
        layout->addWidget(remove);
        // The handler holds a copy of the grade rather than its index, since indices shift when
        // the list changes. delete_grade searches for the grade again.
        connect(remove, &QPushButton::clicked, this, [this, grade] { delete_grade(grade); });
        return frame;
    };
    // The slots are moved into the column, so places must not be read after this line.
    auto* list = new WindowedColumn(start->container, std::move(places), make_row, 20);
    look::name(list, "gradebook.list", "Notes par matière");
    context_.show_content(row, list, *start, traits);
    context_.focus_start(add);
}

// Opens the form for a new grade. The entries are checked only when the save button is clicked,
// and the window closes only after the grade has been stored.
void GradebookScreen::add_grade_window() {
    const tool_screen::AddWindow form(&context_.window(), "gradebook.add_window", "Ajouter une note",
                                      QSize(350, 450), context_.platform().available_area(context_.window()));
    QDialog* window = form.window();
    QVBoxLayout* column = form.column();

    column->addSpacing(20);
    form.add_label("Date (JJ/MM/AAAA):");
    auto* date = look::entry(window);
    // The date starts as today, taken from the platform's clock rather than read directly from the
    // system.
    date->setText(QString::fromStdString(day_text(to_datetime(context_.platform().now()))));
    form.add_field(date, "gradebook.add.date", "Date (JJ/MM/AAAA)");
    form.add_label("Note:");
    auto* value = look::entry(window);
    form.add_field(value, "gradebook.add.value", "Note");
    form.add_label("Sur:");
    auto* scale = new QComboBox(window);
    scale->addItems({"10", "20", "30", "50", "100"});
    // A menu that is not editable ignores a text it does not hold, so the default has to be one of
    // the items above.
    scale->setCurrentText("20");
    form.add_field(scale, "gradebook.add.scale", "Sur");
    form.add_label("Coef.");
    auto* coef = look::entry(window);
    coef->setText("1");
    form.add_field(coef, "gradebook.add.coef", "Coefficient");
    // The subjects of the moment the window opened, whatever the tiles become.
    QComboBox* subject =
        form.add_subject_menu(context_.subjects_data(), "gradebook.add.subject", "gradebook.add.left_out");
    column->addSpacing(30);
    auto* save = look::button(window, "Enregistrer", look::green);
    save->setMinimumHeight(28);
    form.add_field(save, "gradebook.add.save", "Enregistrer");
    column->addSpacing(30);
    column->addStretch();

    // The window is the connection's context, so the handler goes away with it and cannot run on
    // fields that no longer exist. The checks come first and each returns early, so a refused
    // entry leaves the form as typed.
    connect(save, &QPushButton::clicked, window, [this, window, date, value, scale, coef, subject] {
        const std::optional<double> number = read_grade_value(value->text().toStdString());
        if (!number) {
            // Over the add window: it stays on top, and a box under it could not be reached.
            context_.platform().error(window, "Erreur", "Veuillez entrer une note valide.");
            return;
        }
        const std::optional<double> weight = read_grade_coefficient(coef->text().toStdString());
        if (!weight) {
            context_.platform().error(window, "Erreur", coefficient_refusal);
            return;
        }
        // The menu offers only whole numbers, so toInt always has digits to read. The subject is
        // stored as the menu's text, and its display name is worked out only for the announcement.
        const Grade added{date->text().toStdString(),           *number, scale->currentText().toInt(),
                          subject->currentText().toStdString(), {},      *weight};
        // The edit appends to the list it is handed, not to the copy the screen was drawn from.
        // The window is passed along so that a failure box belongs to it.
        const bool saved = context_.change_user_notes(change_records<Grade>([&](std::vector<Grade>& list) {
                                                          list.push_back(added);
                                                          return ChangeVerdict::write();
                                                      }),
                                                      window);
        if (!saved) return;  // the box has said why; what was typed stays
        window->close();
        // Whatever screen is shown now is left as its own way back would leave it.
        show_gradebook();
        look::announce(&context_.window(),
                       QString::fromStdString(spoken::grade_added(
                           added, context_.subject_display_name(subject->currentText()).toStdString())));
        // The grade just added is the list's last.
        const std::vector<Grade>& notes_data = context_.notes_data();
        // show_gradebook has just made a new column, so it is looked up by name instead of being
        // kept from before. The grade's index must go through line_of_grade because headings and
        // grouping move it: index 3 in groups {0, 2, 3} and {1} is at place 4.
        if (auto* list = context_.main_container()->findChild<WindowedColumn*>("gradebook.list"))
            look::read_after_row(
                list->focus_row(line_of_grade(notes_data, notes_data.size() - 1)),
                QString::fromUtf8(spoken::grade_added_note.data(), spoken::grade_added_note.size()));
    });

    look::keep_with(context_.windows_of(WindowOwner::Pupil), window);
    look::show_over_parent(window);
    // Focus is set after the window is shown, so that showing it does not decide where typing
    // starts.
    date->setFocus();
}

// Removes one grade, offers to undo it and redraws. The reference may point into the clicked
// button's handler, which the redraw can replace, so after show_gradebook only the local removal
// and neighbour are used.
void GradebookScreen::delete_grade(const Grade& grade) {
    // Both are filled inside the edit and stay empty when the grade is no longer in the list.
    std::optional<Removal<Grade>> removal;
    std::optional<std::size_t> neighbour;
    const bool changed = context_.change_user_notes(change_records<Grade>([&](std::vector<Grade>& list) {
        // The search stops at the first grade that same_grade accepts, so of two identical grades
        // one click removes one.
        const auto found = std::find_if(list.begin(), list.end(),
                                        [&](const Grade& stored) { return same_grade(stored, grade); });
        if (found == list.end()) return ChangeVerdict::keep();
        const std::size_t at = found - list.begin();
        // The neighbour is worked out before the removal, while the position still points at the
        // grade being deleted.
        neighbour = grades::shown_next_to(list, at);
        removal = remove_at(list, at);
        return ChangeVerdict::write();
    }));
    if (!changed) return;
    // The undo function keeps its own copy of the removal, because this local is gone when the
    // pupil uses it. If the change succeeds without finding the grade, the screen is redrawn but
    // no undo is offered.
    if (removal)
        context_.offer_undo(traits,
                            "Note supprimée : " + QString::fromStdString(grades::row_text(removal->item)) +
                                " (" + QString::fromStdString(removal->item.subject) + ").",
                            [this, removal = *removal] { return put_back_grade(removal); });
    show_gradebook();
    if (removal)
        look::announce(&context_.window(),
                       QString::fromUtf8(spoken::grade_removed.data(), spoken::grade_removed.size()));
    // Rows are named by their place in the file, which is not where they are
    // shown: the keyboard goes to the row of the grade shown next to the
    // deleted one, which deletes nothing.
    if (!neighbour) return;
    // The row may not be found among the widgets, and then focus stays where show_gradebook put
    // it.
    if (auto* next =
            context_.main_container()->findChild<QWidget*>(QString("gradebook.grade.%1").arg(*neighbour)))
        next->setFocus();
}

// Called from the undo offer. It edits the list as it stands at that moment, so grades added or
// deleted since the removal are kept.
bool GradebookScreen::put_back_grade(const Removal<Grade>& removal) {
    const bool back = context_.change_user_notes(change_records<Grade>([&](std::vector<Grade>& list) {
        put_back(list, removal);
        return ChangeVerdict::write();
    }));
    if (!back) return false;  // the box has said why; the bar stays for another try
    show_gradebook();
    return true;
}

void GradebookScreen::calc_overall_average() {
    grades::Average average;
    // The grades themselves are added, not the averages of the groups, so the result is not an
    // average of averages.
    for (const Grade& grade : context_.notes_data()) average.add(grade);
    Platform& platform = context_.platform();
    // The test is on the average and not on the list, so a list that yields no average also gets
    // this message.
    if (!average.value()) {
        platform.information(&context_.window(), "Moyenne", "Aucune note pour calculer.");
        return;
    }
    platform.information(&context_.window(), "Moyenne Générale",
                         "Votre moyenne générale est de : " + average_text(average.value(), 2) + "/20");
}

void GradebookScreen::export_grades() {
    const std::vector<Grade>& notes_data = context_.notes_data();
    Platform& platform = context_.platform();
    // An empty list is turned away before a file is asked for, so no export without grades is
    // offered.
    if (notes_data.empty()) {
        platform.information(&context_.window(), "Vide", "Aucune note à exporter.");
        return;
    }
    tool_screen::save_export(platform, &context_.window(), context_.files().folder.root(),
                             "Exporter le carnet de notes", "notes.csv", "CSV (*.csv)",
                             grades::grades_csv(notes_data));
}
