#include "ui/kept_focus.h"

#include <QWidget>

#include "ui/focus_rules.h"

namespace look {

namespace {

bool takes_keyboard(const QWidget* control) {
    return control->isEnabled() && control->focusPolicy() != Qt::NoFocus;
}

// The first control beside `control` (in the same row) that destroys nothing.
QWidget* harmless_beside(const QWidget* control) {
    if (!control->parentWidget()) return nullptr;
    for (QWidget* other : control->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (takes_keyboard(other) && !is_destructive(other)) return other;
    return nullptr;
}

}  // namespace

KeptFocus keep_focus(const QWidget* screen) {
    KeptFocus kept;
    const QWidget* focused = screen->window()->focusWidget();
    if (focused && screen->isAncestorOf(focused)) {
        kept.name = focused->objectName();
        kept.destructive = is_destructive(focused);
    }
    for (const WindowedColumn* list : screen->findChildren<WindowedColumn*>())
        if (!list->objectName().isEmpty()) kept.lists.emplace_back(list->objectName(), list->place());
    return kept;
}

QWidget* give_back_focus(QWidget* screen, const KeptFocus& kept) {
    QWidget* target = nullptr;
    bool found_in_list = false;
    for (WindowedColumn* list : screen->findChildren<WindowedColumn*>())
        for (const auto& [name, place] : kept.lists)
            if (name == list->objectName()) {
                QWidget* given = list->reopen_at(place);
                if (place.row) {
                    found_in_list = true;
                    target = given;
                }
            }
    if (!found_in_list && !kept.name.isEmpty()) {
        QWidget* named = screen->findChild<QWidget*>(kept.name);
        if (named && takes_keyboard(named)) target = is_destructive(named) ? harmless_beside(named) : named;
    }
    if (!target && kept.destructive)
        for (QWidget* control : screen->findChildren<QWidget*>())
            if (is_undo(control) && takes_keyboard(control)) return control;
    return target;
}

}  // namespace look
