// SPDX-License-Identifier: GPL-3.0-or-later
// The window of one lesson: a new one, or a block's lesson to change or delete.
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <variant>

#include "context/screen_context.h"
#include "timetable/rules/lesson_words.h"
#include "timetable/rules/timetable_change.h"
#include "timetable/timetable_screen.h"
#include "ui/look.h"
#include "ui/platform.h"
#include "ui/spoken.h"
#include "workspace/tool_screen.h"

using namespace plumora;
using namespace plumora::timetable;

namespace {

// Builds the form for one lesson, turns what was typed into a Lesson and writes it into the
// timetable. Adding and opening both go through lesson_window, where an empty `shown` means a new
// lesson, and its buttons lead to save_lesson or delete_lesson. To change or delete a lesson,
// these search for it again in the timetable they are handed, since another window may have
// altered it. Once the change has gone through, they close the window and draw the week again.
const QStringList week_choices = {"Toutes les semaines", "Semaine A", "Semaine B"};
// Paired by index with week_choices: lesson_of reads the value at the menu's current index, and
// lesson_window preselects 1 for A, 2 for B and 0 otherwise. A new order has to be made in all
// three places.
constexpr Weeks week_values[] = {Weeks::All, Weeks::A, Weeks::B};

// The fields of the window; `day` or `date`, as the lesson is weekly or dated.
struct LessonFields {
    // A non-null `date` is what tells lesson_of that the lesson is dated. `weeks` is set together
    // with `day` and stays null beside `date`.
    QComboBox* day = nullptr;
    QLineEdit* date = nullptr;
    QLineEdit* start = nullptr;
    QLineEdit* end = nullptr;
    QComboBox* subject = nullptr;
    QLineEdit* room = nullptr;
    QComboBox* weeks = nullptr;
};

// HH:MM, or H:MM as a pupil types an hour before ten.
std::optional<int> read_time(const QString& typed) {
    // "8:30" has four characters with the colon at index 1 and becomes "08:30", while "830" goes
    // on unchanged for read_clock_text to judge. Testing the size first keeps text[1] within the
    // string.
    QString text = typed.trimmed();
    if (text.size() == 4 && text[1] == ':') text.prepend('0');
    return read_clock_text(text.toStdString());
}

// The lesson the fields describe, made from `base` (its other members kept);
// else the French reason it cannot be.
std::variant<Lesson, QString> lesson_of(const LessonFields& fields, Lesson base) {
    // The checks stop at the first failure, so the pupil gets one reason at a time. `base` is a
    // copy, and a refusal leaves the caller's lesson as it was.
    const std::optional<int> start = read_time(fields.start->text());
    if (!start) return QString("L'heure de début doit s'écrire HH:MM, par exemple 08:30.");
    const std::optional<int> end = read_time(fields.end->text());
    if (!end) return QString("L'heure de fin doit s'écrire HH:MM, par exemple 09:30.");
    // Both are minutes since midnight: 08:30 is 510 and 09:30 is 570. Equal times are refused too,
    // so a lesson lasts at least one minute.
    if (*end <= *start) return QString("Le cours doit finir après avoir commencé.");
    if (fields.date) {
        const std::optional<DateTime> date = parse_day_text(fields.date->text().trimmed().toStdString());
        if (!date) return QString("La date doit s'écrire JJ/MM/AAAA, par exemple 14/10/2025.");
        if (iso_weekday(*date) == 7)
            return QString("Le %1 est un dimanche : un cours a lieu du lundi au samedi.")
                .arg(QString::fromStdString(day_text(*date)));
        base.date = date;
        // The weekday follows the typed date, so the two cannot disagree: 14/10/2025 is a Tuesday
        // and gives 2. `weeks` keeps the value it had in `base`.
        base.day = iso_weekday(*date);
    } else {
        // The menu starts with Monday at index 0 while lesson days count from 1, so Tuesday, at
        // index 1, is stored as 2.
        base.day = fields.day->currentIndex() + 1;
        base.weeks = week_values[fields.weeks->currentIndex()];
    }
    base.start = *start;
    base.end = *end;
    // The menu's text itself is stored as the subject, so whatever entry is selected when saving
    // becomes the lesson's subject.
    base.subject = fields.subject->currentText().toStdString();
    base.room = fields.room->text().trimmed().toStdString();
    return base;
}

}  // namespace

void TimetableScreen::add_lesson_window() { lesson_window(std::nullopt); }

void TimetableScreen::open_lesson(const Lesson& lesson) { lesson_window(lesson); }

