#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "app/data_files.h"
#include "app/plumora.h"
#include "store/record_change.h"
#include "store/timestamp.h"
#include "ui/clock.h"
#include "ui/elided_text.h"
#include "ui/accessible_windows.h"
#include "ui/focus_rules.h"
#include "ui/look.h"
#include "ui/spoken.h"
#include "ui/platform.h"
#include "workspace/rules/agenda.h"
#include "workspace/rules/calendar_export.h"
#include "workspace/rules/spoken_rows.h"
#include "workspace/rules/task_done.h"
#include "workspace/tool_screen.h"
#include "workspace/undo_offer.h"
#include "ui/windowed_column.h"

using namespace plumora;

namespace {

const QString delete_red = "#8B0000";

enum RowKind { Heading, Empty, TaskRow };

agenda::Date date_of(const DateTime& t) { return {t.year, t.month, t.day}; }

}  // namespace

std::optional<std::vector<Task>> Plumora::change_agenda(const FileChange& change, QWidget* box_parent) {
    if (sign_out_if_account_gone(box_parent)) return std::nullopt;
    const SharedFile target = files().folder.agenda(current_user->toStdString());
    ChangeResult result = files().run(target, change, box_parent);
    if (result.moved_aside)
        platform_.error(box_parent ? box_parent : this, "Erreur",
                        QString("Le fichier « %1 » du dossier « %2 » était endommagé et n'a pas pu "
                                "être lu.\n\nIl a été mis de côté dans ce dossier sous le nom "
                                "« %1.damaged » (suivi d'un numéro si une copie plus ancienne s'y "
                                "trouve déjà), afin qu'aucune tâche ne soit perdue. L'agenda repart "
                                "d'une liste vide.")
                            .arg(QString::fromUtf8(DataFolder::agenda_name),
                                 QString::fromStdString(target.file.parent_path().string())));
    if (!result.ok()) return std::nullopt;
    return record::read_list<Task>(*result.value.as_array());
}

void Plumora::show_agenda() {
    // Read before the screen is left: when the file cannot be used, the box
    // has said why and the pupil stays where they were.
    std::optional<std::vector<Task>> read = change_agenda(keep_as_read);
    if (!read) return;
    const auto tasks = std::make_shared<std::vector<Task>>(std::move(*read));

    const std::shared_ptr<UndoOffer> offer = running_undo_offer(Screen::Agenda);
    clear_screen();
    apply_window_settings(Screen::Agenda);
    log_activity("Agenda");

    const auto [sidebar, side, row] = look::sidebar_layout(main_container, 180, look::grey_1a);
    side->setContentsMargins(0, 0, 0, 0);
    side->setSpacing(0);
    auto* back = tool_screen::sidebar_button(side, "← Retour", {}, {}, "agenda.back", 20);
    connect(back, &QPushButton::clicked, this, &Plumora::show_dashboard);
    auto* add = tool_screen::sidebar_button(side, "+ Ajouter", "#006400", "#004d00", "agenda.add", 5);
    connect(add, &QPushButton::clicked, this, &Plumora::agenda_add);
    auto* save = tool_screen::sidebar_button(side, "Exporter (.ics)", look::blue, look::blue_hover,
                                             "agenda.export", 5);
    connect(save, &QPushButton::clicked, this, [this, tasks] { export_agenda(*tasks); });
    side->addStretch();

    agenda::sort_by_due_date(*tasks);
    const agenda::Date today = date_of(to_datetime(platform_.now()));

    std::vector<WindowedColumn::Slot> places{{Heading, 20, 20}};
    if (tasks->empty()) places.push_back({Empty, 30, 30});
    for (std::size_t i = 0; i < tasks->size(); ++i) places.push_back({TaskRow, 3, 3});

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
        const std::size_t at = index - 1;
        const Task& task = (*tasks)[at];
        const bool done = task.done;
        const agenda::Urgency urgency = agenda::row_urgency(task, today);
        auto* frame = look::frame(parent, QString::fromStdString(urgency.color));
        frame->setObjectName(QString("agenda.task.%1").arg(at));
        look::make_readable_row(frame, QString::fromStdString(spoken::task_row(task, urgency, done, at + 1, tasks->size())));
        auto* line = new QHBoxLayout(frame);
        line->setContentsMargins(10, 8, 0, 8);
        line->setSpacing(10);
        // A long task is cut before the status, which stays in sight.
        auto* text = new look::ElidedLabel(QString::fromStdString("  " + task.date + "  |  " + task.subject +
                                                                  "  |  " + task.task),
                                           Qt::ElideRight, frame);
        QFont text_font = look::font(look::Face::Regular, 13);
        text_font.setStrikeOut(done);
        text->setFont(text_font);
        if (done) text->setStyleSheet(QString("color: %1;").arg(agenda::done_text_color));
        text->setObjectName(QString("agenda.task.%1.text").arg(at));
        line->addWidget(text, 1);
        auto* status = look::label(frame, QString::fromStdString(urgency.status),
                                   look::font(look::Face::Regular, 11, true), "#ffcc00");
        status->setObjectName(QString("agenda.task.%1.status").arg(at));
        line->addWidget(status);
        auto* tick = look::button(frame, "✓", look::theme_button, look::theme_button_hover);
        look::name(tick, QString("agenda.task.%1.done").arg(at),
                   (done ? "Marquer comme à faire « " : "Marquer comme faite « ") +
                       QString::fromStdString(task.task) + " »");
        tick->setFixedWidth(35);
        tick->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        line->addWidget(tick);
        connect(tick, &QPushButton::clicked, this, [this, task, done] { agenda_mark_done(task, !done); });
        auto* remove = look::button(frame, "✕", delete_red, "#660000");
        // On a row of its own red, a light edge shows where the button is.
        if (urgency.color == delete_red.toStdString())
            remove->setStyleSheet(remove->styleSheet() +
                                  " QPushButton { border: 1px solid #e08080; }");
        look::name(remove, QString("agenda.task.%1.delete").arg(at),
                   "Supprimer la tâche « " + QString::fromStdString(task.task) + " »");
        look::mark_destructive(remove);
        remove->setFixedWidth(35);
        remove->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        line->addWidget(remove);
        connect(remove, &QPushButton::clicked, this, [this, task] { agenda_delete(task); });
        return frame;
    };
    auto* list = new WindowedColumn(main_container, std::move(places), make_row, 20);
    look::name(list, "agenda.list", "Tâches de l'agenda");
    show_content(row, list, offer, "agenda");
    focus_start(add);
}

