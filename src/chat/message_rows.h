#pragma once
#include <QFont>
#include <QPixmap>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

class QTextLayout;

// The message lines of the chat, one row each, drawn by this one widget.
// A label per row costs some 30 ms at every redraw (each is styled, then lays
// its text out several times); here a text is laid out and shaped once and
// kept for as long as it stays on screen, and a row shown again is copied
// from a picture of it, so a redraw costs the new rows only.
class MessageRows : public QWidget {
    Q_OBJECT

public:
    explicit MessageRows(QWidget* parent);
    ~MessageRows() override;

    // Plain text, oldest first.
    void set_texts(const QStringList& texts);
    QStringList texts() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Row {
        QString text;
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

    QFont font_;
    mutable std::vector<Row> rows_;
};
