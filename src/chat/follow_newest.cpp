// SPDX-License-Identifier: GPL-3.0-or-later
#include "chat/follow_newest.h"

#include <QScrollBar>

FollowNewest::FollowNewest(QScrollBar* bar) : QObject(bar), bar_(bar) {
    connect(bar, &QScrollBar::rangeChanged, this, [this](int, int maximum) {
        if (following_) bar_->setValue(maximum);
    });
    // Wherever the reader goes, they follow again once back at the bottom.
    connect(bar, &QScrollBar::valueChanged, this,
            [this](int value) { following_ = value >= bar_->maximum(); });
}

void FollowNewest::show_newest() {
    following_ = true;
    bar_->setValue(bar_->maximum());
}
