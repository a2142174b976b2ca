// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

class ScreenContext;

// What the next test needs for a target average, with grades that are only
// imagined; it follows the gradebook's changes and writes nothing.
class ObjectiveWindow : public QObject {
public:
    explicit ObjectiveWindow(ScreenContext& context) : context_(context) {}

    void show_objective_window();

private:
    ScreenContext& context_;
};
