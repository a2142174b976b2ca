// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/agenda_screen.h"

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
#include "store/record_change.h"
#include "store/timestamp.h"
#include "ui/accessible_windows.h"
#include "ui/clock.h"
#include "ui/elided_text.h"
#include "ui/focus_rules.h"
#include "ui/look.h"
#include "ui/platform.h"
#include "ui/spoken.h"
#include "ui/windowed_column.h"
#include "workspace/rules/agenda.h"
#include "workspace/rules/calendar_export.h"
#include "workspace/rules/spoken_rows.h"
#include "workspace/rules/task_done.h"
#include "workspace/timetable_hints.h"
#include "workspace/tool_screen.h"

using namespace plumora;

namespace {

// The delete buttons wear the red of a task due today.
const QString delete_red =
    QString::fromUtf8(agenda::due_today_color.data(), static_cast<qsizetype>(agenda::due_today_color.size()));

// The kind goes into WindowedColumn::Slot, where rows of one kind share the height measured on the
// first one built. A change that makes some task rows taller than others would need a kind of its
// own.
enum RowKind { Heading, Empty, TaskRow };

// Drops the time of day, so that urgency is judged by calendar day: 23:59 and 00:01 on the same
// date give the same result.
agenda::Date date_of(const DateTime& t) { return {t.year, t.month, t.day}; }

constexpr TextRow text_rows[] = {
    {"agenda", "📅 Agenda", "📅 Agenda", "📅 Agenda", "📅 Agenda"},
};

}  // namespace

const ScreenTraits AgendaScreen::traits{.name = "agenda",
                                        .heading = "Agenda",
                                        .window = {.size = QSize(900, 700)},
                                        .section = "Agenda",
                                        .pupil = true,
                                        .sidebar = true};
const TextRows AgendaScreen::texts = text_rows;
const SidebarEntry AgendaScreen::sidebar_entry{"agenda", "dashboard.agenda", "#8B0000", "#660000"};

// An absent result stands for a vanished account as well as a file that could not be used. Callers
// treat both alike: they stop there and leave the screen as it is.
std::optional<std::vector<Task>> AgendaScreen::change_agenda(const FileChange& change, QWidget* box_parent) {
    if (context_.sign_out_if_account_gone(box_parent)) return std::nullopt;
    return write_agenda(change, box_parent);
}

// Runs `change` on the agenda file without looking at the account first; show_agenda calls it
// directly, the edits go through change_agenda. A pupil must be signed in, since the file's path
// is made from current_user(), which is dereferenced here.
std::optional<std::vector<Task>> AgendaScreen::write_agenda(const FileChange& change, QWidget* box_parent) {
    DataFiles& files = context_.files();
    const SharedFile target = files.folder.agenda(context_.current_user()->toStdString());
    ChangeResult result = files.run(target, change, box_parent);
    // Tested before ok(), so the pupil hears that the file was set aside even when the change
    // itself then fails.
    if (result.moved_aside)
        context_.platform().error(
            box_parent ? box_parent : &context_.window(), "Erreur",
            QString("Le fichier « %1 » du dossier « %2 » était endommagé et n'a pas pu "
                    "être lu.\n\nIl a été mis de côté dans ce dossier sous le nom "
                    "« %1.damaged » (suivi d'un numéro si une copie plus ancienne s'y "
                    "trouve déjà), afin qu'aucune tâche ne soit perdue. L'agenda repart "
                    "d'une liste vide.")
                .arg(QString::fromUtf8(DataFolder::agenda_name),
                     QString::fromStdString(target.file.parent_path().string())));
    if (!result.ok()) return std::nullopt;
    // An ok result has to hold a JSON array, because as_array() is dereferenced without a further
    // test.
    return record::read_list<Task>(*result.value.as_array());
}

