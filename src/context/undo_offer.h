#pragma once
#include <QDeadlineTimer>
#include <QString>
#include <functional>

// The offer, after a deletion, to put the item back: shown as a bar at the
// bottom of the screen's content for eight seconds, kept when that screen is
// rebuilt (a tick, an add), ended when the screen is left.
struct UndoOffer {
    static constexpr int lifetime_ms = 8000;

    QString screen;                  // the name of the screen it belongs to
    QString text;                    // "Tâche supprimée."
    std::function<void()> put_back;  // the "Annuler" button's action
    QDeadlineTimer deadline{lifetime_ms};
};
