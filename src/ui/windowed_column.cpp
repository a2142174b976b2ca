// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windowed_column.h"

#include <QApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>

#include "ui/focus_rules.h"

// Only rows near the view exist as widgets; every position is computed from the slots. One row of
// each kind is built here to learn the kind's height and whether it has controls, and the answer
// is used for all its rows, so rows of one kind must agree on both.
WindowedColumn::WindowedColumn(QWidget* parent, std::vector<Slot> places, MakeRow make_row, int side_margin,
                               const QString& rows_sheet)
    : QScrollArea(parent),
      places_(std::move(places)),
      make_row_(std::move(make_row)),
      side_margin_(side_margin) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // One Tab stop for the whole column, which hands the keyboard to its rows;
    // their controls are reached through it, in the order the rows show.
    setFocusPolicy(Qt::TabFocus);
    setProperty("focus_frame", true);  // shown while it has the keyboard (look.cpp)
    if (!rows_sheet.isEmpty()) setStyleSheet(rows_sheet);
    // The viewport alone: a rule without a selector would reach every row and override its sheet.
    viewport()->setStyleSheet(".QWidget { background: transparent; }");
    auto* sheet = new QWidget;
    sheet->setAttribute(Qt::WA_StyledBackground, true);
    sheet->setStyleSheet(".QWidget { background: transparent; }");
    // Set before any row is built, because build() hands widget(), which is this sheet, to
    // make_row_ as the parent.
    setWidget(sheet);

    // tops_[i] is where slot i starts, the space above its row included. The extra last entry is
    // the total height, so tops_[i + 1] is the end of slot i even for the last one.
    tops_.reserve(places_.size() + 1);
    int top = 0;
    for (std::size_t i = 0; i < places_.size(); ++i) {
        tops_.push_back(top);
        if (!kind_heights_.contains(places_[i].kind)) {
            const Row& row = build(i);
            kind_heights_[places_[i].kind] = row.widget->sizeHint().height();
            kind_controls_[places_[i].kind] = !row.controls.isEmpty();
        }
        // With 10 above, a row 50 high and 5 below, the next slot starts 65 further down.
        top += places_[i].above + kind_heights_[places_[i].kind] + places_[i].below;
    }
    tops_.push_back(top);
    // Gives the scroll bar the range of the whole column although few of its rows are built.
    sheet->setMinimumHeight(top);
    place_rows();
}

// Makes the row of one slot and records it in built_ with its controls in Tab order: the row
// itself first if it takes Tab, then its parts as findChildren lists them. The row has to be a
// direct child of the sheet, since row_of() recognises it by that.
WindowedColumn::Row& WindowedColumn::build(std::size_t index) {
    Row row{make_row_(index, widget()), {}};
    const auto take = [&](QWidget* part) {
        if (!(part->focusPolicy() & Qt::TabFocus)) return;
        // Tab reaches them through the column; a click still focuses them.
        part->setFocusPolicy(Qt::ClickFocus);
        part->installEventFilter(this);
        row.controls << part;
    };
    take(row.widget);
    for (QWidget* part : row.widget->findChildren<QWidget*>()) take(part);
    return built_[index] = std::move(row);
}

// While an offset is pending the scroll bar cannot be relied on to hold it, so code that needs the
// position asks here and not the bar.
int WindowedColumn::offset() const {
    return pending_offset_ ? *pending_offset_ : verticalScrollBar()->value();
}

int WindowedColumn::view_height() const {
    // Until the view has been laid out, assume it is as tall as the window.
    return std::max(viewport()->height(), isVisible() ? 0 : window()->height());
}

// Counts a row that shows only in part, but not the space above or below it: a slot whose margin
// alone is visible is out of view.
bool WindowedColumn::in_view(std::size_t index) const {
    const int top = offset();
    const int row_top = tops_[index] + places_[index].above;
    return row_top + kind_heights_.at(places_[index].kind) > top && row_top < top + view_height();
}

