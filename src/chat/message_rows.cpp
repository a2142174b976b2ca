// SPDX-License-Identifier: GPL-3.0-or-later
#include "chat/message_rows.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "chat/message_rows_accessible.h"
#include "ui/look.h"

namespace {

constexpr int wrap_width = 600;
constexpr int side_margin = 5, row_margin = 2;
const QColor area_background("#121212");  // the message area's, behind every row

}  // namespace

MessageRows::MessageRows(QWidget* parent) : QWidget(parent), font_(look::font(look::Face::Regular, 12)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Every pixel is painted here, so the frames behind are not painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    expose_message_rows();
}

MessageRows::~MessageRows() = default;

void MessageRows::set_texts(const QStringList& texts) {
    // A text still shown keeps its layout; most redraws add a row or two.
    const std::uint64_t current_serial = current_ >= 0 ? rows_[current_].serial : 0;
    const std::uint64_t first_new_serial = next_serial_;
    std::unordered_multimap<QString, Row> kept;
    for (Row& row : rows_) kept.emplace(row.text, std::move(row));
    std::vector<Row> next;
    next.reserve(static_cast<std::size_t>(texts.size()));
    for (const QString& text : texts) {
        const auto found = kept.find(text);
        if (found != kept.end()) {
            next.push_back(std::move(found->second));
            kept.erase(found);
            continue;
        }
        Row row;
        row.text = text;
        row.serial = next_serial_++;
        row.layout = std::make_shared<QTextLayout>(text, font_);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        row.layout->setTextOption(option);
        // The shaping done for the layout is kept for the drawing that follows.
        row.layout->setCacheEnabled(true);
        next.push_back(std::move(row));
    }
    std::vector<std::uint64_t> gone;
    for (const auto& [text, row] : kept) gone.push_back(row.serial);
    rows_ = std::move(next);
    // The arrow keys stay on the message they were on; on the newest one when it went.
    current_ = current_serial ? row_of_serial(current_serial) : -1;
    if (current_ < 0 && current_serial) current_ = row_count() - 1;
    updateGeometry();
    update();
    announce_row_changes(*this, gone, first_new_serial);
}

QStringList MessageRows::texts() const {
    QStringList out;
    for (const Row& row : rows_) out << row.text;
    return out;
}

QString MessageRows::row_text(int row) const { return rows_[static_cast<std::size_t>(row)].text; }

std::uint64_t MessageRows::row_serial(int row) const { return rows_[static_cast<std::size_t>(row)].serial; }

int MessageRows::row_of_serial(std::uint64_t serial) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].serial == serial) return static_cast<int>(i);
    return -1;
}

QRect MessageRows::row_rect(int row) const {
    lay_out(width());
    int top = 0;
    for (int i = 0; i < row; ++i) top += rows_[static_cast<std::size_t>(i)].height;
    return {0, top, width(), rows_[static_cast<std::size_t>(row)].height};
}

void MessageRows::keyPressEvent(QKeyEvent* event) {
    const int last = row_count() - 1;
    int target;
    switch (event->key()) {
    case Qt::Key_Up: target = current_ - 1; break;
    case Qt::Key_Down: target = current_ + 1; break;
    case Qt::Key_Home: target = 0; break;
    case Qt::Key_End: target = last; break;
    default: QWidget::keyPressEvent(event); return;
    }
    if (last < 0) return;
    target = std::clamp(target, 0, last);
    if (target != current_) move_to_row(target);  // at either end the key does nothing
}

void MessageRows::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // A pupil coming to the conversation starts on its newest message.
    if (current_ < 0 && row_count() > 0) current_ = row_count() - 1;
    if (current_ >= 0) move_to_row(current_);
    update();
}

void MessageRows::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void MessageRows::move_to_row(int row) {
    current_ = row;
    update();
    emit current_row_moved(row_rect(row));
    announce_current_row(*this);
}

int MessageRows::line_width(int width) const {
    return std::max(1, std::min(wrap_width, width - 2 * side_margin));
}

int MessageRows::lay_out(int width) const {
    const int line = line_width(width);
    int total = 0;
    for (Row& row : rows_) {
        if (row.laid_out_for != line) {
            QTextLayout& layout = *row.layout;
            layout.beginLayout();
            qreal y = 0;
            for (QTextLine text_line = layout.createLine(); text_line.isValid();
                 text_line = layout.createLine()) {
                text_line.setLineWidth(line);
                text_line.setPosition(QPointF(0, y));
                y += text_line.height();
            }
            layout.endLayout();
            row.picture = QPixmap();
            row.laid_out_for = line;
            row.height = static_cast<int>(std::ceil(y)) + 2 * row_margin;
        }
        total += row.height;
    }
    return total;
}

int MessageRows::heightForWidth(int width) const { return lay_out(width); }

QSize MessageRows::sizeHint() const {
    const int width = wrap_width + 2 * side_margin;
    return {width, lay_out(this->width() > 0 ? this->width() : width)};
}

void MessageRows::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    lay_out(width());
}

void MessageRows::paintEvent(QPaintEvent* event) {
    lay_out(width());
    QPainter painter(this);
    const QRect shown = event->rect();
    painter.fillRect(shown, area_background);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font_);
    const qreal ratio = devicePixelRatioF();
    int top = 0;
    for (Row& row : rows_) {
        if (top > shown.bottom()) break;
        if (top + row.height >= shown.top()) {
            // Drawing text costs some 25 µs a row, copying a picture of it next
            // to nothing, and making the picture some 10 µs more than drawing.
            // A row shown once (a whole conversation arriving) is drawn straight;
            // from its second showing on it is copied.
            const bool picture_fits = !row.picture.isNull() && row.picture.devicePixelRatio() == ratio;
            if (!picture_fits && !row.drawn) {
                row.layout->draw(&painter, QPointF(side_margin, top + row_margin));
                row.drawn = true;
            } else {
                if (!picture_fits) row.picture = picture_of(row, ratio);
                painter.drawPixmap(0, top, row.picture);
            }
        }
        top += row.height;
    }
    if (hasFocus() && current_ >= 0) {
        // The frame every focused control shows, around the row the arrows are on.
        painter.setPen(QPen(QColor(look::focus_ring), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(row_rect(current_).adjusted(1, 1, -1, -1));
    }
}

QPixmap MessageRows::picture_of(const Row& row, qreal ratio) const {
    QPixmap picture(QSize(row.laid_out_for + 2 * side_margin, row.height) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(area_background);
    QPainter painter(&picture);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font_);
    row.layout->draw(&painter, QPointF(side_margin, row_margin));
    return picture;
}
