// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

class ScreenContext;

// The gradebook's chart of the marks over time, redrawn as the grades change.
class ProgressWindow : public QObject {
public:
    explicit ProgressWindow(ScreenContext& context) : context_(context) {}

    void show_progress_chart();

private:
    ScreenContext& context_;
};
