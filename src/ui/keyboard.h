// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QApplication;
class QLineEdit;
class QWidget;

namespace look {

// The keys every screen answers alike, set once for the whole application
// (again is harmless): Return or Enter on a focused push button presses it,
// inside dialogs and out, and Escape closes a window marked by close_on_escape.
void use_keyboard_rules(QApplication& app);

// Escape anywhere in `window` closes it.
void close_on_escape(QWidget* window);

// Escape in `field` (a search) empties it.
void clear_on_escape(QLineEdit* field);

// Tab visits `widgets` in this order (where a screen's reading order is not
// the order its widgets were made in).
void chain_tab_order(const QList<QWidget*>& widgets);

}  // namespace look
