// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

class QLabel;

// The week as a sighted pupil reads a timetable: a column for each day from
// Monday to Saturday under its heading, an hour on each row, and each lesson
// a block from its start to its end. Blocks that overlap share their column
// side by side.
class WeekView : public QWidget {
public:
    struct Block {
        QString subject, hours, room;
        QString spoken;          // what a screen reader says of it
        QString color;           // its tile's
        int day = 0;             // 0 for Monday to 5 for Saturday
        int start = 0, end = 0;  // minutes after midnight
        int column = 0, columns = 1;
    };

    // `headings` of the six days; `today` is the column marked as today, -1
    // when today is not in this week; rows from `first_hour` to `end_hour`.
    WeekView(QWidget* parent, const QStringList& headings, const QStringList& spoken_headings, int today,
             int first_hour, int end_hour);

    // A block as a button, to click or reach with Tab in the order added.
    QPushButton* add_block(const Block& block, const QString& object_name);

    // Below it, an hour's row shrinks no further and the view scrolls.
    static constexpr int smallest_hour = 40;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int day_x(int day) const;
    int y_of(int minutes) const;
    void place();

    std::vector<QLabel*> headings_;
    std::vector<std::pair<Block, QPushButton*>> blocks_;
    int today_;
    int first_hour_, end_hour_;
};

// One lesson's block: its texts one to a line, cut with "…" at its width,
// and only the lines it has the height for.
class BlockButton : public QPushButton {
public:
    // Named `object_name`, its lines after it (".subject", ".hours", ".room").
    BlockButton(const WeekView::Block& block, const QString& object_name, QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<QLabel*> lines_;
};
