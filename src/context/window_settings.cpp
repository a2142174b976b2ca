// SPDX-License-Identifier: GPL-3.0-or-later
#include "context/window_settings.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// A window grows from where it stands, so a larger screen can reach past the
// desktop's edge; it comes back inside, as far as it fits, as desktop windows do.
void keep_on_screen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen || !window.isVisible()) return;
    const QRect available = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    const QSize outer = window.size() + (frame.size() - window.geometry().size());
    const auto within = [](int start, int length, int low, int high) {
        return std::max(low, std::min(start, high + 1 - length));
    };
    const QPoint corner(within(frame.x(), outer.width(), available.left(), available.right()),
                        within(frame.y(), outer.height(), available.top(), available.bottom()));
    if (corner != frame.topLeft()) window.move(corner);
}

}  // namespace

void apply_window_settings(QWidget& window, const WindowSettings& s) {
    if (!s.title.isEmpty()) window.setWindowTitle(s.title);
    const bool fixed = s.resizable ? !*s.resizable : window.minimumSize() == window.maximumSize();
    const QSize size = s.size.value_or(window.size());
    if (fixed) {
        window.setFixedSize(size);
    } else {
        window.setMinimumSize(0, 0);
        window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (s.size) window.resize(size);
    }
    if (s.size) keep_on_screen(window);
}
