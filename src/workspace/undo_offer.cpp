#include "workspace/undo_offer.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/plumora.h"
#include "ui/focus_rules.h"
#include "ui/look.h"

QString UndoOffer::bar_text() const {
    if (deletions.empty()) return {};
    const QString latest = deletions.back().text;
    return deletions.size() == 1 ? latest
                                 : QString("%1 %2 suppressions à annuler.").arg(latest).arg(deletions.size());
}

void UndoOffer::undo_latest() {
    if (deletions.empty()) return;
    Deletion latest = std::move(deletions.back());
    deletions.pop_back();
    if (!latest.put_back()) deletions.push_back(std::move(latest));
}

void Plumora::offer_undo(Screen screen, const QString& text, std::function<bool()> put_back) {
    // Deletions made while the screen is shown pile up, the latest on top.
    if (!running_undo_offer(screen)) undo_offer = std::make_shared<UndoOffer>(UndoOffer{screen, {}});
    undo_offer->deletions.push_back({text, std::move(put_back)});
}

std::shared_ptr<UndoOffer> Plumora::running_undo_offer(Screen screen) const {
    if (!undo_offer || undo_offer->screen != screen || undo_offer->deletions.empty()) return nullptr;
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
    undo_offer = offer;

    auto* bar = look::frame(main_container, look::grey_333);
    bar->setObjectName(screen_name + ".undo_bar");
    content->addWidget(bar);
    auto* line = new QHBoxLayout(bar);
    line->setContentsMargins(20, 6, 20, 6);
    line->addWidget(look::label(bar, offer->bar_text(), look::font(look::Face::Regular, 13)), 1);
    auto* undo = look::button(bar, "Annuler");
    look::name(undo, screen_name + ".undo", "Annuler");
    look::mark_undo(undo);
    // As in every desktop program; an entry with the keyboard keeps its own
    // Ctrl+Z for what is typed in it.
    undo->setShortcut(QKeySequence::Undo);
    undo->setMinimumHeight(28);
    line->addWidget(undo);
    // The bar's own weak hold: a bar of an offer that ended does nothing.
    const std::weak_ptr<UndoOffer> held = offer;
    connect(undo, &QPushButton::clicked, this, [held] {
        if (const auto offer = held.lock()) offer->undo_latest();
    });
}
