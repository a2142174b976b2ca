// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace look {

// A box or dialog about to open stands above every window of the program,
// wherever it was asked from: while a window that stays on top is open (an
// activity review, a grade entry, an add window), the dialog takes that layer
// too, else it would open under it and block the program unseen.
void stand_above_program_windows(QWidget& dialog);

}  // namespace look
