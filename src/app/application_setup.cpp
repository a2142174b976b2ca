// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application_setup.h"

#include <QApplication>

#include "desktop/desktop_identity.h"
#include "desktop/toolkit_french.h"
#include "ui/look.h"

// Gives the one application object its desktop identity, its look and its French texts, in that
// order.
void set_up_application(QApplication& app) {
    present_to_desktop(app);
    look::apply(app);
    install_toolkit_french(app);
}
