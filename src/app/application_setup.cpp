/*
 * Applies the desktop identity, the look and the French toolkit texts, in that order.
 */
#include "app/application_setup.h"

#include <QApplication>

#include "app/desktop_identity.h"
#include "ui/look.h"
#include "ui/toolkit_french.h"

void set_up_application(QApplication& app) {
    present_to_desktop(app);
    look::apply(app);
    install_toolkit_french(app);
}