// Builds the whole screen from the file. Adding, deleting, ticking and undoing all end by calling
// it instead of patching single rows, so positions, object names and the callbacks of the buttons
// come from one reading of the list.
void AgendaScreen::show_agenda() {
    // Read before the screen is left: when the file cannot be used, the box
    // has said why and the pupil stays where they were.
    const auto tasks = std::make_shared<std::vector<Task>>();
    // The reading runs inside start_screen, and its result tells whether the file could be used.
    // The list is behind a shared pointer because the row builder and the export button still need
    // it after this method has returned.
    const std::optional<ScreenStart> start = context_.start_screen(traits, [&] {
        std::optional<std::vector<Task>> read = write_agenda(keep_as_read, nullptr);
        if (read) *tasks = std::move(*read);
        return read.has_value();
    });
    if (!start) return;

    const auto [sidebar, side, row] = start->sidebar;
    side->setContentsMargins(0, 0, 0, 0);
    side->setSpacing(0);
    auto* back = tool_screen::sidebar_button(side, "← Retour", {}, {}, "agenda.back", 20);
    connect(back, &QPushButton::clicked, this, [this] { context_.go(Destination::Dashboard); });
    auto* add = tool_screen::sidebar_button(side, "+ Ajouter", "#006400", "#004d00", "agenda.add", 5);
    connect(add, &QPushButton::clicked, this, &AgendaScreen::agenda_add);
    auto* save = tool_screen::sidebar_button(side, "Exporter (.ics)", look::blue, look::blue_hover,
                                             "agenda.export", 5);
    // Holds the same shared list that is sorted just below, so a click exports the tasks in the
    // order shown, as they were read when the screen was built.
    connect(save, &QPushButton::clicked, this, [this, tasks] { export_agenda(*tasks); });
    side->addStretch();

    // Has to come before any row is built: make_row finds a task by its position, and it runs
    // again whenever a row returns to view. Reordering the list later would put other tasks in the
    // rows still to be built.
    agenda::sort_by_due_date(*tasks);
    // Taken once per build, so that rows built later while scrolling are judged against the same
    // day as the first ones.
    const agenda::Date today = date_of(to_datetime(context_.platform().now()));

    // One slot per row, in the order make_row expects: the heading at 0, then either the single
    // empty notice or one slot per task. Three tasks give four slots, an empty agenda gives two.
    // The two loops of reasoning must agree, or an index would reach past the list.
    std::vector<WindowedColumn::Slot> places{{Heading, 20, 20}};
    if (tasks->empty()) places.push_back({Empty, 30, 30});
    for (std::size_t i = 0; i < tasks->size(); ++i) places.push_back({TaskRow, 3, 3});

    // The column calls this as rows come near the view, possibly several times for one index, so
    // it must depend on nothing but the index and the captured list. The empty case is settled
    // before the list is indexed, since row 1 of an empty agenda has no task.
    const auto make_row = [this, tasks, today](std::size_t index, QWidget* parent) -> QWidget* {
        if (index == 0) return tool_screen::heading(parent, "📅 Agenda");
        if (tasks->empty()) {
            auto* none = look::label(parent, "Aucune tâche dans l'agenda.",
                                     look::font(look::Face::Regular, 16), "gray");
            QFont italic = none->font();
            italic.setItalic(true);
            none->setFont(italic);
            none->setObjectName("agenda.empty");
            return none;
        }
        // The heading takes row 0, so row 3 shows task 2. That task is named agenda.task.2 but is
        // spoken as number 3, because the spoken position counts from 1.
        const std::size_t at = index - 1;
        const Task& task = (*tasks)[at];
        const bool done = task.done;
        const agenda::Urgency urgency = agenda::row_urgency(task, today);
        auto* frame = look::frame(parent, QString::fromStdString(urgency.color));
        frame->setObjectName(QString("agenda.task.%1").arg(at));
        look::make_readable_row(
            frame, QString::fromStdString(spoken::task_row(task, urgency, done, at + 1, tasks->size())));
        auto* line = new QHBoxLayout(frame);
        line->setContentsMargins(10, 8, 0, 8);
        line->setSpacing(10);
        // A long task is cut before the status, which stays in sight.
        auto* text = new look::ElidedLabel(
            QString::fromStdString("  " + task.date + "  |  " + task.subject + "  |  " + task.task),
            Qt::ElideRight, frame);
        QFont text_font = look::font(look::Face::Regular, 13);
        text_font.setStrikeOut(done);
        text->setFont(text_font);
        if (done) text->setStyleSheet(QString("color: %1;").arg(agenda::done_text_color));
        text->setObjectName(QString("agenda.task.%1.text").arg(at));
        // The stretch of 1 gives the text all the spare width; the status and the two buttons have
        // none and keep their own.
        line->addWidget(text, 1);
        auto* status = look::label(frame, QString::fromStdString(urgency.status),
                                   look::font(look::Face::Regular, 11, true), "#ffcc00");
        status->setObjectName(QString("agenda.task.%1.status").arg(at));
        line->addWidget(status);
        auto* tick = look::button(frame, "✓", look::theme_button, look::theme_button_hover);
        // The name says what a click will do, not how the task stands: a finished task offers
        // "Marquer comme à faire".
        look::name(tick, QString("agenda.task.%1.done").arg(at),
                   (done ? "Marquer comme à faire « " : "Marquer comme faite « ") +
                       QString::fromStdString(task.task) + " »");
        tick->setFixedWidth(35);
        // The width stays at 35 while the height may grow, so the button fills the row from top to
        // bottom.
        tick->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        line->addWidget(tick);
        // Captures a copy of the task rather than its position, because the file may have changed
        // since the row was drawn and the task is looked up there by equality. The wanted state is
        // fixed from the row too: clicking a row shown as undone asks for done, it does not flip
        // whatever the file holds by then.
        connect(tick, &QPushButton::clicked, this, [this, task, done] { agenda_mark_done(task, !done); });
        auto* remove = look::button(frame, "✕", delete_red, "#660000");
        // On a row of its own red, a light edge shows where the button is.
        if (urgency.color == agenda::due_today_color)
            remove->setStyleSheet(remove->styleSheet() + " QPushButton { border: 1px solid #e08080; }");
        look::name(remove, QString("agenda.task.%1.delete").arg(at),
                   "Supprimer la tâche « " + QString::fromStdString(task.task) + " »");
        // When a rebuilt column would give the keyboard back to this button, the mark makes
        // WindowedColumn::reopen_at choose the row's first unmarked control, so that a repeated
        // key press does not delete the next task.
        look::mark_destructive(remove);
        remove->setFixedWidth(35);
        remove->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        line->addWidget(remove);
        connect(remove, &QPushButton::clicked, this, [this, task] { agenda_delete(task); });
        return frame;
    };
    auto* list = new WindowedColumn(start->container, std::move(places), make_row, 20);
    // agenda_add finds the column again by this name; the two must change together.
    look::name(list, "agenda.list", "Tâches de l'agenda");
    context_.show_content(row, list, *start, traits);
    context_.focus_start(add);
}

