// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessible_windows.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QFocusEvent>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace look {

namespace {

// Set before the pane is first asked for, which is when its interface is made.
constexpr const char* screen_property = "look.screen";
constexpr const char* row_property = "look.row";

// The toolkit's own interface serves every other object.
QAccessibleInterface* plain_window_interface(const QString& class_name, QObject* object) {
    if (class_name != QLatin1String("QWidget") || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // A grouping is what the reader names as it enters it; a plain widget is a
    // filler it passes over in silence.
    if (widget->property(screen_property).toBool())
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (widget->property(row_property).toBool()) return new QAccessibleWidget(widget, QAccessible::ListItem);
    if (!widget->isWindow()) return nullptr;
    // Its name is the accessible name, else the window title.
    return new QAccessibleWidget(widget, QAccessible::Window);
}

}  // namespace

// The toolkit keeps one of each factory, however often it is given.
void expose_plain_windows_as_windows() { QAccessible::installFactory(plain_window_interface); }

QWidget* screen_pane(QWidget* parent) {
    auto* pane = new QWidget(parent);
    pane->setProperty(screen_property, true);
    return pane;
}

void name_screen(QWidget* pane, const QString& heading) { pane->setAccessibleName(heading); }

namespace {

// Takes the note off once the keyboard has moved on within the window; a
// window that goes inactive and comes back keeps it.
class NoteUntilLeft final : public QObject {
public:
    explicit NoteUntilLeft(QWidget* row) : QObject(row) { row->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) {
            static_cast<QWidget*>(watched)->setAccessibleDescription({});
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void read_after_row(QWidget* row, const QString& note) {
    if (!row) return;
    row->setAccessibleDescription(note);
    new NoteUntilLeft(row);
}

void make_readable_row(QWidget* row, const QString& text) {
    row->setProperty(row_property, true);
    row->setFocusPolicy(Qt::TabFocus);
    row->setAccessibleName(text);
}

}  // namespace look
