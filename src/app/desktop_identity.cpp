#include "app/desktop_identity.h"

#include <QApplication>
#include <QIcon>

void present_to_desktop(QApplication& app) {
    // The window class the menu entry's StartupWMClass names under X11, and the
    // entry itself under Wayland.
    QApplication::setApplicationName("Plumora");
    QApplication::setDesktopFileName("plumora");
    // The PNGs sit in share/ beside bin/ both in the build folder and in an
    // installed prefix; a file is read only when the window needs that size.
    const QString icons = QApplication::applicationDirPath() + "/../share/icons/hicolor/";
    QIcon icon;
    for (int size : {48, 128, 256})
        icon.addFile(icons + QString("%1x%1/apps/plumora.png").arg(size), QSize(size, size));
    app.setWindowIcon(icon);
}
