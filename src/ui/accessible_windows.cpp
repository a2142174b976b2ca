#include "ui/accessible_windows.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace look {

namespace {

// The toolkit's own interface serves every other object.
QAccessibleInterface* plain_window_interface(const QString& class_name, QObject* object) {
    if (class_name != QLatin1String("QWidget") || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (!widget->isWindow()) return nullptr;
    // Its name is the accessible name, else the window title.
    return new QAccessibleWidget(widget, QAccessible::Window);
}

}  // namespace

void expose_plain_windows_as_windows() {
    static const bool installed = [] {
        QAccessible::installFactory(plain_window_interface);
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace look
