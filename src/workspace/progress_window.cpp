// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/progress_window.h"

#include <QBuffer>
#include <QDate>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "charts/chart_module.h"
#include "context/data_files.h"
#include "context/screen_context.h"
#include "store/paths.h"
#include "ui/centred_dialog.h"
#include "ui/look.h"
#include "ui/platform.h"
#include "workspace/chart_loader.h"
#include "workspace/rules/grade_progress.h"
#include "workspace/tool_screen.h"

using namespace plumora;

namespace {

// The line of a subject without a tile of its own.
const char* const neutral_color = "#9e9e9e";
// The chart's horizontal axis counts milliseconds from 1 January 1970, so day numbers are
// multiplied by this. The 64-bit literal keeps the product out of 32-bit arithmetic.
constexpr qint64 one_day = 24LL * 60 * 60 * 1000;
constexpr qint64 unix_day_0 = 2440588;  // the Julian day of 1 January 1970
// A subject's marks are dotted while a pupil can tell the dots apart; past
// that the line alone shows them, and costs far less to draw.
constexpr std::size_t most_dotted_marks = 150;

// Gives one point for each progress point in the same order, so the line runs left to right only
// because the subject's points already come sorted by day.
QList<QPointF> chart_points(const std::vector<grades::ProgressPoint>& points) {
    QList<QPointF> drawn;
    drawn.reserve(static_cast<qsizetype>(points.size()));
    for (const grades::ProgressPoint& point : points) {
        // Noon UTC: the axis writes local days, which are that day within
        // twelve hours either way; the time zone is not asked for each point.
        const qint64 day = QDate(point.day.year, point.day.month, point.day.day).toJulianDay() - unix_day_0;
        // For 2 January 1970 the day is 1, so x is 86,400,000 + 43,200,000 = 129,600,000, which is
        // noon of that day.
        drawn.append(QPointF(static_cast<double>(day * one_day + one_day / 2), point.mark));
    }
    return drawn;
}

// French needs separate wording for none, one and several. The reason is appended only when
// something was left out.
QString left_out_text(std::size_t count) {
    if (count == 0) return "Toutes les notes sont affichées.";
    const QString why = " : date illisible, barème de 0 ou moins, ou valeur non finie.";
    return count == 1 ? "1 note non affichée" + why : QString("%1 notes non affichées").arg(count) + why;
}

// Marks past 20 or below 0 are stored as entered; the axis widens to show them.
void widen_to_marks(chart_module::Picture& picture) {
    for (const chart_module::Line& line : picture.lines)
        for (const QPointF& point : line.points) {
            // Bounds move outwards only, in steps of 5: a mark of 23 gives 5 * ceil(4.6) = 25 and
            // a mark of -2 gives -5. Marks already inside the range change nothing, and neither
            // does a picture without lines.
            picture.low = std::min(picture.low, 5 * std::floor(point.y() / 5));
            picture.high = std::max(picture.high, 5 * std::ceil(point.y() / 5));
        }
}

}  // namespace

// Builds the window once, then leaves its content to one redraw function that serves both the
// first display and later changes of the grades.
void ProgressWindow::show_progress_chart() {
    if (tool_screen::bring_forward(context_.windows_of(WindowOwner::Pupil), "progress.window")) return;
    // The chart module is fetched before the window is opened, so a module that can't be had
    // leaves no half-built window behind.
    const chart_module::Entry* module = chart_loader::entry(context_.platform(), &context_.window());
    if (!module) return;

    QWidget* window = context_.open_secondary_window(WindowOwner::Pupil, "progress.window",
                                                     "Évolution de mes notes", QSize(800, 500));
    auto* column = new QVBoxLayout(window);
    column->setContentsMargins(10, 10, 10, 10);
    QWidget* view = module->make_view(window);
    // The chart and the "no grade" label both take the stretch. Redraw hides one of them, and the
    // layout gives the whole room to the other.
    column->addWidget(view, 1);
    auto* empty = look::label(window, "Aucune note à afficher.", look::font(look::Face::Regular, 16), "gray");
    empty->setObjectName("progress.empty");
    empty->setAlignment(Qt::AlignCenter);
    column->addWidget(empty, 1);
    auto* left_out = look::label(window, {}, look::font(look::Face::Regular, 12), "gray");
    left_out->setObjectName("progress.left_out");
    column->addWidget(left_out);
    auto* save = look::button(window, "Enregistrer l'image (.png)", look::blue, look::blue_hover);
    look::name(save, "progress.save", save->text());
    save->setMinimumHeight(28);
    column->addWidget(save, 0, Qt::AlignRight);

    // The widget pointers are copied into the function and stay valid as long as the window does.
    // It also reaches the context through `this`, so this object has to outlive the window.
    const auto redraw = [this, module, view, empty, left_out, save] {
        // Everything is recomputed from the current grades, so no state of an earlier drawing has
        // to be kept in step.
        const grades::Progress progress = grades::progress(context_.notes_data());
        chart_module::Picture picture;
        for (const grades::SubjectProgress& subject : progress.subjects) {
            const QString color = QString::fromStdString(
                grades::subject_color(context_.subjects_data(), subject.subject, neutral_color));
            picture.lines.append({context_.subject_display_name(QString::fromStdString(subject.subject)),
                                  QColor(color), false, subject.points.size() <= most_dotted_marks,
                                  chart_points(subject.points)});
        }
        // Added after the subjects' lines and never dotted, whatever its number of points. It is
        // absent when no day has a finite average.
        if (!progress.overall.empty())
            picture.lines.append(
                {"Moyenne générale", QColor(look::theme_text), true, false, chart_points(progress.overall)});
        // Has to come after the last line is added and before drawing, or marks outside the axis
        // would not be counted in its range.
        widen_to_marks(picture);
        module->draw(view, picture);
        // The chart, the label and the save button all follow this one value, so an empty chart
        // can't be exported.
        const bool drawn = !picture.lines.isEmpty();
        view->setVisible(drawn);
        empty->setVisible(!drawn);
        save->setEnabled(drawn);
        left_out->setText(left_out_text(progress.left_out));
    };
    redraw();
    // Using the window as the connection's context ends the connection when the window is
    // destroyed. Without it a later change of the grades would redraw deleted widgets.
    connect(&context_, &ScreenContext::notes_changed, window, redraw);

    connect(save, &QPushButton::clicked, window, [this, window, view] {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // The image is the chart widget as it now stands, at its current size. The label under it
        // and the button are not part of it.
        if (!view->grab().save(&buffer, "PNG")) {
            context_.platform().error(window, "Erreur", "L'image du graphique n'a pas pu être produite.");
            return;
        }
        // The text view only borrows the bytes of `png`, which lives until this handler returns.
        tool_screen::save_export(context_.platform(), window, context_.files().folder.root(),
                                 "Enregistrer l'image", "evolution-notes.png", "Image PNG (*.png)",
                                 std::string_view(png.constData(), png.size()));
    });
    look::show_over_parent(window);
}
