#include "app/plumora.h"
#include "context/window_settings.h"

namespace {

WindowSettings settings_of(Screen screen) {
    switch (screen) {
    case Screen::Admin: return {QSize(750, 750), true, QString("Plumora - Administration")};
    }
    return {};
}

}  // namespace

void Plumora::apply_window_settings(Screen screen) { ::apply_window_settings(*this, settings_of(screen)); }
