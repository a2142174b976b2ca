// SPDX-License-Identifier: GPL-3.0-or-later
#include "context/window_settings.h"

#include <QWidget>

#include "ui/window_fit.h"

void apply_window_settings(QWidget& window, const WindowSettings& s, const QRect& available) {
    if (!s.title.isEmpty()) window.setWindowTitle(s.title);
    const bool fixed = s.resizable ? !*s.resizable : window.minimumSize() == window.maximumSize();
    // Each screen keeps its size where the screen has room for it; on a
    // smaller screen the window takes what fits and the content scrolls.
    look::fit_main_window(window, s.size, fixed, available);
}
