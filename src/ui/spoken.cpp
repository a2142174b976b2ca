// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/spoken.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace look {

namespace {

AccessibilityListener listener = nullptr;

// The line edit that has just been given the focus and has not yet had its
// focus reported: its caret and selection wait until then.
QPointer<QObject> entering;

bool is_text_event(QAccessible::Event type) {
    switch (type) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged: return true;
    default: return false;
    }
}

// A field that hides what is typed in it. Its text events carry the typed
// characters whatever the field shows; the reader hears nothing for a key.
bool is_hidden_field(QObject* object) {
    const auto* field = qobject_cast<QLineEdit*>(object);
    return field && field->echoMode() != QLineEdit::Normal;
}

bool withheld(QAccessibleEvent* event) {
    QObject* object = event->object();
    const QAccessible::Event type = event->type();
    if (type == QAccessible::Focus) {
        entering = nullptr;
        return false;
    }
    if (!object || !is_text_event(type)) return false;
    if (is_hidden_field(object)) return true;
    return object == entering &&
           (type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged);
}

void filter(QAccessibleEvent* event);

void deliver(QAccessibleEvent* event) {
    if (listener) {
        listener(event);
        return;
    }
    // The toolkit hands an event to the bus only while no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(filter);
}

void filter(QAccessibleEvent* event) {
    if (!withheld(event)) deliver(event);
}

// A line edit reports its caret while it takes the focus, before the focus
// itself is reported.
class FocusWatch final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn && qobject_cast<QLineEdit*>(watched)) entering = watched;
        return false;
    }
};

// A notice has no widget: the reader is told it appeared and asks for its
// text, so it is kept a while after. It hangs from the application rather
// than from its window: the reader says a notice's ancestors before it, and
// a dialog's title and labels before each value of a combo box bury it.
class Notice final : public QAccessibleInterface {
public:
    Notice(QWidget* window, QString text) : window_(window), text_(std::move(text)) {}

    bool isValid() const override { return !window_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? text_ : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return window_ ? window_->frameGeometry() : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

private:
    QPointer<QWidget> window_;
    QString text_;
};

constexpr int notice_kept_ms = 60'000;

}  // namespace

void pass_accessibility_through_filter() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installUpdateHandler(filter);
    qApp->installEventFilter(new FocusWatch(qApp));
}

QString spoken_text(const QString& text) {
    QString said = text;
    for (QChar& c : said)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = ' ';
    return said;
}

bool accessibility_heard() { return listener || QAccessible::isActive(); }

void send_accessibility_event(QAccessibleEvent* event) {
    if (listener) listener(event);
    else
        QAccessible::updateAccessibility(event);
}

void pass_accessibility_event(QAccessibleEvent* event) { filter(event); }

void announce(QWidget* about, const QString& text) {
    if (!about || text.trimmed().isEmpty() || !accessibility_heard()) return;
    auto* notice = new Notice(about->window(), spoken_text(text));
    const QAccessible::Id id = QAccessible::registerAccessibleInterface(notice);
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    send_accessibility_event(&shown);
    QTimer::singleShot(notice_kept_ms, qApp, [id] { QAccessible::deleteAccessibleInterface(id); });
}

void set_accessibility_listener(AccessibilityListener chosen) { listener = chosen; }

}  // namespace look
