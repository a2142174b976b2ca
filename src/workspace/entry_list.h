// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace look {
class ElidedLabel;
}
class QPushButton;
class QScrollArea;

// The rows of a subject's listing: a name with an "Ouvrir" and an "X" button.
// Only the rows that the scroll area can show exist as widgets, moved and
// refilled as it scrolls, so a folder of thousands of entries opens at once.
// Row widgets are named after the entry they show ("subject.open.12").
class EntryList : public QWidget {
public:
    struct Actions {
        std::function<void(int entry)> open, remove;
    };
    EntryList(QScrollArea* area, QWidget* parent, QStringList names, Actions actions);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row {
        QWidget* frame;
        look::ElidedLabel* label;
        QPushButton* open;
        QPushButton* remove;
        int entry = -1;
    };
    Row& make_row();
    // Fills the rows for the part of the listing now within sight.
    void place_rows();

    QPointer<QScrollArea> area_;
    QStringList names_;
    Actions actions_;
    std::vector<std::unique_ptr<Row>> rows_;
    int row_height_ = 0;
};
