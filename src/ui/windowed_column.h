// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QScrollArea>
#include <QString>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <vector>

// A vertically scrolling column in which only the rows near the view exist as
// widgets: an agenda of two thousand tasks is built as fast as one of twenty.
// Rows of one kind share one height, measured on the first row built of that
// kind; a row is built again when it comes back into view.
//
// Only the rows in view are shown, so that nothing out of sight is reported as
// showing to a screen reader. The keyboard moves through the rows by their
// order, not by the order their widgets were made in: Tab and the arrows go
// from control to control and row to row, Page Up/Down by a view, Home and End
// to either end, each bringing the row it reaches into view. When the wheel or
// the scroll bar takes the focused row out of view, the column itself keeps
// the focus, so that no key pulls the view back to that row.
class WindowedColumn : public QScrollArea {
    Q_OBJECT

public:
    struct Slot {
        int kind;   // rows of a kind have the same height
        int above;  // free space above and below the row
        int below;
    };
    // Builds row `index` as a child of `parent`.
    using MakeRow = std::function<QWidget*(std::size_t index, QWidget* parent)>;

    // `rows_sheet`, when given, is the column's style sheet, set before any row
    // is built or measured: one sheet for every row rather than one each.
    WindowedColumn(QWidget* parent, std::vector<Slot> places, MakeRow make_row, int side_margin,
                   const QString& rows_sheet = QString());

    // Where the view stands and which control of which row has the keyboard.
    struct Place {
        int offset = 0;
        std::optional<std::size_t> row;
        int control = 0;  // among the row's controls, in their order
    };
    Place place() const;
    // Opens a column rebuilt over the same rows where `place` was, and returns
    // the control that takes the keyboard: the same one of the same row (or of
    // the nearest row that has controls, when that one has none or is gone);
    // a control that destroys something (ui/focus_rules.h) gives way to the
    // row's first that does not. Nothing when no such control is there.
    QWidget* reopen_at(const Place& place);

    // Scrolls row `index` into view and gives it the keyboard (the row, or its
    // first control when the row itself is no stop), and returns the row: a
    // row just added is where the pupil goes on from. A column not laid out
    // yet scrolls there once it is; past the last row, nothing (and null).
    QWidget* focus_row(std::size_t index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row {
        QWidget* widget;
        QList<QWidget*> controls;  // what takes the keyboard, in reading order
    };
    void place_rows();
    Row& build(std::size_t index);
    int offset() const;
    int view_height() const;
    bool in_view(std::size_t index) const;
    void set_offset(int offset);
    void bring_into_view(std::size_t index);
    // The row holding `widget` (a control or anything inside a row).
    std::optional<std::size_t> row_of(const QWidget* widget) const;
    bool has_controls(std::size_t index) const;
    // The nearest row with controls from `index` on (or back, `forward` false).
    std::optional<std::size_t> row_with_controls(std::size_t index, bool forward) const;
    std::optional<std::size_t> row_at(int y) const;
    // The first and the last row wholly in view (or the nearest one).
    std::size_t first_whole_row() const;
    std::size_t last_whole_row() const;
    // Gives the keyboard to control `control` of `index` (the last one when
    // `control` is -1, the first when the row has fewer), bringing it into view.
    QWidget* focus_control(std::size_t index, int control, Qt::FocusReason reason);
    // Until laid out, the view's place is kept aside and given to it then.
    void hold_place_until_laid_out();
    // A key that moves through the rows; false for any other key.
    bool move_by_key(int key, Qt::KeyboardModifiers modifiers);
    // Tab into the column: its first control in view (the last, backwards).
    bool enter(bool forward);
    // Tab past either end: the next widget of the window outside the column.
    bool leave(bool next);
    QWidget* focused_widget() const;

    std::vector<Slot> places_;
    MakeRow make_row_;
    int side_margin_;
    std::vector<int> tops_;  // of each row's box (its space above included), then the total
    std::map<int, int> kind_heights_;
    std::map<int, bool> kind_controls_;  // whether rows of the kind have controls
    std::map<std::size_t, Row> built_;
    // The offset a rebuilt column opens at, until it is laid out.
    std::optional<int> pending_offset_;
};
