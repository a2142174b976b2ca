// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/above_all.h"

#include <QApplication>
#include <QWidget>

namespace look {

// Copies the stay-on-top flag to the dialog from the first other visible top-level window that has
// it; with none, its flags stay unchanged.
void stand_above_program_windows(QWidget& dialog) {
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window != &dialog && window->isVisible() &&
            window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
            // Changing a window flag hides a widget already shown, so this comes before showing
            // it.
            dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
            return;
        }
}

}  // namespace look
