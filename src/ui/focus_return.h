// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPointer>
#include <QWidget>

// After a dialog or a secondary window, the keyboard comes back where it was
// and its window is the active one again: left to itself, the desktop may
// leave no window active once a dialog has gone, and a pupil on the keyboard
// alone is stuck there.
namespace look {

// Where the keyboard is when it is made: the control with the focus and its
// window; `fallback`'s window stands in for that window if it goes meanwhile.
class FocusReturn {
public:
    explicit FocusReturn(QWidget* fallback = nullptr);
    // Activates that window and gives the focus back to that control; when the
    // control has gone (a screen rebuilt meanwhile), to the control the window
    // holds now, else to the screen's start. Nothing while another modal
    // dialog is up: that dialog gives the keyboard back when it goes.
    void give_back() const;

private:
    QPointer<QWidget> control_;
    QPointer<QWidget> window_;
    QPointer<QWidget> fallback_;
};

// When `window` (a secondary window or a dialog that is deleted once closed)
// goes, the keyboard returns where it was when this was called.
void return_focus_when_closed(QWidget* window);

// The control a screen starts on, where the keyboard goes in its window when
// the one it should return to has gone.
void set_screen_start(QWidget* start);

// Shows `window` active, with the keyboard in it.
void show_active(QWidget* window);

}  // namespace look
