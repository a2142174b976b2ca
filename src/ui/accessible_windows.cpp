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

// The toolkit keeps one of each factory, however often it is given.
void expose_plain_windows_as_windows() { QAccessible::installFactory(plain_window_interface); }

}  // namespace look
