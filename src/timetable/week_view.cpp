// SPDX-License-Identifier: GPL-3.0-or-later
#include "timetable/week_view.h"

#include <QColor>
#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "ui/elided_text.h"
#include "ui/look.h"
#include "ui/plain_text.h"

namespace {

// Draws the week as a grid of six day columns and lays a button for each lesson over it. Positions
// come from two functions, day_x across and y_of down, worked out from the widget's current size;
// headings, blocks and painted lines share them and so stay aligned. The place method applies them
// to the child widgets after each added block and each resize, while paintEvent draws the
// background and the hours. BlockButton stacks a lesson's texts inside its own rectangle.
constexpr int hours_width = 48;
constexpr int heading_height = 30;
constexpr int days = 6;
constexpr int block_padding = 4;

const QColor day_color(look::grey_1a), today_color("#1c2a3a"), line_color(look::grey_333);

// Dark text on a light tile, as a pupil may choose one.
QString text_on(const QColor& fill) { return fill.lightnessF() > 0.62 ? "#111111" : "#ffffff"; }

}  // namespace

// The end is kept at least one hour after the start, since y_of divides by the span between them.
WeekView::WeekView(QWidget* parent, const QStringList& headings, const QStringList& spoken_headings,
                   int today, int first_hour, int end_hour)
    : QWidget(parent), today_(today), first_hour_(first_hour), end_hour_(std::max(end_hour, first_hour + 1)) {
    for (int day = 0; day < days; ++day) {
        const bool is_today = day == today_;
        // `value` gives an empty text when the list is shorter than six, where indexing would go
        // out of range.
        auto* heading = look::label(this, headings.value(day), look::font(look::Face::Regular, 13, is_today));
        heading->setAlignment(Qt::AlignCenter);
        heading->setObjectName(QString("timetable.day.%1").arg(day));
        heading->setAccessibleName(spoken_headings.value(day));
        if (is_today) heading->setStyleSheet(QString("background: %1; color: white;").arg(look::blue));
        headings_.push_back(heading);
    }
    // In a resizable scroll area this floor makes a low window scroll instead of squeezing the
    // hours.
    setMinimumHeight(minimumSizeHint().height());
}

// The view is the button's Qt parent and deletes it; the caller gets the pointer to connect its
// click. The block is kept beside the button because place needs its times and columns again at
// each resize.
QPushButton* WeekView::add_block(const Block& block, const QString& object_name) {
    auto* button = new BlockButton(block, object_name, this);
    blocks_.emplace_back(block, button);
    place();
    return button;
}

QSize WeekView::minimumSizeHint() const {
    return {hours_width + days * 60, heading_height + (end_hour_ - first_hour_) * smallest_hour};
}

QSize WeekView::sizeHint() const { return minimumSizeHint(); }

// Multiplies before dividing, which spreads the leftover pixels: at a width of 412 the columns
// start at 48, 108, 169 and so on, and day 6 gives 412, the right edge.
int WeekView::day_x(int day) const { return hours_width + day * (width() - hours_width) / days; }

// Takes minutes since midnight. For 8 to 17 at a height of 571 a minute is one pixel: 9:30 is 570
// minutes and gives 30 + 90 = 120. The 1 taken off keeps the last hour's line, at 570, inside the
// widget.
int WeekView::y_of(int minutes) const {
    const int span = (end_hour_ - first_hour_) * 60;
    return heading_height + (minutes - first_hour_ * 60) * (height() - heading_height - 1) / span;
}

