// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <utility>
#include <vector>

#include "ui/windowed_column.h"

class QLineEdit;
class QWidget;

namespace look {

// A field (a search) whose text the same screen built again after an action
// gets back: named already and made inside the rebuilt screen, it takes the
// text at once, before what depends on it is built.
void keep_text_on_rebuild(QLineEdit* field);

// What a screen hands over to the same screen built again after an action:
// where each of its lists stood and which control had the keyboard.
struct KeptFocus {
    QString name;                                                  // of the focused control
    bool destructive = false;                                      // it destroys something (focus_rules.h)
    std::vector<std::pair<QString, WindowedColumn::Place>> lists;  // by the list's object name
};

// Also hands the kept fields' texts, through `screen`'s window, to the fields
// the next build makes there.
KeptFocus keep_focus(QWidget* screen);

// Reopens the lists of the rebuilt `screen` where they stood and returns the
// control that takes the keyboard: the one that had it, found by its place in
// its list or by its name. A control that destroys something gives way to the
// first harmless one beside it, else to the undo bar's button. Nothing when
// none of these is there: the screen's start takes it.
QWidget* give_back_focus(QWidget* screen, const KeptFocus& kept);

}  // namespace look