QWidget* WindowedColumn::focused_widget() const {
    // The window's, so that it counts while the window is not the active one.
    return window()->focusWidget();
}

// Climbs from the widget to the direct child of the sheet that holds it. A row already dropped
// from built_ but not yet deleted gives nothing, as does a null widget.
std::optional<std::size_t> WindowedColumn::row_of(const QWidget* widget) const {
    for (const QWidget* part = widget; part && part != this; part = part->parentWidget())
        if (part->parentWidget() == this->widget())
            for (const auto& [index, row] : built_)
                if (row.widget == part) return index;
    return std::nullopt;
}

void WindowedColumn::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    if (pending_offset_ && viewport()->height() > 0) {
        // Cleared before the bar is moved: the scroll that follows calls place_rows(), which must
        // read the bar's real value and no longer the pending one.
        const int wanted = *std::exchange(pending_offset_, std::nullopt);
        verticalScrollBar()->setValue(wanted);
    }
    // A window made smaller keeps the row being worked on in sight.
    if (const auto row = row_of(focused_widget())) bring_into_view(*row);
    // Needed even when nothing scrolled, as the rows take their width from the viewport.
    place_rows();
}

void WindowedColumn::scrollContentsBy(int dx, int dy) {
    QScrollArea::scrollContentsBy(dx, dy);
    place_rows();
}

// Brings the built rows into line with the current offset: drops those outside the kept range,
// builds those missing, and shows only the ones in view. Calling it again without a change is
// harmless.
void WindowedColumn::place_rows() {
    const int view = view_height();
    const int top = offset();
    // A view's height of rows on either side is kept built, hidden, so that
    // scrolling does not build each row anew.
    const int low = top - view, high = top + 2 * view;
    // Finds the last slot starting at or above `low`. With slots 100 high, a view of 400 and an
    // offset of 1000, the range runs from 600 to 1800, so slots 6 to 17 are kept.
    const auto first = std::upper_bound(tops_.begin(), tops_.end() - 1, low);
    std::size_t begin = first == tops_.begin() ? 0 : static_cast<std::size_t>(first - tops_.begin() - 1);
    std::size_t end = begin;
    while (end < places_.size() && tops_[end] < high) ++end;

    QWidget* focused = focused_widget();
    const auto let_go_of_focus = [&](QWidget* row) {
        // Hidden, the focused control would hand the keyboard to the next one
        // and the view would follow it back: the column keeps it instead.
        if (focused && row->isAncestorOf(focused)) {
            // This reason makes focusInEvent() leave the keyboard on the column; a Tab reason
            // would send it straight back into a row.
            setFocus(Qt::OtherFocusReason);
            focused = this;
        }
    };
    for (auto it = built_.begin(); it != built_.end();) {
        if (it->first >= begin && it->first < end) {
            ++it;
            continue;
        }
        let_go_of_focus(it->second.widget);
        // It may be the widget whose event is being handled: delete it afterwards.
        it->second.widget->hide();
        it->second.widget->deleteLater();
        // Erased at once, though the widget lives until the event loop deletes it, so no lookup
        // can return a row about to go.
        it = built_.erase(it);
    }
    const int width = std::max(0, viewport()->width() - 2 * side_margin_);
    for (std::size_t i = begin; i < end; ++i) {
        auto found = built_.find(i);
        QWidget* row = (found != built_.end() ? found->second : build(i)).widget;
        row->setGeometry(side_margin_, tops_[i] + places_[i].above, width, kind_heights_[places_[i].kind]);
        if (in_view(i)) {
            row->show();
        } else {
            let_go_of_focus(row);
            row->hide();
        }
    }
}

// A pending offset is only kept from going below 0, as the scroll range may not be known yet; the
// bar limits a value at both ends itself.
void WindowedColumn::set_offset(int wanted) {
    if (pending_offset_) {
        pending_offset_ = std::max(0, wanted);
        place_rows();
    } else {
        verticalScrollBar()->setValue(wanted);
    }
}

