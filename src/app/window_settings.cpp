/*
 * Adapts the main window to the screen being shown. settings_of gives the size, resizability and
 * title a screen asks for, and apply_window_settings applies those, leaving unset ones as they
 * are. When a size was set, keep_on_screen then moves the window back inside the desktop area.
 */
#include <QScreen>
#include <QSize>
#include <algorithm>
#include <optional>

#include "app/plumora.h"

namespace {

struct WindowSettings {
    std::optional<QSize> size;       // nothing: kept
    std::optional<bool> resizable;   // nothing: kept
    std::optional<QString> title;    // nothing: kept
};

const QString sign_in_title = "Plumora v2.0";

WindowSettings settings_of(Screen screen) {
    switch (screen) {
    case Screen::Start:
    case Screen::Login: return {QSize(450, 600), false, sign_in_title};
    case Screen::Locked:
    case Screen::CreateAccount: return {QSize(450, 600), {}, {}};
    case Screen::Tutorial: return {QSize(800, 600), false, {}};
    case Screen::Dashboard: return {QSize(900, 900), true, {}};
    case Screen::Agenda:
    case Screen::Chat: return {QSize(900, 700), {}, {}};
    // Nothing is set, so these screens keep the size the user gave the window.
    case Screen::Gradebook:
    case Screen::Subject:
    case Screen::Bot: return {};
    case Screen::Admin: return {QSize(750, 750), true, QString("Plumora - Administration")};
    }
    return {};
}

// A window grows from where it stands, so a larger screen can reach past the
// desktop's edge; it comes back inside, as far as it fits, as desktop windows do.
void keep_on_screen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen || !window.isVisible()) return;
    const QRect available = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    const QSize outer = window.size() + (frame.size() - window.geometry().size());
    // QRect's right and bottom are the last pixel inside, hence the + 1. With low 0, high 1919 and
    // length 900, a start of 1500 becomes 1020. A window longer than the area starts at low,
    // keeping its top left corner visible.
    const auto within = [](int start, int length, int low, int high) {
        return std::max(low, std::min(start, high + 1 - length));
    };
    const QPoint corner(within(frame.x(), outer.width(), available.left(), available.right()),
                        within(frame.y(), outer.height(), available.top(), available.bottom()));
    if (corner != frame.topLeft()) window.move(corner);
}

}  // namespace

void Plumora::apply_window_settings(Screen screen) {
    const WindowSettings s = settings_of(screen);
    if (s.title) setWindowTitle(*s.title);
    // Equal minimum and maximum sizes are what setFixedSize leaves behind, so Locked after Login
    // stays fixed.
    const bool fixed = s.resizable ? !*s.resizable : minimumSize() == maximumSize();
    const QSize size = s.size.value_or(this->size());
    if (fixed) {
        setFixedSize(size);
    } else {
        // The limits of a fixed screen must go before resize, which they would otherwise clamp:
        // from Login to Dashboard the window would stay at 450 by 600.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (s.size) resize(size);
    }
    if (s.size) keep_on_screen(*this);
}
