// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QRect>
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

// Sets `settings` on `window`, fitted to `available`, the screen's area for
// windows (Platform): the wanted size where it fits, else what fits of it,
// and the window kept inside (ui/window_fit.h).
void apply_window_settings(QWidget& window, const WindowSettings& settings, const QRect& available);
