#pragma once

class QDialog;

namespace look {

// Opens `dialog` with a modal grab on its parent window, centred over it, and
// keeps it centred while the parent is moved or resized. A parent that is not
// on screen yet (at a cold start) shows the dialog together with itself: the
// window manager places a new window only once it is shown, and a dialog
// shown before that would stay where the parent was not.
void open_centred(QDialog* dialog);

}  // namespace look