// Scrolls as little as needed to show the whole slot. With a view of 400 at 500, a slot from 1000
// to 1100 moves it to 700. A slot taller than the view, from 1000 to 1600, is aligned at its top,
// 1000, instead of at 1200.
void WindowedColumn::bring_into_view(std::size_t index) {
    const int top = offset(), view = view_height();
    if (tops_[index] < top) set_offset(tops_[index]);
    else if (tops_[index + 1] > top + view)
        set_offset(std::min(tops_[index], tops_[index + 1] - view));
}

// Answers from the slot's kind, so it works for rows that are not built.
bool WindowedColumn::has_controls(std::size_t index) const {
    const auto kind = kind_controls_.find(places_[index].kind);
    return kind != kind_controls_.end() && kind->second;
}

// Searches from `index` itself, included, towards one end. An index past the last slot finds
// nothing, and row 0 is still tested before a backward search stops.
std::optional<std::size_t> WindowedColumn::row_with_controls(std::size_t index, bool forward) const {
    for (std::size_t i = index; i < places_.size(); forward ? ++i : --i) {
        if (has_controls(i)) return i;
        if (!forward && i == 0) break;
    }
    return std::nullopt;
}

// With slots 100 high and an offset of 250, slot 2 is cut by the top edge, so the answer is 3. The
// last slot is returned even when cut, as none follows.
std::size_t WindowedColumn::first_whole_row() const {
    const std::size_t row = row_at(offset()).value_or(0);
    return tops_[row] < offset() && row + 1 < places_.size() ? row + 1 : row;
}

// Needs at least one slot; callers check for an empty column first. With slots 100 high and a view
// from 250 to 650, slot 6 is cut at the bottom, so the answer is 5. A column shorter than the view
// gives its last slot.
std::size_t WindowedColumn::last_whole_row() const {
    const int bottom = offset() + view_height();
    const std::size_t row = row_at(bottom - 1).value_or(places_.size() - 1);
    return tops_[row + 1] > bottom && row > 0 ? row - 1 : row;
}

// The slot covering height `y`, margins included. A shared edge belongs to the lower slot: with
// slots 100 high, 200 is in slot 2.
std::optional<std::size_t> WindowedColumn::row_at(int y) const {
    if (places_.empty() || y < 0 || y >= tops_.back()) return std::nullopt;
    return static_cast<std::size_t>(std::upper_bound(tops_.begin(), tops_.end(), y) - tops_.begin() - 1);
}

// Scrolls to a row, makes sure it is built, and focuses one of its controls. A negative `control`
// means the last one; a number too large for the row falls back to the first. Returns null when
// the row has no controls.
QWidget* WindowedColumn::focus_control(std::size_t index, int control, Qt::FocusReason reason) {
    // At either end, what stands beyond the row (a heading) comes into view too.
    if (!(index > 0 && row_with_controls(index - 1, false))) bring_into_view(0);
    else if (!(index + 1 < places_.size() && row_with_controls(index + 1, true)))
        bring_into_view(places_.size() - 1);
    // Comes after the scroll to the end, so that the row itself wins when both do not fit in the
    // view.
    bring_into_view(index);
    // When the view did not have to move, no scroll event has placed the rows, so it is done here
    // before the lookup.
    place_rows();
    const auto found = built_.find(index);
    if (found == built_.end() || found->second.controls.isEmpty()) return nullptr;
    const QList<QWidget*>& controls = found->second.controls;
    QWidget* target = control < 0 ? controls.last() : controls.value(control, controls.first());
    target->setFocus(reason);
    return target;
}

// Turns the current position into a pending one, so that scrolling asked for before the first
// layout is kept until resizeEvent() can apply it.
void WindowedColumn::hold_place_until_laid_out() {
    if (!pending_offset_ && (!isVisible() || viewport()->height() == 0)) pending_offset_ = offset();
}

