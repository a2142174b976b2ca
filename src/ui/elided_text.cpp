// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/elided_text.h"

#include <QStringList>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

#include "ui/plain_text.h"

namespace look {

namespace {

const QString ellipsis = QStringLiteral("…");

// The longest ending after a file name's last dot that is taken for its extension.
constexpr qsizetype longest_extension = 8;

// The width a text's ink takes: its advance, and what its last glyph reaches
// past it (the hook of an "f"), which an edge would otherwise cut.
int ink_width(const QString& text, const QFontMetrics& metrics) {
    if (text.isEmpty()) return 0;
    return metrics.horizontalAdvance(text) + std::max(0, -metrics.rightBearing(text.back()));
}

// The toolkit's cut, narrowed until the ink fits as well as the advance.
QString cut(const QString& text, const QFontMetrics& metrics, Qt::TextElideMode mode, int width) {
    for (int room = width; room > 0; --room) {
        QString shown = metrics.elidedText(text, mode, room);
        if (ink_width(shown, metrics) <= width) return shown;
    }
    return {};
}

// A file name cut in the middle of its stem, its extension kept whole: a
// pupil tells files apart by their ends.
QString cut_file_name(const QString& name, const QFontMetrics& metrics, int width) {
    const qsizetype dot = name.lastIndexOf('.');
    if (dot <= 0 || name.size() - dot > longest_extension) return cut(name, metrics, Qt::ElideMiddle, width);
    const QString extension = name.mid(dot);
    for (int room = width - metrics.horizontalAdvance(extension); room > 0; --room) {
        const QString stem = metrics.elidedText(name.left(dot), Qt::ElideMiddle, room);
        if (stem.isEmpty()) break;
        if (ink_width(stem + extension, metrics) <= width) return stem + extension;
    }
    return cut(name, metrics, Qt::ElideRight, width);  // no room for the extension itself
}

QString elided_lines(const QString& text, const QFontMetrics& metrics, Qt::TextElideMode mode, int width) {
    QStringList lines = text.split('\n');
    for (QString& line : lines) {
        if (ink_width(line, metrics) <= width) continue;
        line =
            mode == Qt::ElideMiddle ? cut_file_name(line, metrics, width) : cut(line, metrics, mode, width);
    }
    return lines.join('\n');
}

void set_tooltip_when_cut(QWidget* widget, const QString& whole, const QString& shown) {
    if (shown == whole) widget->setToolTip(QString());
    else
        set_plain_tooltip(widget, whole);
}

}  // namespace

ElidedLabel::ElidedLabel(const QString& text, Qt::TextElideMode mode, QWidget* parent)
    : QLabel(parent), mode_(mode) {
    set_text(text);
}

void ElidedLabel::set_text(const QString& text) {
    set_plain_text(this, text);
    update_tooltip();
}

QString ElidedLabel::shown_text() const {
    return elided_lines(text(), fontMetrics(), mode_, contentsRect().width());
}

// The width is the ellipsis plus margins, so a layout may shrink the label far below its text; the
// height stays QLabel's.
QSize ElidedLabel::minimumSizeHint() const {
    const QMargins margins = contentsMargins();
    return {fontMetrics().horizontalAdvance(ellipsis) + margins.left() + margins.right(),
            QLabel::minimumSizeHint().height()};
}

void ElidedLabel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);  // the background the style sheet gives
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), shown_text(), foregroundRole());
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    update_tooltip();
}

void ElidedLabel::update_tooltip() { set_tooltip_when_cut(this, text(), shown_text()); }

// full_ keeps the text as given, for measuring and the tooltip; the base class gets the form
// plain_button_text makes of it.
ElidedButton::ElidedButton(const QString& text, QWidget* parent)
    : QPushButton(plain_button_text(text), parent), full_(text) {
    // A plain button never gets narrower than its text.
    setSizePolicy(QSizePolicy::Preferred, sizePolicy().verticalPolicy());
}

QString ElidedButton::shown_text() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // The style keeps a few pixels free at either end of the text.
    return fontMetrics().elidedText(full_, Qt::ElideRight, room.width() - 8);
}

QSize ElidedButton::minimumSizeHint() const {
    return {fontMetrics().horizontalAdvance(ellipsis) + 24, QPushButton::minimumSizeHint().height()};
}

void ElidedButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Only the text of the option is replaced, so the style still draws fill, hover and focus from
    // the button's real state.
    option.text = plain_button_text(shown_text());
    painter.drawControl(QStyle::CE_PushButton, option);
}

void ElidedButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    set_tooltip_when_cut(this, full_, shown_text());
}

}  // namespace look
