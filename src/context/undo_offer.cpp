#include "context/undo_offer.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "context/screen_context.h"
#include "ui/look.h"

void ScreenContext::offer_undo(const ScreenTraits& screen, const QString& text, std::function<void()> put_back) {
    undo_offer_ = std::make_shared<UndoOffer>(UndoOffer{screen.name, text, std::move(put_back)});
}

void ScreenContext::end_undo_offer() { undo_offer_.reset(); }

std::shared_ptr<UndoOffer> ScreenContext::running_undo_offer(const ScreenTraits& screen) const {
    if (!undo_offer_ || undo_offer_->screen != screen.name || undo_offer_->deadline.hasExpired()) return nullptr;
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
    undo_offer_ = offer;

    auto* bar = look::frame(start.container, look::grey_333);
    bar->setObjectName(screen.name + ".undo_bar");
    content->addWidget(bar);
    auto* line = new QHBoxLayout(bar);
    line->setContentsMargins(20, 6, 20, 6);
    line->addWidget(look::label(bar, offer->text, look::font(look::Face::Regular, 13)), 1);
    auto* undo = look::button(bar, "Annuler");
    look::name(undo, screen.name + ".undo", "Annuler");
    // As in every desktop program; an entry with the keyboard keeps its own
    // Ctrl+Z for what is typed in it.
    undo->setShortcut(QKeySequence::Undo);
    undo->setMinimumHeight(28);
    line->addWidget(undo);
    // The bar's own weak hold: a bar a newer offer replaced does nothing.
    const std::weak_ptr<UndoOffer> held = offer;
    connect(undo, &QPushButton::clicked, this, [held] {
        if (const auto offer = held.lock()) offer->put_back();
    });
    auto* end = new QTimer(bar);
    end->setObjectName(screen.name + ".undo_timer");
    end->setSingleShot(true);
    connect(end, &QTimer::timeout, this, [this, held, bar] {
        if (undo_offer_ && undo_offer_ == held.lock()) undo_offer_.reset();
        bar->hide();
        bar->deleteLater();
    });
    end->start(std::max<int>(0, static_cast<int>(offer->deadline.remainingTime())));
}