// Opens the form and returns at once; the work is done later by the save button. `form` goes away
// on return while the window stays, so the callbacks capture the window and its fields, never
// `form`. They are connected with the window as context, which ends them along with it.
void AgendaScreen::agenda_add() {
    const tool_screen::AddWindow form(&context_.window(), "agenda.add_window", "Ajouter une tâche",
                                      QSize(320, 350), context_.platform().available_area(context_.window()));
    QDialog* window = form.window();
    QVBoxLayout* column = form.column();
    column->setContentsMargins(0, 0, 0, 10);
    column->setAlignment(Qt::AlignHCenter);

    column->addSpacing(15);
    form.add_centred(look::label(window, "📅 Nouvelle tâche", look::font(look::Face::Regular, 16, true)));
    column->addSpacing(15);
    form.add_label("Date (JJ/MM/AAAA):");
    auto* date_row = new QWidget(window);
    auto* date_line = new QHBoxLayout(date_row);
    date_line->setContentsMargins(0, 0, 0, 0);
    auto* date = look::entry(date_row);
    date->setText(QString::fromStdString(day_text(to_datetime(context_.platform().now()))));
    look::name(date, "agenda.add.date", "Date (JJ/MM/AAAA)");
    date_line->addWidget(date, 1);
    auto* next_lesson = look::button(date_row, "Pour le prochain cours");
    look::name(next_lesson, "agenda.add.next_lesson", "Pour le prochain cours");
    date_line->addWidget(next_lesson);
    form.add_centred(date_row);
    date_row->setFixedWidth(290);
    QComboBox* subject =
        form.add_subject_menu(context_.subjects_data(), "agenda.add.subject", "agenda.add.left_out");
    // The subject is read at the click, so the choice made in the menu by then is the one used.
    connect(next_lesson, &QPushButton::clicked, window, [this, window, date, subject] {
        fill_with_next_lesson(context_, window, date, subject->currentText());
    });
    form.add_label("Tâche / Devoir:");
    auto* task = look::entry(window);
    form.add_field(task, "agenda.add.task", "Tâche / Devoir");
    column->addSpacing(15);
    auto* save = look::button(window, "Ajouter", "#006400", "#004d00");
    save->setMinimumHeight(28);
    form.add_field(save, "agenda.add.save", "Ajouter");
    column->addSpacing(15);
    column->addStretch();

    connect(save, &QPushButton::clicked, window, [this, window, date, subject, task] {
        // Trimmed first, so that a description of spaces alone counts as empty. The return leaves
        // the form open with its contents.
        const QString description = task->text().trimmed();
        if (description.isEmpty()) {
            context_.platform().error(window, "Erreur", "Veuillez décrire la tâche.");
            return;
        }
        // Only the description is checked. The date is stored as typed, even when it does not read
        // as one, and export_agenda later counts such a task as undated.
        const Task added{date->text().toStdString(),
                         subject->currentText().toStdString(),
                         description.toStdString(),
                         false,
                         {}};
        // The list handed to the change is the one the file holds now, not the one on screen, so
        // tasks written since the last build are kept. Its captures are references to locals,
        // which outlive the call.
        const auto saved = change_agenda(change_records<Task>([&](std::vector<Task>& list) {
                                             // The file keeps the order the agenda shows, new tasks after it.
                                             agenda::sort_by_due_date(list);
                                             // Appended after the sort, so the new task is last in
                                             // the file even when it is due first. show_agenda
                                             // sorts its own copy, which is why the row's place
                                             // has to be worked out again below.
                                             list.push_back(added);
                                             return ChangeVerdict::write();
                                         }),
                                         window);
        if (!saved) return;  // the box has said why; what was typed stays
        window->close();
        show_agenda();
        look::announce(&context_.window(), QString::fromStdString(spoken::task_added(added)));
        // The keyboard goes to the new task's row, which comes after the screen's title.
        auto* list = context_.main_container()->findChild<WindowedColumn*>("agenda.list");
        // shown_place counts tasks, the column counts rows, and the heading is row 0: a task at
        // place 2 is row 3. The lookup must follow show_agenda(), which has just built a new
        // column. With no place or no column, the keyboard stays where show_agenda() put it, on
        // the add button.
        if (const std::optional<std::size_t> place = agenda::shown_place(*saved, added); place && list)
            look::read_after_row(
                list->focus_row(1 + *place),
                QString::fromUtf8(spoken::task_added_note.data(), spoken::task_added_note.size()));
    });
    date->setFocus();
    window->open();
}

