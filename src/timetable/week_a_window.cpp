// SPDX-License-Identifier: GPL-3.0-or-later
// The window where the pupil says which weeks are weeks A, when the school
// does not count them from the week it starts.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "context/screen_context.h"
#include "timetable/rules/lesson_words.h"
#include "timetable/rules/school_week.h"
#include "timetable/rules/timetable_change.h"
#include "timetable/timetable_screen.h"
#include "ui/look.h"
#include "ui/platform.h"
#include "ui/spoken.h"
#include "workspace/tool_screen.h"

using namespace plumora;
using namespace plumora::timetable;

// Lets the pupil enter a day of a week A, or clear it, and stores it in the timetable. The window
// opens with the stored date, if there is one, and the method returns while it is still open; the
// rest happens in the save button's handler. That handler checks the text, changes the file,
// closes the window and rebuilds the week, in that order, so a wrong date or a failed write leaves
// the window open with what was typed.
void TimetableScreen::week_a_window() {
    const std::optional<Timetable> timetable = change_timetable(keep_as_read);
    if (!timetable) return;
    const tool_screen::AddWindow form(&context_.window(), "timetable.week_a_window", "Semaine A",
                                      QSize(340, 290), context_.platform().available_area(context_.window()));
    QDialog* window = form.window();
    QVBoxLayout* column = form.column();
    column->setContentsMargins(0, 0, 0, 10);
    column->setAlignment(Qt::AlignHCenter);
    column->addSpacing(15);
    form.add_centred(look::label(window, "📌 Semaine A", look::font(look::Face::Regular, 16, true)));
    column->addSpacing(8);
    // The weeks restart each school year, so a date set one year does not rule the next.
    auto* explained =
        look::label(window,
                    "Les semaines A et B alternent. Sans date donnée ici, la semaine de la rentrée "
                    "est une semaine A. La date choisie vaut pour son année scolaire : l'année "
                    "suivante repart de la rentrée. Laissez vide pour compter depuis la rentrée.",
                    look::font(look::Face::Regular, 12), "gray");
    // Wrapping needs a bounded width: 290 fits the window's 340 with room at both sides.
    explained->setWordWrap(true);
    explained->setFixedWidth(290);
    explained->setObjectName("timetable.week_a.explained");
    form.add_centred(explained);
    column->addSpacing(8);
    form.add_label("Un jour d'une semaine A (JJ/MM/AAAA):");
    auto* date = look::entry(window);
    // Written in the day form that the handler parses back, so saving an untouched field gives the
    // same day.
    if (timetable->week_a) date->setText(QString::fromStdString(day_text(*timetable->week_a)));
    form.add_field(date, "timetable.week_a.date", "Un jour d'une semaine A (JJ/MM/AAAA)");
    column->addSpacing(12);
    auto* save = look::button(window, "Enregistrer", "#006400", "#004d00");
    save->setMinimumHeight(28);
    form.add_field(save, "timetable.week_a.save", "Enregistrer");
    column->addStretch();

    // The pointers are captured by copy, as `form` and the other locals end with the method. With
    // `window` as the context object, Qt drops the connection when the window is destroyed.
    connect(save, &QPushButton::clicked, window, [this, window, date] {
        const QString typed = date->text().trimmed();
        // Left empty by an empty field, which is a valid answer: it removes the stored date. Text
        // that does not parse is told apart below and refused.
        std::optional<DateTime> week_a;
        if (!typed.isEmpty()) {
            week_a = parse_day_text(typed.toStdString());
            if (!week_a) {
                context_.platform().error(window, "Erreur",
                                          "La date doit s'écrire JJ/MM/AAAA, par exemple 08/09/2025.");
                return;
            }
        }
        // The inner lambda may capture by reference because `change_timetable` has its result
        // before this statement ends. Messages go over this window, not the main one.
        const bool saved = change_timetable(plumora::timetable::change_timetable([&](Timetable& timetable) {
                                                // Two empty values are equal too, so saving an empty
                                                // field when no date is stored writes nothing.
                                                if (timetable.week_a == week_a) return ChangeVerdict::keep();
                                                timetable.week_a = week_a;
                                                return ChangeVerdict::write();
                                            }),
                                            window)
                               .has_value();
        if (!saved) return;
        window->close();
        // The date can swap the letters, and with them which fortnightly lessons take place, so
        // the shown week is laid out again.
        show_week(shown_monday_);
        look::announce(&context_.window(),
                       week_a ? QString::fromStdString(week_title(monday_of(*week_a))) + " : semaine A."
                              : QString("Les semaines A et B comptent depuis la rentrée."));
    });
    date->setFocus();
    // Opens the dialog modal to its parent without waiting for it to close, unlike `exec`.
    window->open();
}
