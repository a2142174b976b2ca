// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QDialog;
class QWidget;

namespace look {

// Opens `dialog` with a modal grab on its parent window, centred over it, and
// keeps it centred while the parent is moved or resized. A parent that is not
// on screen yet (at a cold start) shows the dialog together with itself: the
// window manager places a new window only once it is shown, and a dialog
// shown before that would stay where the parent was not.
void open_centred(QDialog* dialog);

// Shows a secondary window without a grab centred over the window it belongs
// to; the pupil may move it away afterwards. Left to itself, a window manager
// puts a new window wherever it has room, often far from the program.
void show_over_parent(QWidget* window);

}  // namespace look
