/*
 * Cuts text to the room a label or button has, measuring it afresh at each paint and keeping the
 * whole text, so a widened widget shows more again. Painting and tooltips go through the same
 * shown_text(), so the tooltip is decided by the very cut that is drawn. A resize recomputes the
 * tooltip, as does a new label text.
 */
#include "ui/elided_text.h"

#include <QStringList>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "ui/plain_text.h"

namespace look {

namespace {

const QString ellipsis = QStringLiteral("…");

QString elided_lines(const QString& text, const QFontMetrics& metrics, Qt::TextElideMode mode,
                     int width) {
    QStringList lines = text.split('\n');
    for (QString& line : lines) line = metrics.elidedText(line, mode, width);
    return lines.join('\n');
}

void set_tooltip_when_cut(QWidget* widget, const QString& whole, const QString& shown) {
    // After widening, the tooltip set while the text was cut has to be cleared, or it would stay.
    if (shown == whole)
        widget->setToolTip(QString());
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
    // QLabel's own paintEvent is skipped because it would draw the uncut text.
    QFrame::paintEvent(event);  // the background the style sheet gives
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(),
                          QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), shown_text(), foregroundRole());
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
