// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kept_focus.h"

#include <QLineEdit>
#include <QVariant>
#include <QWidget>

#include "ui/focus_rules.h"

namespace look {

namespace {

// Carries the keyboard's place, the lists' places and field texts across a screen's rebuild.
// keep_focus reads the old screen and leaves the texts on its window, fields built next pick
// theirs up there, then give_back_focus drops the texts, reopens the lists and returns a control
// without focusing it. Object names match old to new, so both builds must use the same ones.
constexpr const char* kept_text = "look_kept_text";
// On the window, which outlasts its screens' containers: field name -> text.
constexpr const char* kept_texts = "look_kept_texts";

bool takes_keyboard(const QWidget* control) {
    return control->isEnabled() && control->focusPolicy() != Qt::NoFocus;
}

// The first control beside `control` (in the same row) that destroys nothing.
QWidget* harmless_beside(const QWidget* control) {
    if (!control->parentWidget()) return nullptr;
    // `control` is among these children too, but the caller passes a destructive one, so it is
    // skipped.
    for (QWidget* other : control->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (takes_keyboard(other) && !is_destructive(other)) return other;
    return nullptr;
}

}  // namespace

void keep_text_on_rebuild(QLineEdit* field) {
    field->setProperty(kept_text, true);
    for (const QWidget* above = field->parentWidget(); above; above = above->parentWidget()) {
        const QVariant texts = above->property(kept_texts);
        // With no texts held above it, as on a first build, the field keeps its own; a name
        // missing from the map empties it.
        if (!texts.isValid()) continue;
        field->setText(texts.toMap().value(field->objectName()).toString());
        return;
    }
}

KeptFocus keep_focus(QWidget* screen) {
    KeptFocus kept;
    const QWidget* focused = screen->window()->focusWidget();
    if (focused && screen->isAncestorOf(focused)) {
        kept.name = focused->objectName();
        kept.destructive = is_destructive(focused);
    }
    for (const WindowedColumn* list : screen->findChildren<WindowedColumn*>())
        if (!list->objectName().isEmpty()) kept.lists.emplace_back(list->objectName(), list->place());
    QVariantMap texts;
    for (const QLineEdit* field : screen->findChildren<QLineEdit*>())
        if (field->property(kept_text).toBool()) texts.insert(field->objectName(), field->text());
    screen->window()->setProperty(kept_texts, texts);
    return kept;
}

QWidget* give_back_focus(QWidget* screen, const KeptFocus& kept) {
    screen->window()->setProperty(kept_texts, QVariant());  // the fields of this build have taken them
    QWidget* target = nullptr;
    bool found_in_list = false;
    for (WindowedColumn* list : screen->findChildren<WindowedColumn*>())
        for (const auto& [name, place] : kept.lists)
            if (name == list->objectName()) {
                QWidget* given = list->reopen_at(place);
                // A place with a row settles the target even when the list gives back null: the
                // lookup by name is then skipped.
                if (place.row) {
                    found_in_list = true;
                    target = given;
                }
            }
    if (!found_in_list && !kept.name.isEmpty()) {
        QWidget* named = screen->findChild<QWidget*>(kept.name);
        if (named && takes_keyboard(named)) target = is_destructive(named) ? harmless_beside(named) : named;
    }
    // Reached with a deletion button that has no harmless neighbour, or whose row has gone: the
    // undo button is tried before returning null.
    if (!target && kept.destructive)
        for (QWidget* control : screen->findChildren<QWidget*>())
            if (is_undo(control) && takes_keyboard(control)) return control;
    return target;
}

}  // namespace look
