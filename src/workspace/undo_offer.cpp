/*
 * Keeps one undo offer at a time and draws it as a bar under a screen's list. offer_undo stores a
 * new offer in undo_offer, running_undo_offer hands it back only for its own screen and before its
 * deadline, and show_content lays out the list with a bar for the offer it is given. The button
 * and the timer both reach that offer through the bar's weak pointer.
 */
#include "workspace/undo_offer.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/plumora.h"
#include "ui/look.h"

void Plumora::offer_undo(Screen screen, const QString& text, std::function<void()> put_back) {
    undo_offer = std::make_shared<UndoOffer>(UndoOffer{screen, text, std::move(put_back)});
}

std::shared_ptr<UndoOffer> Plumora::running_undo_offer(Screen screen) const {
    if (!undo_offer || undo_offer->screen != screen || undo_offer->deadline.hasExpired()) return nullptr;
    return undo_offer;
}

void Plumora::show_content(QHBoxLayout* row, QWidget* list, std::shared_ptr<UndoOffer> offer,
                           const QString& screen_name) {
    auto* content = new QVBoxLayout;
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
    row->addLayout(content, 1);
    content->addWidget(list, 1);
    if (!offer) return;
    // The bar holds the offer only weakly, so this member must own it once the parameter is gone.
    undo_offer = offer;

    auto* bar = look::frame(main_container, look::grey_333);
    bar->setObjectName(screen_name + ".undo_bar");
    content->addWidget(bar);
    auto* line = new QHBoxLayout(bar);
    line->setContentsMargins(20, 6, 20, 6);
    line->addWidget(look::label(bar, offer->text, look::font(look::Face::Regular, 13)), 1);
    auto* undo = look::button(bar, "Annuler");
    look::name(undo, screen_name + ".undo", "Annuler");
    // As in every desktop program; an entry with the keyboard keeps its own
    // Ctrl+Z for what is typed in it.
    undo->setShortcut(QKeySequence::Undo);
    undo->setMinimumHeight(28);
    line->addWidget(undo);
    // The bar's own weak hold: a bar a newer offer replaced does nothing.
    const std::weak_ptr<UndoOffer> held = offer;
    connect(undo, &QPushButton::clicked, this, [held] {
        // The locked pointer keeps put_back alive while it runs, even if it replaces the current
        // offer.
        if (const auto offer = held.lock()) offer->put_back();
    });
    auto* end = new QTimer(bar);
    end->setObjectName(screen_name + ".undo_timer");
    end->setSingleShot(true);
    connect(end, &QTimer::timeout, this, [this, held, bar] {
        if (undo_offer && undo_offer == held.lock()) undo_offer.reset();
        bar->hide();
        bar->deleteLater();
    });
    // Counts what is left, not eight new seconds: a screen rebuilt after 3 s gets a bar for 5 s.
    end->start(std::max<int>(0, static_cast<int>(offer->deadline.remainingTime())));
}
