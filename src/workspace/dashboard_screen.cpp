// Temporary landing screen until the dashboard is built.
#include <QVBoxLayout>

#include "app/plumora.h"
#include "ui/look.h"

void Plumora::show_dashboard() {
    clear_screen();
    apply_window_settings(Screen::Dashboard);
    auto* title = look::label(main_container, t("m"), look::font(look::Face::Light, 45));
    main_container->layout()->addWidget(title);
}
