// SPDX-License-Identifier: GPL-3.0-or-later
#include "signin/tutorial_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <iostream>

#include "context/data_files.h"
#include "context/screen_context.h"
#include "signin/rules/tutorial_texts.h"
#include "store/settings_file.h"
#include "ui/accessible_windows.h"
#include "ui/look.h"

using namespace plumora;

namespace {

// Shows the welcome tutorial one page at a time and records on the pupil's account that it is
// done. show_tutorial starts at page 0, and display_tutorial_step rebuilds the whole screen from
// the page number, the one piece of state the steps share. The forward button moves that number on
// and redraws; past the last page it ends in skip_tutorial, as the skip button does at once. From
// there the dashboard opens, provided the record could be saved.
QString from_utf8(std::string_view text) {
    // The length is passed along because a string_view does not promise a closing null.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QScrollArea* text_card(QWidget* parent, const QString& text) {
    auto* card = new QScrollArea(parent);
    card->setObjectName("tutorial.card");
    card->setWidgetResizable(true);
    // No sideways bar is needed: the window's 800 less the row's margins of 40 + 40 leaves 720,
    // the card's own 20 + 20 leave 680, and a 12 wide vertical bar leaves 668, enough for the 660
    // of the text. A wider label or wider margins would be cut off.
    card->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    card->setStyleSheet(
        "QScrollArea { background: #1a1a1a; border: none; border-radius: 0px; }"
        " QScrollBar:vertical { background: #1a1a1a; width: 12px; }"
        " QScrollBar::handle:vertical { background: #444444; min-height: 20px; }"
        " QScrollBar::handle:vertical:hover { background: #555555; }"
        " QScrollBar::add-line, QScrollBar::sub-line { height: 0px; }");

    auto* inside = look::frame(card, "#1a1a1a");
    auto* column = new QVBoxLayout(inside);
    column->setContentsMargins(20, 20, 20, 20);
    auto* body = look::label(inside, text, look::font(look::Face::Regular, 13), "#e0e0e0");
    body->setObjectName("tutorial.text");
    body->setWordWrap(true);
    // A fixed width lets the label reckon its wrapped height for the width it gets.
    body->setFixedWidth(660);
    body->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    column->addWidget(body);
    // Takes up the spare height, so a short page stays at the top of the card.
    column->addStretch();
    // The scroll area takes ownership of the frame. Qt wants the frame's layout in place before
    // this call, so it comes last.
    card->setWidget(inside);
    return card;
}

constexpr TextRow text_rows[] = {
    {"next", "Suivant", "Next", "Siguiente", "Weiter"},
    {"skip", "Passer", "Skip", "Omitir", "Überspringen"},
};

}  // namespace

// Each page names itself.
const ScreenTraits Tutorial::traits{.name = "tutorial",
                                    .window = {.size = QSize(800, 600), .resizable = false}};
const TextRows Tutorial::texts = text_rows;

void Tutorial::show_tutorial() {
    // Without this, a second showing in the same run would open on the page where the last one
    // stopped.
    tutorial_page = 0;
    display_tutorial_step();
}

void Tutorial::display_tutorial_step() {
    const std::optional<ScreenStart> start = context_.start_screen(traits);
    if (!start) return;

    const QString& current_lang = context_.current_lang();
    const auto& content = get_tutorial_content();
    const auto language = content.find(current_lang.toStdString());
    if (language == content.end()) {
        std::cout << "Erreur: 'Langue non supportée: " << current_lang.toStdString() << "'" << std::endl;
        // The dashboard opens without the tutorial being marked as done, so the next sign-in with
        // this account leads here again.
        context_.go(Destination::Dashboard);
        return;
    }
    const std::vector<TutorialPage>& pages = language->second;
    // The size is cast to int so that the comparison stays signed; against an unsigned size, -1
    // would turn into a huge number. This check also guards the index below.
    if (tutorial_page < 0 || tutorial_page >= static_cast<int>(pages.size())) {
        std::cout << "Erreur : Page de tutoriel inexistante." << std::endl;
        context_.go(Destination::Dashboard);
        return;
    }
    const TutorialPage& page = pages[static_cast<std::size_t>(tutorial_page)];
    look::name_screen(start->container, from_utf8(page.title) + ". " + from_utf8(page.text));

    const auto [background, column] = look::filled_column(start->container, "#0d0d0d");
    column->setContentsMargins(0, 40, 0, 30);
    column->setSpacing(20);

    auto* title = look::label(background, from_utf8(page.title), look::font(look::Face::Light, 36), "white");
    title->setObjectName("tutorial.title");
    column->addWidget(title, 0, Qt::AlignHCenter);

    auto* card_row = new QHBoxLayout;
    card_row->setContentsMargins(40, 0, 40, 0);
    card_row->addWidget(text_card(background, from_utf8(page.text)));
    // The stretch of 1 gives the card the height left over by the title and the buttons, and
    // longer text scrolls inside it.
    column->addLayout(card_row, 1);

    auto* bar = look::frame(background, "#0d0d0d");
    auto* buttons = new QHBoxLayout(bar);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(10);
    buttons->addStretch();
    const bool last = tutorial_page == static_cast<int>(pages.size()) - 1;
    // The last page's label is not in the text table: French gets its own word and the other
    // languages share the English one.
    const QString forward_text = !last                        ? context_.t("next")
                                 : current_lang == "Français" ? QString("Accéder")
                                                              : QString("Finish");
    auto* forward = look::button(bar, forward_text, look::blue, look::blue_hover);
    look::name(forward, "tutorial.next", forward_text);
    forward->setFixedSize(200, 50);
    forward->setFont(look::font(look::Face::Regular, 14));
    connect(forward, &QPushButton::clicked, this, &Tutorial::next_page);
    buttons->addWidget(forward);
    // A new pupil reads on with Space or Return without reaching for the mouse.
    forward->setDefault(true);
    forward->setFocus();
    auto* skip = look::button(bar, context_.t("skip"), "#555555", "#444444");
    look::name(skip, "tutorial.skip", context_.t("skip"));
    skip->setFixedSize(150, 50);
    skip->setFont(look::font(look::Face::Regular, 14));
    connect(skip, &QPushButton::clicked, this, &Tutorial::skip_tutorial);
    buttons->addWidget(skip);
    buttons->addStretch();
    column->addWidget(bar);
}

void Tutorial::next_page() {
    // 2 is the index of the third page: clicks take 0 to 1 and 1 to 2, and the next one finishes.
    // The label above goes by the number of pages instead, so a change in that number has to be
    // made here too.
    if (tutorial_page < 2) {
        ++tutorial_page;
        display_tutorial_step();
        return;
    }
    // Finishing records exactly what skipping does.
    skip_tutorial();
}

void Tutorial::skip_tutorial() {
    // With nobody signed in there is no account to mark, and the dashboard opens straight away.
    if (const std::optional<QString>& current_user = context_.current_user()) {
        const std::string key = current_user->toStdString();
        const bool saved = context_.files().change_users(context_.users(), [&](json::Value& file) {
            // The account is taken from the file's values, not from the copy in memory, so what
            // another running copy has changed in it is kept and just the one flag is set.
            std::optional<Account> account = find_account(*file.as_object(), key);
            // An account that is gone from the file is not put back by finishing the tutorial.
            if (!account) return ChangeVerdict::keep();
            account->tutorial_done = true;
            put_account(*file.as_object(), key, *account);
            return ChangeVerdict::write();
        });
        if (!saved) return;  // the box has said why; the tutorial stays on show
    }
    context_.go(Destination::Dashboard);
}