// Returns the row's widget, or null past the end. A row without controls is only scrolled to; the
// keyboard stays where it is.
QWidget* WindowedColumn::focus_row(std::size_t index) {
    if (index >= places_.size()) return nullptr;
    hold_place_until_laid_out();
    if (has_controls(index)) {
        focus_control(index, 0, Qt::OtherFocusReason);
    } else {
        bring_into_view(index);
        place_rows();
    }
    const auto found = built_.find(index);
    return found == built_.end() ? nullptr : found->second.widget;
}

WindowedColumn::Place WindowedColumn::place() const {
    Place kept{offset(), row_of(focused_widget()), 0};
    // This is -1 when the focused part is not among the row's controls; reopen_at() then takes the
    // first one.
    if (kept.row) kept.control = static_cast<int>(built_.at(*kept.row).controls.indexOf(focused_widget()));
    return kept;
}

// Restores the offset and returns the control to focus, leaving the focusing to the caller. The
// column may have changed since: a row past the end becomes the last, and a row without controls
// gives way to the nearest one after it, else before it.
QWidget* WindowedColumn::reopen_at(const Place& place) {
    pending_offset_ = std::max(0, place.offset);
    place_rows();
    if (!place.row || places_.empty()) return nullptr;
    const std::size_t last = places_.size() - 1;
    std::optional<std::size_t> row = row_with_controls(std::min(*place.row, last), true);
    if (!row) row = row_with_controls(std::min(*place.row, last), false);
    if (!row) return nullptr;
    bring_into_view(*row);
    place_rows();
    const QList<QWidget*>& controls = built_.at(*row).controls;
    QWidget* target = controls.value(place.control, controls.first());
    // A destructive control is not handed back; the row's first other control takes its place, or
    // nothing if there is none.
    if (look::is_destructive(target)) {
        const auto harmless = std::find_if(controls.begin(), controls.end(),
                                           [](const QWidget* c) { return !look::is_destructive(c); });
        target = harmless == controls.end() ? nullptr : *harmless;
    }
    return target;
}

// Returns true for each key it handles, even when there is no row to go to, so Down on the last
// row does not reach the control. The control's position in its row is carried to the new row.
bool WindowedColumn::move_by_key(int key, Qt::KeyboardModifiers modifiers) {
    if ((modifiers & ~Qt::KeypadModifier) != Qt::NoModifier || places_.empty()) return false;
    const int top = offset(), view = view_height();
    const std::size_t last = places_.size() - 1;
    // From the focused row while it is in view; otherwise from the view itself.
    const std::optional<std::size_t> focused_row = row_of(focused_widget());
    const bool from_row = focused_row && in_view(*focused_row);
    const std::size_t from = from_row ? *focused_row : 0;
    const int control = from_row ? static_cast<int>(built_.at(from).controls.indexOf(focused_widget())) : 0;
    std::optional<std::size_t> target;
    switch (key) {
    case Qt::Key_Down:
        if (!from_row) target = row_with_controls(first_whole_row(), true);
        else if (from < last)
            target = row_with_controls(from + 1, true);
        break;
    case Qt::Key_Up:
        if (!from_row) target = row_with_controls(last_whole_row(), false);
        else if (from > 0)
            target = row_with_controls(from - 1, false);
        break;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp: {
        // The view moves by its height, and the keyboard with it, to the row
        // that stands where the focused one stood (or at the top of the view).
        const bool down = key == Qt::Key_PageDown;
        // With slots 100 high, a view of 400 at 300 and the focus on slot 5, the row stands 200
        // into the view. Page Down moves the view to 700, and the focus goes to the slot at 900,
        // slot 9.
        const int within = from_row ? std::max(0, tops_[from] - top) : 0;
        // The inner maximum keeps the upper limit from falling below 0 when the column is shorter
        // than the view.
        const int new_top = std::clamp(top + (down ? view : -view), 0, std::max(0, tops_.back() - view));
        set_offset(new_top);
        const std::size_t at = row_at(std::min(new_top + within, tops_.back() - 1)).value_or(down ? last : 0);
        target = row_with_controls(at, down);
        if (!target) target = row_with_controls(at, !down);
        // Where the view can go no further, the key goes on to the end row.
        if (from_row && target && (down ? *target <= from : *target >= from))
            target = down ? row_with_controls(last, false) : row_with_controls(0, true);
        break;
    }
    case Qt::Key_Home:
        set_offset(0);
        target = row_with_controls(0, true);
        break;
    case Qt::Key_End:
        set_offset(std::max(0, tops_.back() - view));
        target = row_with_controls(last, false);
        break;
    default: return false;
    }
    if (target) focus_control(*target, control, Qt::OtherFocusReason);
    return true;
}

