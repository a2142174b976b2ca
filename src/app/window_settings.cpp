#include <QSize>
#include <optional>

#include "app/plumora.h"
#include "ui/platform.h"
#include "ui/window_fit.h"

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
    case Screen::Gradebook:
    case Screen::Subject:
    case Screen::Bot: return {};
    case Screen::Admin: return {QSize(750, 750), true, QString("Plumora - Administration")};
    }
    return {};
}

}  // namespace

void Plumora::apply_window_settings(Screen screen) {
    const WindowSettings s = settings_of(screen);
    if (s.title) setWindowTitle(*s.title);
    const bool fixed = s.resizable ? !*s.resizable : minimumSize() == maximumSize();
    // Each screen keeps its size where the screen has room for it; on a
    // smaller screen the window takes what fits and the content scrolls.
    look::fit_main_window(*this, s.size, fixed, platform_.available_area(*this));
}
