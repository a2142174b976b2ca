#include "app/plumora.h"
#include "context/window_settings.h"

namespace {

WindowSettings settings_of(Screen screen) {
    switch (screen) {
    case Screen::Dashboard: return {QSize(900, 900), true, {}};
    case Screen::Agenda: return {QSize(900, 700), {}, {}};
    case Screen::Gradebook:
    case Screen::Subject:
    case Screen::Bot: return {};
    case Screen::Admin: return {QSize(750, 750), true, QString("Plumora - Administration")};
    }
    return {};
}

}  // namespace

void Plumora::apply_window_settings(Screen screen) { ::apply_window_settings(*this, settings_of(screen)); }