// Three outcomes: the file could not be used, and nothing happens; the task was already gone, and
// the screen is rebuilt without an undo; or it was removed, and the undo is offered. `removal`
// tells the last two apart.
void AgendaScreen::agenda_delete(const Task& task) {
    std::optional<Removal<Task>> removal;
    const bool changed = change_agenda(change_records<Task>([&](std::vector<Task>& list) {
                             // Looked for before sorting, so that a task no longer there leaves
                             // the file unwritten.
                             if (std::find(list.begin(), list.end(), task) == list.end())
                                 return ChangeVerdict::keep();
                             // Sorting moves the tasks, so the position is searched for again
                             // afterwards. It is then a place in the shown order, and of several
                             // equal tasks only the first goes.
                             agenda::sort_by_due_date(list);
                             removal =
                                 remove_at(list, std::find(list.begin(), list.end(), task) - list.begin());
                             return ChangeVerdict::write();
                         })).has_value();
    if (!changed) return;
    // The callback keeps its own copy of the removal, as the local one is gone by the time the
    // pupil asks for the undo.
    if (removal)
        context_.offer_undo(traits,
                            "Tâche supprimée : « " + QString::fromStdString(removal->item.task) + " ».",
                            [this, removal = *removal] { return agenda_put_back(removal); });
    show_agenda();
    if (removal)
        look::announce(&context_.window(),
                       QString::fromUtf8(spoken::task_removed.data(), spoken::task_removed.size()));
}

// `done` is the state to reach. The screen is rebuilt even when the file was left alone, so a row
// whose task has vanished meanwhile disappears too.
void AgendaScreen::agenda_mark_done(const Task& task, bool done) {
    const bool read =
        change_agenda(change_records<Task>([&](std::vector<Task>& list) {
            return agenda::set_done(list, task, done) ? ChangeVerdict::write() : ChangeVerdict::keep();
        })).has_value();
    if (read) show_agenda();
}

// Runs from the undo bar, after other changes may have been made, so it works on the list the file
// holds by then and goes through the account check again.
bool AgendaScreen::agenda_put_back(const Removal<Task>& removal) {
    const bool back =
        change_agenda(change_records<Task>([&](std::vector<Task>& list) {
            // Where the list changed meanwhile, the task goes back as an added one does.
            put_back<Task>(list, removal, [](std::vector<Task>& tasks) { agenda::sort_by_due_date(tasks); });
            return ChangeVerdict::write();
        })).has_value();
    if (!back) return false;  // the box has said why; the bar stays for another try
    show_agenda();
    return true;
}

void AgendaScreen::export_agenda(const std::vector<Task>& tasks) {
    Platform& platform = context_.platform();
    // The moment is converted to UTC for the calendar, whereas show_agenda uses platform.now() as
    // it stands to find today.
    const agenda::Calendar calendar = agenda::calendar_of(tasks, context_.current_user()->toStdString(),
                                                          to_datetime(platform.now().toUTC()));
    // Covers an empty agenda and one without a readable date: two undated tasks give no events, so
    // this box appears and no file is asked for.
    if (calendar.events == 0) {
        platform.information(&context_.window(), "Vide", "Aucune tâche datée à exporter.");
        return;
    }
    // A task whose date does not read has no day to go on: the pupil is told it is missing.
    const QString left_out =
        calendar.undated == 0 ? QString()
        : calendar.undated == 1
            ? QString("1 tâche sans date lisible n'a pas été exportée.")
            : QString("%1 tâches sans date lisible n'ont pas été exportées.").arg(calendar.undated);
    tool_screen::save_export(platform, &context_.window(), context_.files().folder.root(),
                             "Exporter l'agenda", "agenda.ics", "iCalendar (*.ics)", calendar.text, left_out);
}
