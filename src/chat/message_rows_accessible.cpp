// SPDX-License-Identifier: GPL-3.0-or-later
#include "chat/message_rows_accessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <unordered_map>

#include "chat/message_rows.h"
#include "ui/spoken.h"

namespace {

// Presents the rows of a MessageRows widget to a screen reader as a list of items. A RowItem holds
// only the widget and a serial, and looks its row up again at each question, so it stays with its
// message when rows above it go. RowList makes an item when it is first asked for and keeps its id
// in `items_` until forget() or its own destructor releases it. The announcing functions expect
// the widget to hold its new rows already, and expose_message_rows() to have run, since they cast
// the toolkit's interface to RowList.
class RowItem final : public QAccessibleInterface {
public:
    RowItem(MessageRows* rows, std::uint64_t serial) : rows_(rows), serial_(serial) {}

    // Valid while its list lives, so that a row that went can still be announced as gone.
    bool isValid() const override { return !rows_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return rows_ ? rows_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(rows_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override {
        const int row = index();
        if (kind != QAccessible::Name || row < 0) return {};
        return look::spoken_text(rows_->row_text(row));
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const int row = index();
        if (row < 0) return {};
        const QRect local = rows_->row_rect(row);
        // The row's rectangle is in the widget's coordinates, while the toolkit wants screen ones;
        // only the corner needs mapping, the size stays.
        return {rows_->mapToGlobal(local.topLeft()), local.size()};
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.focusable = true;
        state.selectable = true;
        const int row = index();
        if (row < 0) {
            state.invalid = true;
            return state;
        }
        const bool current = row == rows_->current_row();
        state.selected = current;
        state.focused = current && rows_->hasFocus();
        const QRect shown = rows_->visibleRegion().boundingRect();
        // A hidden widget has an empty visible region, which intersects nothing, so its rows all
        // count as offscreen.
        state.offscreen = !shown.intersects(rows_->row_rect(row));
        return state;
    }

    std::uint64_t serial() const { return serial_; }
    // Gives -1 once the widget is destroyed too, so a caller that has checked for a negative row
    // may use `rows_` without another null test.
    int index() const { return rows_ ? rows_->row_of_serial(serial_) : -1; }

private:
    QPointer<MessageRows> rows_;
    std::uint64_t serial_;
};

class RowList final : public QAccessibleWidget {
public:
    explicit RowList(MessageRows* rows) : QAccessibleWidget(rows, QAccessible::List), rows_(rows) {}
    ~RowList() override {
        // Registering hands an item to the toolkit's cache, which keeps it until it is deleted by
        // id; without this loop the items would outlive their list.
        for (const auto& [serial, id] : items_) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return rows_->row_count(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= rows_->row_count()) return nullptr;
        const std::uint64_t serial = rows_->row_serial(index);
        // Looked up by serial, not by index: if serial 7 moves from row 3 to row 1 because two
        // rows above it went, the reader still gets the same item.
        if (const auto found = items_.find(serial); found != items_.end())
            return QAccessible::accessibleInterface(found->second);
        auto* item = new RowItem(rows_, serial);
        items_.emplace(serial, QAccessible::registerAccessibleInterface(item));
        return item;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* item = dynamic_cast<const RowItem*>(child);
        return item ? item->index() : -1;
    }
    QAccessibleInterface* focusChild() const override {
        // With no current row, child() receives a negative index and answers null.
        return rows_->hasFocus() ? child(rows_->current_row()) : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint point = rows_->mapFromGlobal(QPoint(x, y));
        for (int row = 0; row < rows_->row_count(); ++row)
            if (rows_->row_rect(row).contains(point)) return child(row);
        return nullptr;
    }

    // A row that went: a listening screen reader is told, then its item is let go.
    void forget(std::uint64_t serial, bool tell) {
        const auto found = items_.find(serial);
        if (found == items_.end()) return;  // never asked for: nobody knows it
        if (tell) {
            // The event takes its id from the live interface, so it has to be sent before the item
            // is deleted below.
            QAccessibleEvent event(QAccessible::accessibleInterface(found->second),
                                   QAccessible::ObjectDestroyed);
            look::send_accessibility_event(&event);
        }
        QAccessible::deleteAccessibleInterface(found->second);
        items_.erase(found);
    }

private:
    MessageRows* rows_;
    mutable std::unordered_map<std::uint64_t, QAccessible::Id> items_;
};

QAccessibleInterface* row_list_interface(const QString& class_name, QObject* object) {
    // The toolkit offers objects of other classes here as well; null lets it try elsewhere, and
    // the exact name is what makes the cast below valid.
    if (class_name != QLatin1String("MessageRows")) return nullptr;
    return new RowList(static_cast<MessageRows*>(object));
}

// Creates the list interface if the widget has none yet. The cast is unchecked and relies on
// row_list_interface having been installed.
RowList* row_list(MessageRows& rows) {
    return static_cast<RowList*>(QAccessible::queryAccessibleInterface(&rows));
}

}  // namespace

// The toolkit keeps one of each factory, however often it is given.
void expose_message_rows() { QAccessible::installFactory(row_list_interface); }

void announce_row_changes(MessageRows& rows, const std::vector<std::uint64_t>& gone,
                          std::uint64_t first_new_serial) {
    const bool heard = look::accessibility_heard();
    RowList* list = row_list(rows);
    // Done even when nobody listens, or `items_` would keep entries for rows that no longer exist.
    for (const std::uint64_t serial : gone) list->forget(serial, heard);
    if (!heard) return;
    for (int row = 0; row < rows.row_count(); ++row) {
        // Relies on newer rows having larger serials: with 12 as the first new one, rows 9, 12 and
        // 13 give two events. Asking for the child also creates and registers its item.
        if (rows.row_serial(row) < first_new_serial) continue;
        QAccessibleEvent event(list->child(row), QAccessible::ObjectCreated);
        look::send_accessibility_event(&event);
    }
}

void announce_current_row(MessageRows& rows) {
    if (!look::accessibility_heard() || !rows.hasFocus() || rows.current_row() < 0) return;
    QAccessibleEvent event(row_list(rows)->child(rows.current_row()), QAccessible::Focus);
    look::send_accessibility_event(&event);
}
