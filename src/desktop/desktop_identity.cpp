// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/desktop_identity.h"

#include <QApplication>
#include <QIcon>

void present_to_desktop(QApplication& app) {
    // The window class the menu entry's StartupWMClass names under X11, and the
    // entry itself under Wayland.
    QApplication::setApplicationName("Plumora");
    QApplication::setDesktopFileName("plumora");
    // The PNGs sit in share/ beside bin/ both in the build folder and in an
    // installed prefix. Every size given is decoded before the first paint and
    // handed to the window manager, so the window carries the sizes panels and
    // window switchers draw; larger ones come from the installed theme icons.
    const QString icons = QApplication::applicationDirPath() + "/../share/icons/hicolor/";
    QIcon icon;
    for (int size : {48, 128})
        icon.addFile(icons + QString("%1x%1/apps/plumora.png").arg(size), QSize(size, size));
    app.setWindowIcon(icon);
}
