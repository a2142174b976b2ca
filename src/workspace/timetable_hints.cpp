// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/timetable_hints.h"

#include <QLineEdit>

#include "context/data_files.h"
#include "context/screen_context.h"
#include "store/timetable_file.h"
#include "timetable/rules/lesson_words.h"
#include "timetable/rules/next_lesson.h"
#include "ui/clock.h"
#include "ui/elided_text.h"
#include "ui/look.h"
#include "ui/platform.h"
#include "ui/spoken.h"

using namespace plumora;

// Turns the pupil's timetable into two helps for other screens: a one-line label of today's
// lessons, and a date field filled with the next lesson of a subject. Both take the time from the
// platform's clock and leave the choice of lessons to the timetable rules. They differ on failure:
// the label gives way to a null pointer without a word, while the date filler speaks through a box
// and leaves the field as it was.
QLabel* today_lessons_label(ScreenContext& context, QWidget* parent) {
    const std::optional<QString>& user = context.current_user();
    if (!user) return nullptr;
    const std::optional<Timetable> timetable =
        peek_timetable(context.files().folder.timetable(user->toStdString()).file);
    if (!timetable) return nullptr;
    const std::string line = timetable::today_line(
        *timetable, to_datetime(context.platform().now()), [&](std::string_view subject) {
            // A string_view need not end in a zero byte, so its size goes along with its data.
            return context
                .subject_display_name(
                    QString::fromUtf8(subject.data(), static_cast<qsizetype>(subject.size())))
                .toStdString();
        });
    if (line.empty()) return nullptr;
    auto* label = new look::ElidedLabel(QString::fromStdString(line), Qt::ElideRight, parent);
    label->setFont(look::font(look::Face::Regular, 16));
    label->setStyleSheet("background: transparent; color: #b0b8c0;");
    label->setObjectName("dashboard.today");
    label->setFocusPolicy(Qt::TabFocus);  // read on the way to the tiles
    label->setAccessibleName(label->text());
    return label;
}

// Needs a current user: the optional is dereferenced without a test here, so the caller must see
// to it.
void fill_with_next_lesson(ScreenContext& context, QWidget* window, QLineEdit* date, const QString& subject) {
    DataFiles& files = context.files();
    const ChangeResult read =
        files.run(files.folder.timetable(context.current_user()->toStdString()), keep_as_read, window);
    if (!read.ok()) return;  // the box has said why
    const std::optional<DateTime> next = timetable::next_lesson_day(
        Timetable::read(read.value), subject.toStdString(), to_datetime(context.platform().now()));
    if (!next) {
        context.platform().information(window, "Info",
                                       QString("Aucun cours de %1 dans l'emploi du temps.").arg(subject));
        return;
    }
    date->setText(QString::fromStdString(day_text(*next)));
    const std::string_view weekday = timetable::weekday_name(iso_weekday(*next));
    // Comes after setText because the sentence takes the day back from the field, so what is
    // announced is what the field holds.
    look::announce(
        window, QString("Prochain cours de %1 : %2 %3.")
                    .arg(subject, QString::fromUtf8(weekday.data(), static_cast<qsizetype>(weekday.size())),
                         date->text()));
}
