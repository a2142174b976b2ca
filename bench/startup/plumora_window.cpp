// SPDX-License-Identifier: GPL-3.0-or-later
// Plumora's start-up up to the drawn sign-in screen.
#include "app/application_setup.h"
#include "app/plumora.h"
#include "first_paint.h"
#include "ui/qt_platform.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    set_up_application(app);
    QtPlatform platform;
    Plumora window(platform);
    if (!window.started()) return 1;
    QuitOnFirstPaint quit(window);
    window.show();
    return app.exec();
}