void Plumora::agenda_add() {
    const tool_screen::AddWindow form(this, "agenda.add_window", "Ajouter une tâche", QSize(320, 350),
                                      platform_.available_area(*this));
    QDialog* window = form.window();
    QVBoxLayout* column = form.column();
    column->setContentsMargins(0, 0, 0, 10);
    column->setAlignment(Qt::AlignHCenter);

    column->addSpacing(15);
    form.add_centred(look::label(window, "📅 Nouvelle tâche", look::font(look::Face::Regular, 16, true)));
    column->addSpacing(15);
    form.add_label("Date (JJ/MM/AAAA):");
    auto* date = look::entry(window);
    date->setText(QString::fromStdString(day_text(to_datetime(platform_.now()))));
    form.add_field(date, "agenda.add.date", "Date (JJ/MM/AAAA)");
    QComboBox* subject = form.add_subject_menu(subjects_data, "agenda.add.subject", "agenda.add.left_out");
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
        const QString description = task->text().trimmed();
        if (description.isEmpty()) {
            platform_.error(window, "Erreur", "Veuillez décrire la tâche.");
            return;
        }
        const Task added{date->text().toStdString(), subject->currentText().toStdString(),
                         description.toStdString(), false, {}};
        const auto saved = change_agenda(change_records<Task>([&](std::vector<Task>& list) {
            // The file keeps the order the agenda shows, new tasks after it.
            agenda::sort_by_due_date(list);
            list.push_back(added);
            return ChangeVerdict::write();
        }), window);
        if (!saved) return;  // the box has said why; what was typed stays
        window->close();
        show_agenda();
        look::announce(this, QString::fromStdString(spoken::task_added(added)));
        // The keyboard goes to the new task's row, which comes after the screen's title.
        auto* list = main_container->findChild<WindowedColumn*>("agenda.list");
        if (const std::optional<std::size_t> place = agenda::shown_place(*saved, added); place && list)
            look::read_after_row(list->focus_row(1 + *place),
                                 QString::fromUtf8(spoken::task_added_note.data(), spoken::task_added_note.size()));
    });
    date->setFocus();
    window->open();
}

void Plumora::agenda_delete(const Task& task) {
    std::optional<Removal<Task>> removal;
    const bool changed = change_agenda(change_records<Task>([&](std::vector<Task>& list) {
        if (std::find(list.begin(), list.end(), task) == list.end()) return ChangeVerdict::keep();
        agenda::sort_by_due_date(list);
        removal = remove_at(list, std::find(list.begin(), list.end(), task) - list.begin());
        return ChangeVerdict::write();
    })).has_value();
    if (!changed) return;
    if (removal)
        offer_undo(Screen::Agenda, "Tâche supprimée : « " + QString::fromStdString(removal->item.task) + " ».",
                   [this, removal = *removal] { return agenda_put_back(removal); });
    show_agenda();
    if (removal) look::announce(this, QString::fromUtf8(spoken::task_removed.data(), spoken::task_removed.size()));
}

void Plumora::agenda_mark_done(const Task& task, bool done) {
    const bool read = change_agenda(change_records<Task>([&](std::vector<Task>& list) {
        return agenda::set_done(list, task, done) ? ChangeVerdict::write() : ChangeVerdict::keep();
    })).has_value();
    if (read) show_agenda();
}

bool Plumora::agenda_put_back(const Removal<Task>& removal) {
    const bool back = change_agenda(change_records<Task>([&](std::vector<Task>& list) {
        // Where the list changed meanwhile, the task goes back as an added one does.
        put_back<Task>(list, removal, [](std::vector<Task>& tasks) { agenda::sort_by_due_date(tasks); });
        return ChangeVerdict::write();
    })).has_value();
    if (!back) return false;  // the box has said why; the bar stays for another try
    show_agenda();
    return true;
}

void Plumora::export_agenda(const std::vector<Task>& tasks) {
    const agenda::Calendar calendar =
        agenda::calendar_of(tasks, current_user->toStdString(), to_datetime(platform_.now().toUTC()));
    if (calendar.events == 0) {
        platform_.information(this, "Vide", "Aucune tâche datée à exporter.");
        return;
    }
    // A task whose date does not read has no day to go on: the pupil is told it is missing.
    const QString left_out =
        calendar.undated == 0 ? QString()
        : calendar.undated == 1
            ? QString("1 tâche sans date lisible n'a pas été exportée.")
            : QString("%1 tâches sans date lisible n'ont pas été exportées.").arg(calendar.undated);
    tool_screen::save_export(platform_, this, files().folder.root(), "Exporter l'agenda", "agenda.ics",
                             "iCalendar (*.ics)", calendar.text, left_out);
}
