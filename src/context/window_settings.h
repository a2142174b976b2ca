// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QSize>
#include <QString>
#include <optional>

class QWidget;

// What a screen sets on the main window each time it is built; nothing (an
// empty title) means that the screen keeps what an earlier screen set (or the
// size the pupil dragged a resizable window to).
struct WindowSettings {
    std::optional<QSize> size{};
    std::optional<bool> resizable{};
    QString title{};
};

// Sets `settings` on `window`; a window that grows past the desktop's edge is
// brought back inside as far as it fits.
void apply_window_settings(QWidget& window, const WindowSettings& settings);
