// SPDX-License-Identifier: GPL-3.0-or-later
#include "context/undo_offer.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "context/screen_context.h"
#include "ui/focus_rules.h"
#include "ui/look.h"

// Keeps one screen's deletions as a stack and shows the bar that undoes them. offer_undo pushes
// onto the offer running for that screen or starts a new one. When the screen is built again,
// start_screen fetches that offer and show_content draws its bar. A click there runs undo_latest,
// which pops the last deletion and calls its put_back.
QString UndoOffer::bar_text() const {
    if (deletions.empty()) return {};
    const QString latest = deletions.back().text;
    return deletions.size() == 1 ? latest
                                 : QString("%1 %2 suppressions à annuler.").arg(latest).arg(deletions.size());
}

void UndoOffer::undo_latest() {
    if (deletions.empty()) return;
    // Taken off the list before put_back runs: should that rebuild the screen, bar_text counts
    // only what is left, 2 after an undo from 3. A failure pushes it back on top.
    Deletion latest = std::move(deletions.back());
    deletions.pop_back();
    if (!latest.put_back()) deletions.push_back(std::move(latest));
}

void ScreenContext::offer_undo(const ScreenTraits& screen, const QString& text,
                               std::function<bool()> put_back) {
    // Deletions made while the screen is shown pile up, the latest on top.
    if (!running_undo_offer(screen)) undo_offer_ = std::make_shared<UndoOffer>(UndoOffer{screen.name, {}});
    undo_offer_->deletions.push_back({text, std::move(put_back)});
}

void ScreenContext::end_undo_offer() { undo_offer_.reset(); }

std::shared_ptr<UndoOffer> ScreenContext::running_undo_offer(const ScreenTraits& screen) const {
    // An offer whose deletions were all undone counts as ended: no bar is drawn for it, and the
    // next deletion starts a fresh one.
    if (!undo_offer_ || undo_offer_->screen != screen.name || undo_offer_->deletions.empty()) return nullptr;
    return undo_offer_;
}

void ScreenContext::show_content(QHBoxLayout* row, QWidget* list, const ScreenStart& start,
                                 const ScreenTraits& screen) {
    auto* content = new QVBoxLayout;
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
    row->addLayout(content, 1);
    content->addWidget(list, 1);
    const std::shared_ptr<UndoOffer>& offer = start.offer;
    if (!offer) return;
    // Makes it the current offer again after the old screen was left, so that the next offer_undo
    // adds to it.
    undo_offer_ = offer;

    auto* bar = look::frame(start.container, look::grey_333);
    bar->setObjectName(screen.name + ".undo_bar");
    content->addWidget(bar);
    auto* line = new QHBoxLayout(bar);
    line->setContentsMargins(20, 6, 20, 6);
    line->addWidget(look::label(bar, offer->bar_text(), look::font(look::Face::Regular, 13)), 1);
    auto* undo = look::button(bar, "Annuler");
    look::name(undo, screen.name + ".undo", "Annuler");
    look::mark_undo(undo);
    // As in every desktop program; an entry with the keyboard keeps its own
    // Ctrl+Z for what is typed in it.
    undo->setShortcut(QKeySequence::Undo);
    undo->setMinimumHeight(28);
    line->addWidget(undo);
    // The bar's own weak hold: a bar of an offer that ended does nothing.
    const std::weak_ptr<UndoOffer> held = offer;
    connect(undo, &QPushButton::clicked, this, [held] {
        // The locked pointer keeps the offer alive until undo_latest returns, even if put_back
        // leads to undo_offer_ being reset.
        if (const auto offer = held.lock()) offer->undo_latest();
    });
}
