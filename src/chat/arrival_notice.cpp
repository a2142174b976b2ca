// SPDX-License-Identifier: GPL-3.0-or-later
#include "chat/arrival_notice.h"

#include <QScrollArea>
#include <QScrollBar>

#include "chat/follow_newest.h"
#include "chat/message_rows.h"
#include "chat/rules/arrivals.h"
#include "ui/spoken.h"

// Judges the reading position from the canvas's child objects, then speaks each arrival text in
// turn.
void announce_arrivals(QScrollArea& canvas, const plumora::json::Array& before,
                       const plumora::json::Array& after, const QString& me) {
    // With no listener the poll passes an empty `before`, so the lists must not be compared ahead
    // of this return.
    if (!look::accessibility_heard()) return;
    const auto* follow = canvas.verticalScrollBar()->findChild<FollowNewest*>();
    const auto* rows = canvas.findChild<MessageRows*>();
    // Of 50 rows, focus on row 48 counts as older, on 49 not.
    const bool reading_older = (follow && !follow->following()) ||
                               (rows && rows->hasFocus() && rows->current_row() < rows->row_count() - 1);
    for (const std::string& text :
         plumora::chat::arrival_texts(before, after, me.toStdString(), reading_older))
        look::announce(&canvas, QString::fromStdString(text));
}
