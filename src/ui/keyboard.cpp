// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace look {

namespace {

constexpr const char* rules_name = "look.keyboard_rules";
constexpr const char* escape_closes = "look_escape_closes";
constexpr const char* escape_clears = "look_escape_clears";

// A key goes first to the focused widget of its window (the window itself
// when nothing in it has the focus), then up to its parents if ignored.
bool is_first_receiver(QWidget& widget) {
    const QWidget* focused = widget.window()->focusWidget();
    return focused ? focused == &widget : widget.isWindow();
}

// Watches every key before the widget that has the focus sees it.
class KeyboardRules final : public QObject {
public:
    explicit KeyboardRules(QObject* parent) : QObject(parent) { setObjectName(rules_name); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !is_first_receiver(*widget)) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers != Qt::NoModifier) return false;
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (auto* button = qobject_cast<QPushButton*>(widget); button && button->isEnabled()) {
                // Held down, the key would press again and again, where Space presses once.
                if (!key->isAutoRepeat()) button->click();
                return true;
            }
            return false;
        case Qt::Key_Escape:
            if (auto* field = qobject_cast<QLineEdit*>(widget);
                field && field->property(escape_clears).toBool()) {
                field->clear();
                return true;
            }
            if (QWidget* window = widget->window(); window->property(escape_closes).toBool()) {
                window->close();
                return true;
            }
            return false;
        default: return false;
        }
    }
};

}  // namespace

void use_keyboard_rules(QApplication& app) {
    if (app.findChild<QObject*>(rules_name, Qt::FindDirectChildrenOnly)) return;
    app.installEventFilter(new KeyboardRules(&app));
}

void close_on_escape(QWidget* window) { window->setProperty(escape_closes, true); }

void clear_on_escape(QLineEdit* field) { field->setProperty(escape_clears, true); }

void chain_tab_order(const QList<QWidget*>& widgets) {
    for (qsizetype i = 1; i < widgets.size(); ++i) QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

}  // namespace look
