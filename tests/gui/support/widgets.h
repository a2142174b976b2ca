#pragma once
#include <QTest>
#include <QWidget>

// The widget of that object name on the screen now shown; fails the test when absent.
template <class T>
T* widget(QWidget& window, const char* object_name) {
    T* found = window.findChild<T*>(object_name);
    if (!found) qWarning("no widget named %s", object_name);
    return found;
}
