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

}  // namespace

MessageRows::MessageRows(QWidget* parent)
    : QWidget(parent), font_(look::font(look::Face::Regular, 12)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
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
        auto layout = std::make_shared<QTextLayout>(text, font_);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout->setTextOption(option);
        next.push_back({text, std::move(layout)});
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
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font_);
    const QRect shown = event->rect();
    int top = 0;
    for (const Row& row : rows_) {
        if (top > shown.bottom()) break;
        if (top + row.height >= shown.top())
            row.layout->draw(&painter, QPointF(side_margin, top + row_margin));
        top += row.height;
    }
}
