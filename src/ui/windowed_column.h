#pragma once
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
class WindowedColumn : public QScrollArea {
public:
    struct Slot {
        int kind;    // rows of a kind have the same height
        int above;   // free space above and below the row
        int below;
    };
    // Builds row `index` as a child of `parent`.
    using MakeRow = std::function<QWidget*(std::size_t index, QWidget* parent)>;

    // `rows_sheet`, when given, is the column's style sheet, set before any row
    // is built or measured: one sheet for every row rather than one each.
    WindowedColumn(QWidget* parent, std::vector<Slot> places, MakeRow make_row, int side_margin,
                   const QString& rows_sheet = QString());

    // Scrolls row `index` into view and gives it the keyboard (the row, or its
    // first control when the row itself is no stop), and returns the row: a
    // row just added is where the pupil goes on from. A column not laid out
    // yet scrolls there once it is; past the last row, nothing (and null).
    QWidget* focus_row(std::size_t index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void place_rows();
    QWidget* build(std::size_t index);
    void keep_tab_order();
    void scroll_to_wanted();

    std::vector<Slot> places_;
    MakeRow make_row_;
    int side_margin_;
    std::vector<int> tops_;  // of each row's box (its space above included), then the total
    std::map<int, int> kind_heights_;
    std::map<std::size_t, QWidget*> built_;
    // The row focus_row went to, kept built until it has been shown in view.
    std::optional<std::size_t> wanted_;
};
