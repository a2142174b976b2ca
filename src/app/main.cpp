#include <QApplication>

#include "app/plumora.h"
#include "ui/look.h"
#include "ui/qt_platform.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    look::apply(app);
    QtPlatform platform;
    Plumora window(platform);
    if (!window.started()) return 1;
    window.show();
    return app.exec();
}
