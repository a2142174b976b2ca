// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

// Windows that fit the screen. `available` is the part of the screen that
// windows may take (the desktop's panels left out), as the Platform gives it:
// in the toolkit's pixels, so already divided by any scale factor.
namespace look {

// The size of a window's content that keeps the window, its frame included,
// inside `available`: `wanted` where it fits, else as much of it as fits in
// each direction. Never below one pixel.
QSize fitted_size(QSize wanted, QMargins frame, const QRect& available);

// The top-left corner that keeps a window of outer rectangle `outer` inside
// `available`, moved as little as it can; where it is larger than the area it
// starts at the area's top or left edge, so that its title bar stays reachable.
QPoint placed_inside(const QRect& outer, const QRect& available);

// The frame the window manager draws around `window`: measured once the
// window is on screen, else the one the desktops in schools commonly draw.
QMargins frame_margins(const QWidget& window);

// Sets the main window to a screen's `wanted` size (nothing: the size it has)
// or to what fits of it, resizable or fixed, and keeps it on screen. A window
// the user maximised (or put full screen) stays so while it may be resized;
// a fixed size brings it back to normal first.
void fit_main_window(QWidget& window, std::optional<QSize> wanted, bool fixed, const QRect& available);

// The same for a secondary window, not shown yet, its frame taken to be the
// main window's; `available` is kept for placing it when it is shown
// (centred_dialog.h).
void fit_secondary_window(QWidget& window, QSize wanted, bool fixed, const QRect& available);

// The area a secondary window was fitted to; nothing for one never fitted.
std::optional<QRect> fitted_area(const QWidget& window);

}  // namespace look
