// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;
class ScreenContext;

// What the other screens take from the pupil's timetable.

// The dashboard's line under its title, "Aujourd'hui : Maths 8:00, Français
// 9:00", cut with "…" where the window is narrow; nothing when today has no
// lesson or the timetable cannot be read (its own screen says why).
QLabel* today_lessons_label(ScreenContext& context, QWidget* parent);

// "Pour le prochain cours" in the agenda's add window: `date` becomes the
// first day after today with a lesson of `subject` (a stored tile name); a box
// over `window` says when the timetable has none, or cannot be read.
void fill_with_next_lesson(ScreenContext& context, QWidget* window, QLineEdit* date, const QString& subject);
