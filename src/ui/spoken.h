// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

class QAccessibleEvent;
class QWidget;

// What a screen reader hears. Every accessibility event of the program
// passes here on its way to the desktop's accessibility bus: a password
// field's typed characters are held back, and so is the caret a text field
// reports before it reports its focus (the reader would take that caret for
// the focus, silently, and never say the field's name).
namespace look {

// Sets the pass up once for the whole application (again is harmless).
void pass_accessibility_through_filter();

// Says `text` to a listening screen reader at once, as a notice of the window
// of `about`, without moving the keyboard: an answer, a message that arrived,
// the result of an action. Nothing when nobody listens or `text` is empty.
void announce(QWidget* about, const QString& text);

// `text` as it is spoken: a line break or another control character reads as
// a space; a NUL above all, which would end the text on the bus.
QString spoken_text(const QString& text);

// True when a screen reader (or a test's listener) hears the program.
bool accessibility_heard();

// Sends an event the program made itself (a notice, a row that came).
void send_accessibility_event(QAccessibleEvent* event);

// Hands on an event as the toolkit sends it, through the filter above.
void pass_accessibility_event(QAccessibleEvent* event);

// Where the events go: the desktop's bus by default. A test listens here on
// a platform without an accessibility bridge (the toolkit drops every event
// there, its own as well as the program's).
using AccessibilityListener = void (*)(QAccessibleEvent* event);
void set_accessibility_listener(AccessibilityListener listener);

}  // namespace look
