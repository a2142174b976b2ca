// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

class QScrollBar;

// Keeps a scrolling area on its newest line while the reader rests there:
// lines arriving then come into view. A reader who has scrolled up to older
// lines is left where they are. Lives as the scroll bar's child.
class FollowNewest : public QObject {
    Q_OBJECT

public:
    explicit FollowNewest(QScrollBar* bar);
    // Goes to the newest line, and follows from there (the pupil's own message).
    void show_newest();
    // False while the reader is up among older lines.
    bool following() const { return following_; }

private:
    QScrollBar* bar_;
    bool following_ = true;  // the area opens on the newest line
};
