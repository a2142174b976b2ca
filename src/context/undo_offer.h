// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <functional>
#include <vector>

// The offer, after deletions, to put the items back: a bar at the bottom of
// the screen's content for as long as that screen is shown (rebuilt by a
// tick, an add or another deletion), ended when the screen is left. Each
// undo puts back the latest deletion still offered.
struct UndoOffer {
    struct Deletion {
        QString text;                    // "Tâche supprimée : « b »."
        std::function<bool()> put_back;  // false, with a box shown, when it could not be
    };

    QString screen;                   // the name of the screen it belongs to
    std::vector<Deletion> deletions;  // the latest last

    // What the next undo puts back, and how many are left to undo.
    QString bar_text() const;
    // Puts back the latest deletion; it stays offered when that failed.
    void undo_latest();
};
