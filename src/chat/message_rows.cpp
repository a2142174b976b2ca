#include "chat/message_rows.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>
#include <cmath>
#include <unordered_map>

#include "ui/look.h"

namespace {

constexpr int wrap_width = 600;
constexpr int side_margin = 5, row_margin = 2;
const QColor area_background("#121212");  // the message area's, behind every row

}  // namespace

MessageRows::MessageRows(QWidget* parent)
    : QWidget(parent), font_(look::font(look::Face::Regular, 12)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Every pixel is painted here, so the frames behind are not painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

MessageRows::~MessageRows() = default;

void MessageRows::set_texts(const QStringList& texts) {
    // A text still shown keeps its layout; most redraws add a row or two.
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
        row.layout = std::make_shared<QTextLayout>(text, font_);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        row.layout->setTextOption(option);
        // The shaping done for the layout is kept for the drawing that follows.
        row.layout->setCacheEnabled(true);
        next.push_back(std::move(row));
    }
    rows_ = std::move(next);
    setAccessibleDescription(texts.join('\n'));
    updateGeometry();
    update();
}

QStringList MessageRows::texts() const {
    QStringList out;
    for (const Row& row : rows_) out << row.text;
    return out;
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
