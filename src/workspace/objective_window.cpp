// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/objective_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <memory>
#include <vector>

#include "context/screen_context.h"
#include "store/grade_value.h"
#include "ui/centred_dialog.h"
#include "ui/look.h"
#include "ui/platform.h"
#include "workspace/rules/grade_goal.h"
#include "workspace/rules/grades.h"
#include "workspace/tool_screen.h"

using namespace plumora;
using grades::NextTestGoal;

namespace {

// Tells a pupil what mark the next test must bring to reach a target average, and shows what
// invented grades would do to their averages. One window holds both parts: answer_now reads the
// goal fields and writes the answer, while changes_now compares the averages with and without the
// simulated grades. Both read the stored grades each time they run, and refresh runs both when
// those change. The simulated grades live in a vector shared by the handlers, kept in step with
// the rows on screen, and they do not affect the goal's answer.
const QStringList scales = {"10", "20", "30", "50", "100"};

// Serves both the goal and the simulated grade. The text selected here has to be one of the
// scales, as the menu would otherwise keep its first item.
QComboBox* scale_menu(QWidget* parent, const char* object_name, const QString& accessible) {
    auto* menu = new QComboBox(parent);
    menu->addItems(scales);
    menu->setCurrentText("20");
    look::name(menu, object_name, accessible);
    return menu;
}

QLabel* plain_label(QWidget* parent, const QString& text, int size, bool bold = false) {
    auto* label = look::label(parent, text, look::font(look::Face::Regular, size, bold));
    // Wrapping lets long answers and lists of averages grow downwards instead of widening the
    // window.
    label->setWordWrap(true);
    return label;
}

// The window's own numbers are written as a pupil types them, with a comma.
QString comma_text(std::string text) {
    return QString::fromStdString(grades::decimal_comma(std::move(text)));
}

QString figure(const std::optional<double>& average, int digits) {
    // An average of 12.5 with one decimal becomes "12,5/20", while a missing one is a dash without
    // the "/20".
    return average ? comma_text(grades::fixed_decimals(*average, digits)) + "/20" : "—";
}

// Used both when the target field does not hold a usable number and when next_test_goal gives no
// result for it.
const QString no_target = "Entrez votre objectif sur 20, par exemple 12 ou 12,5.";

// " (coef. 2)" after a test's mark; nothing for a test that counts 1.
QString coef_note(double coef) {
    // The mark's default coefficient is exactly 1, so a plain comparison is enough to leave the
    // note out.
    return coef == 1 ? QString() : " (coef. " + comma_text(grades::coefficient_shown(coef)) + ")";
}

// The answer for an average of `digits` decimals, `shown` naming its subject in the sentence.
QString goal_text(const grades::Average& current, double target, int scale, double coef, const QString& shown,
                  int digits) {
    const std::optional<NextTestGoal> goal = grades::next_test_goal(current, target, scale, coef);
    if (!goal) return no_target;
    const QString of_scale = QString("/%1").arg(scale);
    QString text;
    // This sentence goes in front of whichever answer follows, so each case below has to add to
    // text rather than replace it.
    if (goal->no_grade_yet)
        text = "Pas encore de note comptée en " + shown + " : le prochain contrôle fera votre moyenne. ";
    switch (goal->kind) {
    case NextTestGoal::Kind::Needed:
        // The needed mark is held in tenths, so 125 is shown as 12,5. It is on the next test's
        // scale, while the target is always out of 20.
        return text + "Il vous faut au moins " + comma_text(grades::tenths_text(goal->needed_tenths)) +
               of_scale + " au prochain contrôle" + coef_note(coef) + " pour atteindre " +
               QString::fromStdString(grades::typed_mark_text(target)) + "/20 en " + shown + ".";
    case NextTestGoal::Kind::AlreadyReached:
        // Here the goal's average is the one a mark of 0 would leave.
        return text + "Objectif déjà atteint : même 0" + of_scale + " vous laisserait à " +
               figure(goal->average, digits) + ".";
    case NextTestGoal::Kind::OutOfReach:
        // Here the average is the one a full mark would give. The scale fills both halves of the
        // mark, so a scale of 20 reads "20/20".
        text += QString("Objectif hors d'atteinte au prochain contrôle : même %1%2 ne donnerait que ")
                    .arg(scale)
                    .arg(of_scale) +
                figure(goal->average, digits) + ".";
        // The count is optional, so the sentence is added only when there is one. A count of 3 on
        // a scale of 20 reads "3 contrôles à 20/20", with "plus de" in front when beyond_limit is
        // set.
        if (goal->full_mark_tests)
            text += QString(" Il faudrait %1%2 contrôles à %3%4 d'affilée pour l'atteindre.")
                        .arg(goal->beyond_limit ? "plus de " : "")
                        .arg(*goal->full_mark_tests)
                        .arg(scale)
                        .arg(of_scale);
        return text;
    }
    return text;
}

}  // namespace

