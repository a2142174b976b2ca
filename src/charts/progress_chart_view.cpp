// SPDX-License-Identifier: GPL-3.0-or-later
// The charting module: a line chart of dated marks, drawn with Qt Charts.
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>
#include <algorithm>
#include <limits>

#include "charts/chart_module.h"

namespace {

// Builds a dark chart with a date axis and a mark axis, and refills it on demand. The program
// reaches both functions through the exported entry: make_view creates the view and its axes once,
// then draw replaces the lines while reusing those axes, so it needs a view that came from
// make_view.
constexpr qint64 one_day = 24LL * 60 * 60 * 1000;

QWidget* make_view(QWidget* parent) {
    auto* chart = new QChart;
    chart->setTheme(QChart::ChartThemeDark);
    chart->setBackgroundRoundness(0);
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto* days = new QDateTimeAxis(chart);
    days->setFormat("dd/MM/yyyy");
    days->setTitleText("Date");
    auto* marks = new QValueAxis(chart);
    marks->setLabelFormat("%.0f");
    marks->setTitleText("Note sur 20");
    chart->addAxis(days, Qt::AlignBottom);
    chart->addAxis(marks, Qt::AlignLeft);
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setObjectName("progress.chart");
    view->setAccessibleName("Graphique de l'évolution des notes");
    return view;
}

void draw(QWidget* widget, const chart_module::Picture& picture) {
    // A null widget or one that is not a chart view is left alone.
    auto* view = qobject_cast<QChartView*>(widget);
    if (!view) return;
    QChart* chart = view->chart();
    // Deletes the old series but keeps the axes, which the casts below expect as make_view added
    // them.
    chart->removeAllSeries();
    auto* days = static_cast<QDateTimeAxis*>(chart->axes(Qt::Horizontal).value(0));
    auto* marks = static_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
    // The bounds start inverted: the first point replaces both, and without points first stays
    // above last, so the date range is left as it was.
    qint64 first = std::numeric_limits<qint64>::max(), last = std::numeric_limits<qint64>::min();
    for (const chart_module::Line& line : picture.lines) {
        auto* series = new QLineSeries;
        series->setName(line.name);
        QPen pen(line.color);
        pen.setWidthF(line.dashed ? 2.5 : 2);
        if (line.dashed) pen.setStyle(Qt::DashLine);
        series->setPen(pen);
        series->setPointsVisible(line.points_shown);
        series->replace(line.points);
        for (const QPointF& point : line.points) {
            first = std::min(first, static_cast<qint64>(point.x()));
            last = std::max(last, static_cast<qint64>(point.x()));
        }
        // The series must be in the chart before it can be attached to the axes or have a legend
        // marker.
        chart->addSeries(series);
        series->attachAxis(days);
        series->attachAxis(marks);
        // Legend labels read markup; a subject name is shown as it is written.
        for (QLegendMarker* marker : chart->legend()->markers(series))
            marker->setLabel(line.name.toHtmlEscaped().prepend("<span>").append("</span>"));
    }
    if (first <= last) {
        // A single day still gets a width to stand in.
        days->setRange(QDateTime::fromMSecsSinceEpoch(first - one_day / 2),
                       QDateTime::fromMSecsSinceEpoch(last + one_day / 2));
    }
    marks->setRange(picture.low, picture.high);
    // One tick every 5 marks, both ends included: 0 to 20 gives 20 / 5 + 1 = 5.
    marks->setTickCount(static_cast<int>((picture.high - picture.low) / 5) + 1);
}

const chart_module::Entry entry{chart_module::version, make_view, draw};

}  // namespace

// C linkage leaves the name unmangled, so that it matches entry_name when looked up at run time.
extern "C" Q_DECL_EXPORT const chart_module::Entry* plumora_chart_module() { return &entry; }
