// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

class QLabel;
class QWidget;

// Text that comes from a file or from a pupil is shown as it is, character
// for character, wherever it appears: the toolkit reads markup in labels,
// message boxes and tooltips, mnemonics ("&") in button texts and a
// placeholder ("[*]") in window titles unless told otherwise. Every screen
// shows such text through these, so none has to remember it.
namespace look {

// The label shows `text` as plain text.
void set_plain_text(QLabel* label, const QString& text);

// A tooltip that shows `text` as it is.
QString plain_tooltip(const QString& text);
void set_plain_tooltip(QWidget* widget, const QString& text);

// A button text that shows `text` as it is (no "&" becomes a shortcut).
QString plain_button_text(const QString& text);

// A window title that shows `text` as it is.
void set_plain_title(QWidget* window, const QString& text);

}  // namespace look
