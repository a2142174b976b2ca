// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/entry_list.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "ui/elided_text.h"
#include "ui/focus_rules.h"
#include "ui/look.h"

namespace {

// Shows a long list of names through a small pool of row widgets that is reused while the scroll
// area moves. The constructor measures one row, fixes the widget at the height of the full list
// and then places the rows. Scrolling, a viewport resize and a resize of the list itself lead back
// to the same placement step, which works out the entries in sight, adds rows if too few exist,
// and moves and refills them. A click reports the entry its row holds at that moment.
constexpr int gap = 2;  // above and below each row

}  // namespace

EntryList::EntryList(QScrollArea* area, QWidget* parent, QStringList names, Actions actions)
    : QWidget(parent), area_(area), names_(std::move(names)), actions_(std::move(actions)) {
    // One sheet for every row rather than one parsed per row.
    setStyleSheet(QString("QWidget[entry_row=\"true\"] { background: %1; }"
                          " QPushButton[remove=\"true\"] { background: %2; }"
                          " QPushButton[remove=\"true\"]:hover { background: #7a0019; }")
                      .arg(look::grey_222, look::red));
    // The row made for measuring stays in the pool and becomes the first one placed.
    row_height_ = make_row().frame->sizeHint().height();
    // The full height, including entries without a widget, gives the scroll bar its true range:
    // 1000 names at a row height of 36 make 40000 pixels.
    setFixedHeight(static_cast<int>(names_.size()) * (row_height_ + 2 * gap));
    connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, &EntryList::place_rows);
    area->viewport()->installEventFilter(this);
    place_rows();
}

EntryList::Row& EntryList::make_row() {
    auto row = std::make_unique<Row>();
    row->frame = new QWidget(this);
    row->frame->setAttribute(Qt::WA_StyledBackground, true);
    row->frame->setProperty("entry_row", true);
    auto* cells = new QHBoxLayout(row->frame);
    cells->setContentsMargins(10, 4, 6, 4);
    // A long name is cut in its middle, so that its extension stays in sight,
    // rather than widening the window.
    row->label = new look::ElidedLabel(QString(), Qt::ElideMiddle, row->frame);
    row->label->setFont(look::font(look::Face::Regular, 13));
    row->label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    cells->addWidget(row->label, 1);
    row->open = new QPushButton("Ouvrir", row->frame);
    row->open->setFixedWidth(80);
    cells->addWidget(row->open);
    row->remove = new QPushButton("X", row->frame);
    row->remove->setProperty("remove", true);
    look::mark_destructive(row->remove);
    row->remove->setFixedWidth(40);
    cells->addWidget(row->remove);
    // Each Row has its own heap allocation, so this pointer stays good when the vector grows. The
    // entry is read at click time, since scrolling changes it.
    Row* shown = row.get();
    connect(row->open, &QPushButton::clicked, this, [this, shown] { actions_.open(shown->entry); });
    connect(row->remove, &QPushButton::clicked, this, [this, shown] { actions_.remove(shown->entry); });
    rows_.push_back(std::move(row));
    return *rows_.back();
}

void EntryList::place_rows() {
    // An empty list must stop here, or the first entry below would come out as -1.
    if (!area_ || names_.isEmpty()) return;
    const int pitch = row_height_ + 2 * gap;
    // Before the first layout the window's height stands in for the viewport's.
    const int sight = std::max(area_->viewport()->height(), window()->height());
    // Scroll distance past the list's own top edge, zero while that edge is still in or below
    // view.
    const int top = std::max(0, area_->verticalScrollBar()->value() - y());
    const int first = std::min(top / pitch, static_cast<int>(names_.size()) - 1);
    // The two extra rows cover those cut at either edge. With a pitch of 40, a top of 100 and a
    // sight of 200, first is 2 and count 7, so entries 2 to 8.
    const int count = std::min(sight / pitch + 2, static_cast<int>(names_.size()) - first);
    while (static_cast<int>(rows_.size()) < count) make_row();
    for (int k = 0; k < static_cast<int>(rows_.size()); ++k) {
        Row& row = *rows_[static_cast<std::size_t>(k)];
        if (k >= count) {
            // A spare row answers to no entry's name.
            row.frame->hide();
            // Forgetting the entry forces a refill on reuse, which restores the names cleared
            // below.
            row.entry = -1;
            for (QWidget* part : {static_cast<QWidget*>(row.label), static_cast<QWidget*>(row.open),
                                  static_cast<QWidget*>(row.remove)})
                part->setObjectName(QString());
            continue;
        }
        const int entry = first + k;
        // Set on every pass, as the width may have changed even when the entry has not.
        row.frame->setGeometry(0, entry * pitch + gap, width(), row_height_);
        if (row.entry != entry) {
            row.entry = entry;
            const QString& name = names_[entry];
            row.label->set_text(name);
            row.label->setObjectName(QString("subject.entry.%1").arg(entry));
            look::name(row.open, QString("subject.open.%1").arg(entry), "Ouvrir " + name);
            look::name(row.remove, QString("subject.remove.%1").arg(entry), "Supprimer " + name);
        }
        row.frame->show();
    }
}

void EntryList::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place_rows();
}

bool EntryList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == area_->viewport() && event->type() == QEvent::Resize) place_rows();
    return QWidget::eventFilter(watched, event);
}
