// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

namespace look {

// A screen reader meets the program's secondary windows (plain widgets that
// are windows of their own) as windows named by their title, not as anonymous
// fillers. For the whole application (again is harmless), before any is queried.
void expose_plain_windows_as_windows();

// A screen's container, as a screen reader meets it: a pane named by the
// screen's heading ("Menu principal", "Maths"), which the reader says before
// the first control the keyboard reaches in it. A plain widget made for it.
QWidget* screen_pane(QWidget* parent);
void name_screen(QWidget* pane, const QString& heading);

// A row of a list (a plain frame holding a row's texts and buttons) that the
// keyboard stops on before its buttons, read whole as `text`: what a sighted
// pupil takes in at a glance.
void make_readable_row(QWidget* row, const QString& text);

// `note` ("Tâche ajoutée.") is read after `row` until the keyboard leaves it:
// what was just done to it. A reader cuts a notice short when a window comes
// back and says where the keyboard is; this is said as part of that.
void read_after_row(QWidget* row, const QString& note);

}  // namespace look
