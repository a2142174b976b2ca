// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline: an empty Qt main window of the sign-in screen's size.
#include <QMainWindow>

#include "first_paint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setFixedSize(450, 600);
    QuitOnFirstPaint quit(window);
    window.show();
    return app.exec();
}