// Sees the keys of the rows' controls before they do, so arrows and paging move between rows. Left
// and Right stay with the control.
bool WindowedColumn::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Left && key->key() != Qt::Key_Right &&
            move_by_key(key->key(), key->modifiers()))
            return true;
    }
    return QScrollArea::eventFilter(watched, event);
}

void WindowedColumn::keyPressEvent(QKeyEvent* event) {
    if (!move_by_key(event->key(), event->modifiers())) QScrollArea::keyPressEvent(event);
}

// Only Tab and Shift+Tab pass the keyboard on to a row. Focus given for another reason, as by
// place_rows(), rests on the column.
void WindowedColumn::focusInEvent(QFocusEvent* event) {
    QScrollArea::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        enter(event->reason() == Qt::TabFocusReason);
}

bool WindowedColumn::enter(bool forward) {
    // Coming in by Tab: the first control in view, or the last coming back.
    if (places_.empty()) return leave(forward);
    const std::size_t edge = forward ? first_whole_row() : last_whole_row();
    std::optional<std::size_t> row = row_with_controls(edge, forward);
    if (!row) row = row_with_controls(edge, !forward);
    if (row && focus_control(*row, forward ? 0 : -1, forward ? Qt::TabFocusReason : Qt::BacktabFocusReason))
        return true;
    return leave(forward);
}

// Tab steps through the controls of a row, then to the next row that has some, built or not, and
// leaves the column after the last. Shift+Tab does the reverse, entering each row at its last
// control.
bool WindowedColumn::focusNextPrevChild(bool next) {
    QWidget* focused = focused_widget();
    const std::optional<std::size_t> row = row_of(focused);
    if (!row) {
        if (focused != this) return QScrollArea::focusNextPrevChild(next);
        // Going back from the column itself leaves it, since its rows come after it in Tab order.
        return next ? enter(true) : leave(false);
    }
    const QList<QWidget*>& controls = built_.at(*row).controls;
    const int control = static_cast<int>(controls.indexOf(focused));
    const Qt::FocusReason reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    const int beside = control + (next ? 1 : -1);
    if (beside >= 0 && beside < controls.size()) {
        bring_into_view(*row);
        controls[beside]->setFocus(reason);
        return true;
    }
    // Tested first so that `*row - 1` is not computed for row 0, where the unsigned index would
    // wrap.
    const bool at_end = next ? *row + 1 >= places_.size() : *row == 0;
    const std::optional<std::size_t> other =
        at_end ? std::nullopt : row_with_controls(next ? *row + 1 : *row - 1, next);
    if (other && focus_control(*other, next ? 0 : -1, reason)) return true;
    return leave(next);
}

bool WindowedColumn::leave(bool next) {
    // The column's place in the window's chain is where it was made; its
    // rows, made later, come after other widgets there and are passed over.
    QWidget* candidate = this;
    for (;;) {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        // The chain is circular, so meeting the column again means that nothing else takes the
        // keyboard.
        if (!candidate || candidate == this) return false;
        if (isAncestorOf(candidate) || candidate->window() != window()) continue;
        if ((candidate->focusPolicy() & Qt::TabFocus) && candidate->isVisible() && candidate->isEnabled()) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
}
