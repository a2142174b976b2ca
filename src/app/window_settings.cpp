#include "app/plumora.h"
#include "context/window_settings.h"

namespace {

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

void Plumora::apply_window_settings(Screen screen) { ::apply_window_settings(*this, settings_of(screen)); }
