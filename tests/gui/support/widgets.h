// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QTest>
#include <QWidget>
#include <source_location>
#include <type_traits>

namespace widget_support {

// What a test goes on with once it has failed for want of a widget: clicking
// it, reading it or typing into it does nothing, and the test's later checks
// report what they find rather than the binary dying on a null pointer.
template <class T>
T* stand_in() {
    T* made = nullptr;
    if constexpr (std::is_default_constructible_v<T>) made = new T;
    else if constexpr (std::is_constructible_v<T, QWidget*>)
        made = new T(nullptr);
    else if constexpr (std::is_constructible_v<T, QString, QWidget*>)
        made = new T(QString(), nullptr);
    else
        made = new T(QString(), Qt::ElideRight, nullptr);
    return made;
}

}  // namespace widget_support

// The widget of that object name on the screen now shown. When there is
// none, the test fails there, naming it, and gets a stand-in that belongs to
// no window.
template <class T>
T* widget(QWidget& window, const char* object_name,
          std::source_location caller = std::source_location::current()) {
    if (T* found = window.findChild<T*>(object_name)) return found;
    QTest::qFail(qPrintable(QString("aucun widget « %1 » dans la fenêtre").arg(object_name)),
                 caller.file_name(), int(caller.line()));
    // One per type for the whole run, never deleted: it may outlive the application.
    static T* const shared = widget_support::stand_in<T>();
    return shared;
}