void WeekView::place() {
    for (int day = 0; day < days; ++day)
        headings_[day]->setGeometry(day_x(day) + 1, 0, day_x(day + 1) - day_x(day) - 2, heading_height - 2);
    for (const auto& [block, button] : blocks_) {
        const int left = day_x(block.day), right = day_x(block.day + 1);
        // Guards the divisions below against a block with no column count.
        const int columns = std::max(block.columns, 1);
        const int x = left + (right - left) * block.column / columns;
        // The right edge is computed as the next column's left edge, so neighbours meet without a
        // gap or an overlap from rounding. In a day from 108 to 168 with two columns, they meet at
        // 138.
        const int next_x = left + (right - left) * (block.column + 1) / columns;
        const int top = y_of(block.start);
        // Leaves a small margin around the block, and at least 4 pixels each way so that a very
        // short lesson can still be seen and clicked.
        button->setGeometry(x + 2, top + 1, std::max(next_x - x - 4, 4),
                            std::max(y_of(block.end) - top - 2, 4));
    }
}

void WeekView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

void WeekView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A QRect made from two points includes both, so the pixel at each column's start stays
    // unpainted and separates the days.
    for (int day = 0; day < days; ++day)
        painter.fillRect(
            QRect(QPoint(day_x(day) + 1, heading_height), QPoint(day_x(day + 1) - 1, height() - 1)),
            day == today_ ? today_color : day_color);
    painter.setFont(look::font(look::Face::Regular, 11));
    for (int hour = first_hour_; hour <= end_hour_; ++hour) {
        const int y = y_of(hour * 60);
        painter.setPen(line_color);
        painter.drawLine(hours_width - 4, y, width(), y);
        // The closing line gets no label: it lies on the widget's last row, and the text would
        // fall below it.
        if (hour == end_hour_) break;
        painter.setPen(QColor("gray"));
        painter.drawText(QRect(0, y + 2, hours_width - 8, 16), Qt::AlignRight | Qt::AlignTop,
                         QString("%1:00").arg(hour));
    }
}

// The texts are child labels rather than the button's own text, so each can be shortened or hidden
// by itself; the spoken name holds for the block as a whole.
BlockButton::BlockButton(const WeekView::Block& block, const QString& object_name, QWidget* parent)
    : QPushButton(parent) {
    look::name(this, object_name, block.spoken);
    const QColor fill = QColor(block.color).isValid() ? QColor(block.color) : QColor(look::theme_button);
    const QString ink = text_on(fill);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QString("QPushButton { background: %1; border: none; border-radius: 0px; }"
                          " QPushButton:hover { background: %2; }"
                          " QPushButton:focus { border: 2px solid %3; outline: none; }")
                      .arg(fill.name(), fill.darker(125).name(), look::focus_ring));
    look::set_plain_tooltip(
        this, block.subject + "\n" + block.hours + (block.room.isEmpty() ? "" : "\n" + block.room));
    const QStringList texts = {block.subject, block.hours, block.room};
    const char* names[] = {".subject", ".hours", ".room"};
    for (int i = 0; i < texts.size(); ++i) {
        // A lesson without a room gets no third line. The index still matches `names`, so the
        // other labels keep their object names.
        if (texts[i].isEmpty()) continue;
        auto* line = new look::ElidedLabel(texts[i], Qt::ElideRight, this);
        line->setObjectName(object_name + names[i]);
        line->setFont(look::font(look::Face::Regular, i == 0 ? 12 : 11, i == 0));
        line->setStyleSheet("background: transparent; color: " + ink + ";");
        // The block takes the click and the tooltip, whichever line is under the pointer.
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        lines_.push_back(line);
    }
}

// Stacks the lines from the top in the order they were added. At a height of 40 with lines of 17,
// 15 and 15 pixels, they start at 3, 20 and 35: the first two fit, the third would end at 50 and
// is hidden.
void BlockButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    int y = block_padding - 1;
    for (QLabel* line : lines_) {
        const int line_height = line->fontMetrics().height();
        line->setGeometry(block_padding, y, width() - 2 * block_padding, line_height);
        // A line cut across would read as another text: it is left out whole.
        line->setVisible(y + line_height <= height() - 1 || line == lines_.front());
        // Advances past hidden lines too, so once one does not fit, those after it do not either.
        y += line_height;
    }
}
