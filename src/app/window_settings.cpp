#include <QSize>
#include <optional>

#include "app/plumora.h"
#include "ui/accessible_windows.h"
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
    // Nothing is set, so these screens keep the size the user gave the window.
    case Screen::Gradebook:
    case Screen::Subject:
    case Screen::Bot: return {};
    case Screen::Admin: return {QSize(750, 750), true, QString("Plumora - Administration")};
    }
    return {};
}

}  // namespace

// The heading a screen reader names the screen by, as the screen shows it.
QString Plumora::screen_heading(Screen screen) const {
    switch (screen) {
    case Screen::Start:
    case Screen::Login: return t("b");
    case Screen::Locked: return "Application bloquée";
    case Screen::CreateAccount: return t("create_account");
    case Screen::Tutorial: return {};  // each page names itself
    case Screen::Dashboard: return t("m");
    case Screen::Agenda: return "Agenda";
    case Screen::Chat: return "PlumChat";
    case Screen::Gradebook: return "Carnet de Notes";
    case Screen::Subject: return {};  // the subject's name
    case Screen::Bot: return "Plumie";
    case Screen::Admin: return "Administration";
    }
    return {};
}

void Plumora::apply_window_settings(Screen screen, const QString& heading) {
    if (main_container) look::name_screen(main_container, heading.isEmpty() ? screen_heading(screen) : heading);
    const WindowSettings s = settings_of(screen);
    if (s.title) setWindowTitle(*s.title);
    const bool fixed = s.resizable ? !*s.resizable : minimumSize() == maximumSize();
    // Each screen keeps its size where the screen has room for it; on a
    // smaller screen the window takes what fits and the content scrolls.
    look::fit_main_window(*this, s.size, fixed, platform_.available_area(*this));
}
