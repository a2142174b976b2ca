// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/bot_screen.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>

#include "bot/cascade.h"
#include "bot/welcome_text.h"
#include "context/screen_context.h"
#include "plumie_pupil/pupil_rule.h"
#include "ui/clock.h"
#include "ui/look.h"
#include "ui/platform.h"
#include "ui/spoken.h"

namespace {

// Read-only stops the pupil's typing, not the program's own insertions.
void append(QTextEdit* transcript, const QString& text) {
    // textCursor() returns a copy. Moving it to the end leaves the pupil's own cursor and
    // selection alone, so text selected higher up is not replaced by the insertion.
    QTextCursor end = transcript->textCursor();
    end.movePosition(QTextCursor::End);
    end.insertText(text);
}

}  // namespace

const ScreenTraits BotScreen::traits{
    .name = "bot", .heading = "Plumie", .section = "Plumie", .pupil = true, .sidebar = true};

// Builds the screen and sets `chat` and `entry_bot`, which bot_engine and clear_chat use without
// testing them. Both are reached through widgets made here, so the members are set before either
// can run.
void BotScreen::open_bot() {
    const std::optional<ScreenStart> start = context_.start_screen(traits);
    if (!start) return;

    const auto [sidebar, side, row] = start->sidebar;
    // Both buttons span the sidebar's width.
    side->setContentsMargins(0, 20, 0, 20);
    auto* back = look::button(sidebar, "←");
    look::name(back, "bot.back", "Retour au menu");
    back->setMinimumHeight(32);
    connect(back, &QPushButton::clicked, this, [this] { context_.go(Destination::Dashboard); });
    auto* clear = look::button(sidebar, "Effacer", look::red);
    look::name(clear, "bot.clear", "Effacer");
    clear->setMinimumHeight(32);
    connect(clear, &QPushButton::clicked, this, &BotScreen::clear_chat);
    side->addWidget(back);
    side->addWidget(clear);
    side->addStretch();

    auto* view = look::frame(start->container);
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(10);
    column->addWidget(look::label(view, "Plumie", look::font(look::Face::Light, 50)), 0, Qt::AlignLeft);

    chat = new QTextEdit(view);
    look::name(chat, "bot.transcript", "Conversation avec Plumie");
    chat->setAcceptRichText(false);
    chat->setFont(look::font(look::Face::Regular, 12));
    append(chat, QString::fromUtf8(plumora::bot::welcome_text.data(), plumora::bot::welcome_text.size()));
    // Has to come before the interaction flags: setReadOnly() sets flags of its own and would undo
    // the keyboard selection chosen next.
    chat->setReadOnly(true);
    chat->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                  Qt::TextSelectableByKeyboard);  // read line by line
    column->addWidget(chat, 1);

    entry_bot = look::entry(view, "Posez votre question ou tapez un calcul...");
    look::name(entry_bot, "bot.entry", "Question pour Plumie");
    entry_bot->setFixedHeight(40);
    connect(entry_bot, &QLineEdit::returnPressed, this, &BotScreen::bot_engine);
    column->addWidget(entry_bot);
    row->addWidget(view, 1);
    entry_bot->setFocus();  // the pupil types the first question straight away
}

// Answers one question in a single pass: the reply is computed first, then question and reply are
// written together. Nothing said earlier is passed on, so each question stands alone.
void BotScreen::bot_engine() {
    const QString query = entry_bot->text().trimmed();
    // Spaces alone count as no question, and the entry is left as it is.
    if (query.isEmpty()) return;
    // What Plumie may read of the pupil: the grades and tiles the gradebook
    // shows, and the agenda file as the agenda would read it now.
    const plumora::plumie::Pupil pupil{
        context_.subjects_data(), context_.notes_data(),
        [folder = context_.get_user_path(context_.current_user().value_or(QString()))] {
            // Runs when the rule asks for the agenda, not when `pupil` is built, and works from
            // its own copy of the folder path.
            return plumora::plumie::read_agenda(folder);
        },
        [this](const std::string& stored) {
            return context_.subject_display_name(QString::fromStdString(stored)).toStdString();
        }};
    const plumora::DateTime now = to_datetime(context_.platform().now());
    const std::string answer =
        plumora::bot::compute_response(query.toStdString(), plumora::bot::pick_uniformly,
                                       plumora::plumie::pupil_rule(pupil, {now.year, now.month, now.day}));
    append(chat, "Vous: " + query + "\n");
    append(chat, QString::fromStdString(answer) + "\n");
    look::announce(entry_bot, QString::fromStdString(answer));
    // Inserting through a copied cursor does not make the view follow, so it is scrolled to the
    // end by hand, after both insertions have lengthened the text.
    chat->verticalScrollBar()->setValue(chat->verticalScrollBar()->maximum());
    entry_bot->clear();
}

// Empties the transcript only; a question half typed in the entry stays there. With no
// conversation kept elsewhere, nothing else needs resetting.
void BotScreen::clear_chat() {
    chat->clear();
    append(chat, "Plumie: Conversation effacée. Comment puis-je vous aider ?\n\n");
}
