// SPDX-License-Identifier: GPL-3.0-or-later
// A second baseline: the empty window with one line of text, since the first
// text drawn pays for loading the font machinery whatever the program.
#include <QLabel>
#include <QMainWindow>

#include "first_paint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setFixedSize(450, 600);
    QLabel heading("Plumora", &window);
    QuitOnFirstPaint quit(window);
    window.show();
    return app.exec();
}