void TimetableScreen::lesson_window(const std::optional<Lesson>& shown) {
    // The kind of lesson is settled here and the form cannot change it: a new lesson is always
    // weekly, and a dated one stays dated.
    const bool dated = shown && shown->date;
    // The height follows the rows shown: the note on an imported lesson adds 40, and a dated
    // lesson takes off 50 because it has no weeks menu. An imported dated lesson thus gets 440 +
    // 40 - 50 = 430.
    const tool_screen::AddWindow form(
        &context_.window(), shown ? "timetable.lesson_window" : "timetable.add_window",
        shown ? "Modifier le cours" : "Ajouter un cours",
        QSize(320, 440 + (shown && shown->imported ? 40 : 0) - (dated ? 50 : 0)),
        context_.platform().available_area(context_.window()));
    QDialog* window = form.window();
    QVBoxLayout* column = form.column();
    column->setContentsMargins(0, 0, 0, 10);
    column->setAlignment(Qt::AlignHCenter);
    column->addSpacing(15);
    form.add_centred(look::label(window, shown ? "🕘 Le cours" : "🕘 Nouveau cours",
                                 look::font(look::Face::Regular, 16, true)));
    column->addSpacing(10);

    LessonFields fields;
    // Carries the members the form does not edit through to lesson_of. `imported` is one of them,
    // so an imported lesson that was changed here is still dropped by replace_imported at the next
    // import, as the note further down warns.
    const Lesson base = shown.value_or(Lesson{});
    if (dated) {
        form.add_label("Date (JJ/MM/AAAA):");
        fields.date = look::entry(window);
        fields.date->setText(QString::fromStdString(day_text(*shown->date)));
        form.add_field(fields.date, "timetable.lesson.date", "Date (JJ/MM/AAAA)");
    } else {
        form.add_label("Jour:");
        fields.day = new QComboBox(window);
        for (int day = 1; day <= 6; ++day) {
            // weekday_name's text is passed with its length, so the conversion does not depend on
            // a terminating NUL.
            QString name =
                QString::fromUtf8(weekday_name(day).data(), static_cast<qsizetype>(weekday_name(day).size()));
            name[0] = name[0].toUpper();
            fields.day->addItem(name);
        }
        // The menu has no Sunday. A new lesson opened on a Wednesday (3) selects index 2, and one
        // opened on a Sunday (7) falls back to Monday.
        const int weekday = shown ? shown->day : iso_weekday(today());
        fields.day->setCurrentIndex(weekday <= 6 ? weekday - 1 : 0);
        form.add_field(fields.day, "timetable.lesson.day", "Jour");
    }
    form.add_label("Début (HH:MM):");
    fields.start = look::entry(window);
    fields.start->setText(QString::fromStdString(clock_text(shown ? shown->start : 8 * 60)));
    form.add_field(fields.start, "timetable.lesson.start", "Début (HH:MM)");
    form.add_label("Fin (HH:MM):");
    fields.end = look::entry(window);
    fields.end->setText(QString::fromStdString(clock_text(shown ? shown->end : 9 * 60)));
    form.add_field(fields.end, "timetable.lesson.end", "Fin (HH:MM)");
    fields.subject = form.add_subject_menu(context_.subjects_data(), "timetable.lesson.subject",
                                           "timetable.lesson.left_out");
    if (shown) {
        // A lesson of a subject the menu does not offer keeps it unless the pupil picks another.
        const QString subject = QString::fromStdString(shown->subject);
        // Without this entry the search below would give -1 and leave nothing selected, and saving
        // would then lose the subject. An inserted subject is found at index 0.
        if (fields.subject->findText(subject) < 0) fields.subject->insertItem(0, subject);
        fields.subject->setCurrentIndex(fields.subject->findText(subject));
    }
    form.add_label("Salle:");
    fields.room = look::entry(window);
    fields.room->setText(QString::fromStdString(base.room));
    form.add_field(fields.room, "timetable.lesson.room", "Salle");
    if (!dated) {
        form.add_label("Semaines:");
        fields.weeks = new QComboBox(window);
        fields.weeks->addItems(week_choices);
        fields.weeks->setCurrentIndex(base.weeks == Weeks::A ? 1 : base.weeks == Weeks::B ? 2 : 0);
        form.add_field(fields.weeks, "timetable.lesson.weeks", "Semaines");
    }
    if (shown && shown->imported) {
        auto* note = look::label(window, "Cours importé : un nouvel import du calendrier le remplacera.",
                                 look::font(look::Face::Regular, 11), "gray");
        note->setWordWrap(true);
        note->setFixedWidth(250);
        note->setObjectName("timetable.lesson.imported");
        form.add_centred(note);
    }
    column->addSpacing(12);

    // open() returns at once, so this runs after lesson_window has ended. It therefore captures
    // copies of the field pointers, `shown` and `base`, where references to them would dangle.
    const auto save_clicked = [this, window, fields, shown, base] {
        std::variant<Lesson, QString> made = lesson_of(fields, base);
        // A refusal returns before anything is saved or closed, so the pupil can correct the
        // fields and try again.
        if (const QString* refusal = std::get_if<QString>(&made)) {
            context_.platform().error(window, "Erreur", *refusal);
            return;
        }
        save_lesson(shown, std::get<Lesson>(made), window);
    };
    if (shown) {
        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(10);
        auto* save = look::button(window, "Enregistrer", "#006400", "#004d00");
        look::name(save, "timetable.lesson.save", "Enregistrer");
        auto* remove = look::button(window, "Supprimer", look::red, "#7a0019");
        look::name(remove, "timetable.lesson.delete", "Supprimer le cours");
        for (QPushButton* button : {save, remove}) {
            button->setMinimumHeight(28);
            button->setFixedWidth(120);
            buttons->addWidget(button);
        }
        column->addLayout(buttons);
        // With `window` as the context object, the connection ends when the window is destroyed,
        // and the handler cannot run with a dead pointer to it.
        connect(save, &QPushButton::clicked, window, save_clicked);
        connect(remove, &QPushButton::clicked, window,
                [this, window, shown] { delete_lesson(*shown, window); });
    } else {
        auto* save = look::button(window, "Ajouter", "#006400", "#004d00");
        save->setMinimumHeight(28);
        form.add_field(save, "timetable.lesson.save", "Ajouter");
        connect(save, &QPushButton::clicked, window, save_clicked);
    }
    column->addStretch();
    if (fields.day) fields.day->setFocus();
    else
        fields.date->setFocus();
    window->open();
}

