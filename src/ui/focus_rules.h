// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace look {

// A control whose press destroys something (a deletion). After an action the
// keyboard never lands on one by itself: the same key pressed again would
// destroy what came next.
void mark_destructive(QWidget* control);
bool is_destructive(const QWidget* control);

// The button that takes back the last deletion: where the keyboard goes after
// one when the rows leave it no harmless control.
void mark_undo(QWidget* control);
bool is_undo(const QWidget* control);

}  // namespace look
