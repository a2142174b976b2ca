// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>
#include <QPixmap>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

class QTextLayout;

// The message lines of the chat, one row each, drawn by this one widget.
// A label per row costs some 30 ms at every redraw (each is styled, then lays
// its text out several times); here a text is laid out and shaped once and
// kept for as long as it stays on screen, and a row shown again is copied
// from a picture of it, so a redraw costs the new rows only.
//
// Drawn rows are no widgets, so a screen reader reaches them through the
// accessible interface of chat/message_rows_accessible.h: one list item per
// row. The list takes the keyboard focus; the arrow keys move between rows.
class MessageRows : public QWidget {
    Q_OBJECT

public:
    explicit MessageRows(QWidget* parent);
    ~MessageRows() override;

    // Plain text, oldest first.
    void set_texts(const QStringList& texts);
    QStringList texts() const;

    // Rows by position, oldest first. A row keeps its serial for as long as
    // it is shown, whatever moves around it.
    int row_count() const { return static_cast<int>(rows_.size()); }
    QString row_text(int row) const;
    std::uint64_t row_serial(int row) const;
    int row_of_serial(std::uint64_t serial) const;  // -1 once gone
    QRect row_rect(int row) const;
    // The row the arrow keys are on, -1 when there is none.
    int current_row() const { return current_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

signals:
    // The current row moved to `rect` (this widget's coordinates): whoever
    // scrolls the list brings it into view.
    void current_row_moved(const QRect& rect);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Row {
        QString text;
        std::uint64_t serial = 0;
        std::shared_ptr<QTextLayout> layout;
        int laid_out_for = -1;  // the line width the layout was made for
        int height = 0;
        bool drawn = false;  // shown once already, straight from the layout
        QPixmap picture;     // the row as drawn for that width, made when shown again
    };
    int line_width(int width) const;
    // Lays out the rows that are not laid out for `width` yet; the total height.
    int lay_out(int width) const;
    QPixmap picture_of(const Row& row, qreal ratio) const;
    void move_to_row(int row);

    QFont font_;
    mutable std::vector<Row> rows_;
    std::uint64_t next_serial_ = 1;
    int current_ = -1;
};