void TimetableScreen::save_lesson(const std::optional<Lesson>& shown, const Lesson& lesson, QWidget* window) {
    // Set when the lesson is no longer in the timetable. It is kept apart from `saved` because the
    // two end differently: a failed change leaves the window open, while a vanished lesson is
    // reported and the window closes.
    bool gone = false;
    const bool saved = change_timetable(plumora::timetable::change_timetable([&](Timetable& timetable) {
                                            if (!shown) {
                                                timetable.lessons.push_back(lesson);
                                                return ChangeVerdict::write();
                                            }
                                            // The search uses the lesson as it was shown, not a
                                            // remembered position, which another window's change
                                            // could have shifted onto a different lesson.
                                            const std::optional<std::size_t> at =
                                                find_lesson(timetable.lessons, *shown);
                                            if (!at) {
                                                gone = true;
                                                return ChangeVerdict::keep();
                                            }
                                            timetable.lessons[*at] = lesson;
                                            return ChangeVerdict::write();
                                        }),
                                        window)
                           .has_value();
    if (!saved) return;  // the box has said why; what was typed stays
    if (gone) report_lesson_gone(window);
    window->close();
    // The week is drawn again even when the lesson was gone, so the outdated block does not stay
    // on screen.
    show_week(shown_monday_);
    if (!gone)
        look::announce(&context_.window(), (shown ? "Cours modifié : " : "Cours ajouté : ") +
                                               QString::fromStdString(lesson_summary(
                                                   lesson, shown_subject(lesson.subject).toStdString())) +
                                               ".");
}

void TimetableScreen::delete_lesson(const Lesson& shown, QWidget* window) {
    // Built once, before the removal, and used for both the question and the announcement.
    const QString summary =
        QString::fromStdString(lesson_summary(shown, shown_subject(shown.subject).toStdString()));
    // Any answer but yes leaves the timetable and the lesson window as they were.
    if (!context_.platform().ask_yes_no(window, "Supprimer", "Supprimer le cours de " + summary + " ?",
                                        Platform::DefaultAnswer::No))
        return;
    bool gone = false;
    const bool changed =
        change_timetable(
            plumora::timetable::change_timetable([&](Timetable& timetable) {
                const std::optional<std::size_t> at = find_lesson(timetable.lessons, shown);
                if (!at) {
                    gone = true;
                    return ChangeVerdict::keep();
                }
                // Erases the one position found, so when two equal lessons exist the other stays.
                // The index is valid because the search ran on this same list just above.
                timetable.lessons.erase(timetable.lessons.begin() + static_cast<std::ptrdiff_t>(*at));
                return ChangeVerdict::write();
            }),
            window)
            .has_value();
    // After a failed change the lesson window stays open and the week is not redrawn.
    if (!changed) return;
    if (gone) report_lesson_gone(window);
    window->close();
    show_week(shown_monday_);
    if (!gone) look::announce(&context_.window(), "Cours supprimé : " + summary + ".");
}

// Shared by saving and deleting, which call it before closing `window` because the message box is
// given that window. Its last sentence holds because both callers go on to show_week.
void TimetableScreen::report_lesson_gone(QWidget* window) {
    context_.platform().information(window, "Info",
                                    "Ce cours a été modifié ou supprimé depuis une autre fenêtre. "
                                    "L'emploi du temps est maintenant montré tel qu'il est.");
}
