// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/spoken_combo_box.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QTimer>

#include "ui/spoken.h"

namespace look {

namespace {

// A combo box as the toolkit presents it (its list as its child, an action
// that opens and closes the list) but named by its label and its value: on
// this desktop the toolkit names it by its value and puts the label in a
// relation that the reader does not say together with the value.
class LabelledComboBox final : public QAccessibleWidget {
public:
    explicit LabelledComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name: return spoken_text(combo_box_name(*box()));
        case QAccessible::Value: return spoken_text(box()->currentText());
        default: return QAccessibleWidget::text(kind);
        }
    }

    // Its list, which the reader reads as it opens.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == box()->view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction()) return;
        if (box()->view()->isVisible()) box()->hidePopup();
        else
            box()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* combo_box_interface(const QString& class_name, QObject* object) {
    if (class_name != QLatin1String("QComboBox")) return nullptr;
    auto* box = static_cast<QComboBox*>(object);
    // An editable box is read through its text field, as the toolkit has it.
    return box->isEditable() ? nullptr : new LabelledComboBox(box);
}

constexpr const char* heard_property = "look.value_heard";
constexpr const char* closing_property = "look.list_closing";

void say_value_changes(QComboBox* box) {
    if (box->property(heard_property).toBool()) return;
    box->setProperty(heard_property, true);
    QObject::connect(box, &QComboBox::currentIndexChanged, box, [box] {
        // A value chosen in the list comes as the list closes; the reader says
        // the box, value and all, as the keyboard comes back to it.
        if (box->hasFocus() && !box->view()->isVisible() && !box->property(closing_property).toBool())
            announce(box, box->currentText());
    });
}

// The combo box whose list `widget` is, when it is one.
QComboBox* box_of_list(QObject* widget) {
    auto* list = qobject_cast<QWidget*>(widget);
    if (!list || !list->isWindow()) return nullptr;
    auto* box = qobject_cast<QComboBox*>(list->parentWidget());
    return box && box->view()->window() == list ? box : nullptr;
}

// A value changes with the keys only where the keyboard is; a list that
// closes marks the change that follows at once as the list's.
class ComboBoxWatch final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            if (auto* box = qobject_cast<QComboBox*>(watched)) say_value_changes(box);
        } else if (event->type() == QEvent::Hide) {
            if (QComboBox* box = box_of_list(watched)) {
                box->setProperty(closing_property, true);
                QTimer::singleShot(0, box, [box] { box->setProperty(closing_property, false); });
            }
        }
        return false;
    }
};

}  // namespace

void speak_combo_boxes() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(combo_box_interface);
    qApp->installEventFilter(new ComboBoxWatch(qApp));
}

QString combo_box_name(const QComboBox& box) {
    const QString value = box.currentIndex() < 0 ? box.placeholderText() : box.currentText();
    const QString label = box.accessibleName();
    if (label.isEmpty()) return value;
    return value.isEmpty() ? label : label + " : " + value;
}

}  // namespace look
