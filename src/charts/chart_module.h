// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>

class QWidget;

// The chart drawing lives in a module of its own, loaded the first time a
// chart is shown, so that the program starts without the charting library.
// This header is all the program and the module share: plain Qt values.
namespace chart_module {

// One line of the chart; x is a time in milliseconds since the epoch.
struct Line {
    QString name;  // shown as plain text in the legend
    QColor color;
    bool dashed = false;
    bool points_shown = true;
    QList<QPointF> points;
};

struct Picture {
    QList<Line> lines;
    double low = 0, high = 20;  // the vertical axis
};

// What the module hands over. `version` changes whenever this header does,
// so that a module from another build is refused rather than misread.
struct Entry {
    int version;
    // A chart view, empty until drawn.
    QWidget* (*make_view)(QWidget* parent);
    // Replaces whatever the view showed.
    void (*draw)(QWidget* view, const Picture& picture);
};

inline constexpr int version = 1;
inline constexpr const char* entry_name = "plumora_chart_module";
using EntryFunction = const Entry* (*)();

}  // namespace chart_module