void ObjectiveWindow::show_objective_window() {
    // A window that is already open is brought forward instead of opening a second one, which
    // keeps its simulated grades and typed values.
    if (tool_screen::bring_forward(context_.windows_of(WindowOwner::Pupil), "objective.window")) return;
    QWidget* window = context_.open_secondary_window(WindowOwner::Pupil, "objective.window",
                                                     "Objectif de moyenne", QSize(480, 600));
    auto* column = new QVBoxLayout(window);
    column->setContentsMargins(15, 15, 15, 15);
    column->setSpacing(6);
    column->addWidget(plain_label(window, "🎯 Objectif de moyenne", 16, true));

    // The subjects of the moment the window opened, whatever the grades become.
    const std::vector<std::string> subjects =
        grades::goal_subjects(context_.notes_data(), context_.subjects_data());
    // Each item shows the display name and carries the stored name as its data. Averages are
    // looked up by the data, so a display name that differs does no harm.
    const auto add_subjects = [&](QComboBox* menu) {
        for (const std::string& subject : subjects) {
            const QString stored = QString::fromStdString(subject);
            menu->addItem(context_.subject_display_name(stored), stored);
        }
    };
    auto* form = new QGridLayout;
    column->addLayout(form);
    auto* subject = new QComboBox(window);
    subject->addItem("Moyenne générale");  // no stored subject: all grades together
    add_subjects(subject);
    look::name(subject, "objective.subject", "Matière");
    auto* target = look::entry(window, "par exemple 12");
    look::name(target, "objective.target", "Objectif sur 20");
    QComboBox* scale = scale_menu(window, "objective.scale", "Barème du prochain contrôle");
    auto* coef = look::entry(window);
    coef->setText("1");
    look::name(coef, "objective.coef", "Coefficient du prochain contrôle");
    // The position in this list is the row in the grid, so reordering the fields only means
    // reordering these entries.
    const QList<std::pair<QString, QWidget*>> fields = {{"Matière :", subject},
                                                        {"Objectif (sur 20) :", target},
                                                        {"Barème du prochain contrôle :", scale},
                                                        {"Coefficient du prochain contrôle :", coef}};
    for (int row = 0; row < fields.size(); ++row) {
        form->addWidget(plain_label(window, fields[row].first, 13), row, 0);
        form->addWidget(fields[row].second, row, 1);
    }
    auto* answer = plain_label(window, {}, 14, true);
    answer->setObjectName("objective.answer");
    // Reserves room for several lines, so the parts below move less as the answer changes.
    answer->setMinimumHeight(70);
    answer->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    column->addWidget(answer);

    column->addSpacing(10);
    column->addWidget(plain_label(window, "Notes simulées (jamais enregistrées)", 15, true));
    auto* entry_row = new QHBoxLayout;
    column->addLayout(entry_row);
    auto* value = look::entry(window, "Note");
    look::name(value, "objective.simulated.value", "Note simulée");
    QComboBox* simulated_scale = scale_menu(window, "objective.simulated.scale", "Sur");
    auto* simulated_coef = look::entry(window);
    simulated_coef->setText("1");
    simulated_coef->setFixedWidth(45);
    look::name(simulated_coef, "objective.simulated.coef", "Coefficient de la note simulée");
    auto* simulated_subject = new QComboBox(window);
    add_subjects(simulated_subject);
    look::name(simulated_subject, "objective.simulated.subject", "Matière de la note simulée");
    auto* add = look::button(window, "Ajouter", look::green);
    look::name(add, "objective.simulated.add", "Ajouter la note simulée");
    add->setMinimumHeight(28);
    // A simulated grade must belong to a subject, so without any subject there is nothing to add
    // it to.
    add->setEnabled(!subjects.empty());
    entry_row->addWidget(value, 1);
    entry_row->addWidget(plain_label(window, "sur", 13));
    entry_row->addWidget(simulated_scale);
    entry_row->addWidget(plain_label(window, "coef.", 13));
    entry_row->addWidget(simulated_coef);
    entry_row->addWidget(simulated_subject, 2);
    entry_row->addWidget(add);

    auto* area = new QScrollArea(window);
    area->setWidgetResizable(true);
    look::name(area, "objective.simulated.list", "Notes simulées");
    // Empty, it has nothing to scroll and no Tab stop; with rows, its frame shows when it has the keyboard.
    area->setFocusPolicy(Qt::NoFocus);
    area->setProperty("focus_frame", true);
    auto* list = look::frame(area);
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    // The stretch stays the last item for the life of the window, and new rows are inserted before
    // it. Row positions therefore match positions in the simulated vector.
    rows->addStretch();
    area->setWidget(list);
    column->addWidget(area, 1);
    auto* changes = plain_label(window, {}, 13);
    changes->setObjectName("objective.simulated.changes");
    column->addWidget(changes);

    // Forgotten with the window: nothing here is ever written.
    const auto simulated = std::make_shared<std::vector<grades::SimulatedGrade>>();

    // Reads the fields afresh on each call, so it can run after any change. The target is checked
    // before the coefficient, and the first one that fails decides the message.
    const auto answer_now = [this, subject, target, scale, coef, answer] {
        const std::optional<double> wanted = read_grade_value(target->text().toStdString());
        if (!wanted) {
            answer->setText(no_target);
            return;
        }
        const std::optional<double> weight = read_grade_coefficient(coef->text().toStdString());
        if (!weight) {
            answer->setText(coefficient_refusal);
            return;
        }
        const QVariant stored = subject->currentData();
        // Only the overall item was added without data, so an invalid value means all grades
        // together.
        const bool overall = !stored.isValid();
        const std::vector<Grade>& notes_data = context_.notes_data();
        const grades::Average current =
            overall ? grades::overall_average(notes_data)
                    : grades::subject_average(notes_data, stored.toString().toStdString());
        // The overall average is shown with two decimals and a subject's with one, as in the
        // gradebook.
        answer->setText(goal_text(current, *wanted, scale->currentText().toInt(), *weight,
                                  overall ? "moyenne générale" : subject->currentText(), overall ? 2 : 1));
    };
    // Rebuilds the whole text from the stored and simulated grades, so adding or removing a row
    // needs no separate bookkeeping.
    const auto changes_now = [this, simulated, changes, area] {
        // The focus policy is set before the early return, so removing the last row also takes the
        // empty list out of the Tab order.
        area->setFocusPolicy(simulated->empty() ? Qt::NoFocus : Qt::StrongFocus);
        if (simulated->empty()) {
            changes->setText("Ajoutez une note simulée pour voir ce qu'elle change à vos moyennes.");
            return;
        }
        const grades::SimulatedAverages averages =
            grades::simulated_averages(context_.notes_data(), *simulated);
        QStringList lines;
        // Each subject gets a line such as "Maths : 12,0/20 → 13,0/20", with a dash on a side that
        // has no average.
        for (const grades::AverageChange& change : averages.subjects)
            lines << context_.subject_display_name(QString::fromStdString(change.subject)) + " : " +
                         figure(change.before, 1) + " → " + figure(change.after, 1);
        lines << "Moyenne générale : " + figure(averages.overall.before, 2) + " → " +
                     figure(averages.overall.after, 2);
        changes->setText(lines.join("\n"));
    };
    const auto refresh = [answer_now, changes_now] {
        answer_now();
        changes_now();
    };
    // The window is the context of these connections, so none of them outlives the fields it
    // reads. The four goal fields change only the answer.
    connect(target, &QLineEdit::textChanged, window, answer_now);
    connect(subject, &QComboBox::currentIndexChanged, window, answer_now);
    connect(scale, &QComboBox::currentIndexChanged, window, answer_now);
    connect(coef, &QLineEdit::textChanged, window, answer_now);
    // A change to the stored grades can alter both texts, so this one runs the full refresh.
    connect(&context_, &ScreenContext::notes_changed, window, refresh);

    // Checks the mark and the coefficient, then adds the grade to the vector and its row to the
    // list before working out the averages again. Nothing is added when a check fails.
    connect(add, &QPushButton::clicked, window,
            [this, window, value, simulated_scale, simulated_coef, simulated_subject, simulated, rows,
             changes_now] {
                const std::optional<double> number = read_grade_value(value->text().toStdString());
                if (!number) {
                    context_.platform().error(window, "Erreur", "Veuillez entrer une note valide.");
                    return;
                }
                const std::optional<double> weight =
                    read_grade_coefficient(simulated_coef->text().toStdString());
                if (!weight) {
                    context_.platform().error(window, "Erreur", coefficient_refusal);
                    return;
                }
                // The subject comes from the item's data, the stored name that averages are
                // grouped by; the row's text uses the display name instead.
                const grades::SimulatedGrade grade{*number, simulated_scale->currentText().toInt(),
                                                   simulated_subject->currentData().toString().toStdString(),
                                                   *weight};
                // The vector grows at its end just as the row goes in last, and the two must stay
                // in the same order for removal to find the right grade.
                simulated->push_back(grade);
                auto* row = look::frame(rows->parentWidget(), look::grey_222);
                row->setObjectName("objective.simulated.row");
                auto* line = new QHBoxLayout(row);
                line->setContentsMargins(10, 2, 5, 2);
                line->addWidget(plain_label(row,
                                            QString::fromStdString(grades::typed_mark_text(grade.value)) +
                                                QString("/%1").arg(grade.scale) + coef_note(grade.coef) +
                                                " en " + simulated_subject->currentText(),
                                            13),
                                1);
                auto* remove = look::button(row, "✕", look::red);
                look::name(remove, "objective.simulated.remove", "Retirer la note simulée");
                remove->setFixedWidth(35);
                line->addWidget(remove);
                // With two rows and the stretch the count is 3, so the new row goes in at 2, the
                // same index as its grade in the vector.
                rows->insertWidget(rows->count() - 1, row);
                connect(remove, &QPushButton::clicked, row, [row, rows, simulated, changes_now] {
                    // The index must be read while the row is still in the layout, since indexOf
                    // returns -1 afterwards. Removing the second of three rows erases entry 1.
                    simulated->erase(simulated->begin() + rows->indexOf(row));
                    // The clicked button is a child of this row and its handler is still running,
                    // so the deletion waits for the event loop.
                    row->deleteLater();
                    rows->removeWidget(row);
                    changes_now();
                });
                // Only the mark is cleared; the scale, coefficient and subject stay for the next
                // simulated grade.
                value->clear();
                changes_now();
            });

    // Fills both texts once before the window appears, because the connections above run only
    // after something changes.
    refresh();
    look::show_over_parent(window);
    target->setFocus();
}
