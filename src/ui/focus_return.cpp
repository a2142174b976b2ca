// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/focus_return.h"

#include <QApplication>
#include <QTimer>

namespace look {

namespace {

// Lives as the window's child, holding its screen's start.
class ScreenStart final : public QObject {
public:
    explicit ScreenStart(QWidget* window) : QObject(window) { setObjectName(object_name); }
    static constexpr const char* object_name = "look.screen_start";
    QPointer<QWidget> start;
};

bool can_take_focus(const QWidget* widget) {
    return widget && widget->isVisible() && widget->isEnabled() && widget->focusPolicy() != Qt::NoFocus;
}

QWidget* start_of(QWidget* window) {
    if (auto* held = window->findChild<ScreenStart*>(ScreenStart::object_name, Qt::FindDirectChildrenOnly);
        held && can_take_focus(held->start))
        return held->start;
    // No start set: the first control Tab reaches.
    for (QWidget* next = window->nextInFocusChain(); next && next != window; next = next->nextInFocusChain())
        if (next->window() == window && can_take_focus(next) && (next->focusPolicy() & Qt::TabFocus))
            return next;
    return nullptr;
}

}  // namespace

FocusReturn::FocusReturn(QWidget* fallback)
    : control_(QApplication::focusWidget()),
      window_(QApplication::activeWindow()),
      fallback_(fallback ? fallback->window() : nullptr) {
    if (!window_ && control_) window_ = control_->window();
}

void FocusReturn::give_back() const {
    QWidget* window = window_ && window_->isVisible() ? window_.data() : fallback_.data();
    if (!window || !window->isVisible()) return;
    if (const QWidget* modal = QApplication::activeModalWidget(); modal && modal != window) return;
    window->raise();
    window->activateWindow();
    QWidget* target = can_take_focus(control_) && control_->window() == window ? control_.data() : nullptr;
    if (!target && can_take_focus(window->focusWidget())) target = window->focusWidget();
    if (!target) target = start_of(window);
    if (target) target->setFocus(Qt::ActiveWindowFocusReason);
}

void return_focus_when_closed(QWidget* window) {
    const FocusReturn back(window->parentWidget());
    // A screen rebuilt while the window was up is shown only once the event
    // loop runs on: until then none of its controls can take the keyboard,
    // and the one its window holds would get it without the reader being told.
    QObject::connect(window, &QObject::destroyed, qApp,
                     [back] { QTimer::singleShot(0, qApp, [back] { back.give_back(); }); });
}

void set_screen_start(QWidget* start) {
    QWidget* window = start->window();
    auto* held = window->findChild<ScreenStart*>(ScreenStart::object_name, Qt::FindDirectChildrenOnly);
    if (!held) held = new ScreenStart(window);
    held->start = start;
}

void show_active(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace look
