#include "ui/windowed_column.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>

#include "ui/keyboard.h"

WindowedColumn::WindowedColumn(QWidget* parent, std::vector<Slot> places, MakeRow make_row,
                               int side_margin, const QString& rows_sheet)
    : QScrollArea(parent), places_(std::move(places)), make_row_(std::move(make_row)),
      side_margin_(side_margin) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);  // the rows' buttons are the stops; it scrolls to the focused one
    if (!rows_sheet.isEmpty()) setStyleSheet(rows_sheet);
    // The viewport alone: a rule without a selector would reach every row and override its sheet.
    viewport()->setStyleSheet(".QWidget { background: transparent; }");
    auto* sheet = new QWidget;
    sheet->setAttribute(Qt::WA_StyledBackground, true);
    sheet->setStyleSheet(".QWidget { background: transparent; }");
    setWidget(sheet);

    tops_.reserve(places_.size() + 1);
    int top = 0;
    for (std::size_t i = 0; i < places_.size(); ++i) {
        tops_.push_back(top);
        if (!kind_heights_.contains(places_[i].kind)) {
            QWidget* row = build(i);
            kind_heights_[places_[i].kind] = row->sizeHint().height();
        }
        top += places_[i].above + kind_heights_[places_[i].kind] + places_[i].below;
    }
    tops_.push_back(top);
    sheet->setMinimumHeight(top);
    place_rows();
}

QWidget* WindowedColumn::build(std::size_t index) {
    QWidget* row = make_row_(index, widget());
    built_[index] = row;
    return row;
}

void WindowedColumn::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    place_rows();
    if (wanted_) scroll_to_wanted();
}

QWidget* WindowedColumn::focus_row(std::size_t index) {
    if (index >= places_.size()) return nullptr;
    wanted_ = index;
    scroll_to_wanted();
    QWidget* row = built_.at(index);
    QWidget* stop = row->focusPolicy() & Qt::TabFocus ? row : nullptr;
    for (QWidget* part : row->findChildren<QWidget*>())
        if (!stop && (part->focusPolicy() & Qt::TabFocus)) stop = part;
    if (stop) stop->setFocus(Qt::OtherFocusReason);
    return row;
}

void WindowedColumn::scroll_to_wanted() {
    // The least scrolling that shows the row's box whole, its top first.
    const int top = tops_[*wanted_], bottom = tops_[*wanted_ + 1];
    QScrollBar* bar = verticalScrollBar();
    int value = bar->value();
    value = std::min(value, top);
    value = std::max(value, std::min(top, bottom - viewport()->height()));
    bar->setValue(value);
    place_rows();
    // Before the column is laid out its bar has no range yet: the row stays
    // wanted until a laid-out view shows it.
    if (isVisible() && viewport()->height() > 0 && bar->value() == value) wanted_.reset();
}

void WindowedColumn::scrollContentsBy(int dx, int dy) {
    QScrollArea::scrollContentsBy(dx, dy);
    place_rows();
}

void WindowedColumn::place_rows() {
    // Until the view has been laid out, assume it is as tall as the window.
    const int view = std::max(viewport()->height(), isVisible() ? 0 : window()->height());
    const int offset = verticalScrollBar()->value();
    // A view's height of rows on either side keeps scrolling smooth.
    const int low = offset - view, high = offset + 2 * view;
    const auto first = std::upper_bound(tops_.begin(), tops_.end() - 1, low);
    std::size_t begin = first == tops_.begin() ? 0 : static_cast<std::size_t>(first - tops_.begin() - 1);
    std::size_t end = begin;
    while (end < places_.size() && tops_[end] < high) ++end;

    const auto in_range = [&](std::size_t i) { return i >= begin && i < end; };
    for (auto it = built_.begin(); it != built_.end();) {
        if (in_range(it->first) || it->first == wanted_) {
            ++it;
            continue;
        }
        // It may be the widget whose event is being handled: delete it afterwards.
        it->second->hide();
        it->second->deleteLater();
        it = built_.erase(it);
    }
    const int width = std::max(0, viewport()->width() - 2 * side_margin_);
    bool built_now = false;
    const auto place = [&](std::size_t i) {
        auto found = built_.find(i);
        built_now = built_now || found == built_.end();
        QWidget* row = found != built_.end() ? found->second : build(i);
        row->setGeometry(side_margin_, tops_[i] + places_[i].above, width, kind_heights_[places_[i].kind]);
        row->show();
    };
    for (std::size_t i = begin; i < end; ++i) place(i);
    if (wanted_ && !in_range(*wanted_)) place(*wanted_);
    if (built_now) keep_tab_order();
}

void WindowedColumn::keep_tab_order() {
    // A row built again when scrolled back to would come last for Tab; the
    // rows' controls go in the order the column shows them.
    QList<QWidget*> in_order;
    for (const auto& [index, row] : built_) {
        if (row->focusPolicy() & Qt::TabFocus) in_order << row;
        for (QWidget* part : row->findChildren<QWidget*>())
            if (part->focusPolicy() & Qt::TabFocus) in_order << part;
    }
    look::chain_tab_order(in_order);
}
