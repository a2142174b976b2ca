// SPDX-License-Identifier: GPL-3.0-or-later
#include "signin/locked_screen.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "context/screen_context.h"
#include "signin/rules/sign_in_texts.h"
#include "ui/look.h"

// Shows a pupil the notice that access is locked, with a button back to the sign-in screen. The
// traits give the window its size and heading, and the method fills one centred column from top to
// bottom: padlock, title, explanation, button. Heading and red title come from the same text, so
// they change together. Whether the pupil is locked is not decided here.
const ScreenTraits LockedScreen::traits{.name = "locked",
                                        .heading = QString::fromUtf8(plumora::locked_title),
                                        .window = {.size = QSize(450, 600)}};

void LockedScreen::show_app_locked_screen(const QString& username) {
    Q_UNUSED(username);  // the screen shows no name
    const std::optional<ScreenStart> start = context_.start_screen(traits);
    // Without a started screen there is no container to build in, so nothing is added.
    if (!start) return;

    const auto [background, column] = look::filled_column(start->container, look::grey_111);
    column->setAlignment(Qt::AlignCenter);
    column->setSpacing(16);

    column->addWidget(look::label(background, "🔒", look::font(look::Face::Regular, 60)), 0, Qt::AlignHCenter);
    column->addWidget(look::label(background, QString::fromUtf8(plumora::locked_title),
                                  look::font(look::Face::Regular, 22, true), look::red),
                      0, Qt::AlignHCenter);
    auto* text = look::label(background, QString::fromUtf8(plumora::locked_text),
                             look::font(look::Face::Regular, 14), "gray");
    // Wrapping needs the fixed width below: 400 in a window 450 wide leaves 50 for the two sides.
    text->setWordWrap(true);
    text->setFixedWidth(400);
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(text, 0, Qt::AlignHCenter);

    auto* back = look::button(background, "← Retour");
    look::name(back, "locked.back", "← Retour");
    // Passing this as the receiver ends the connection when the screen object is destroyed, so a
    // later click cannot reach a dead context_.
    connect(back, &QPushButton::clicked, this, [this] { context_.go(Destination::Login); });
    column->addWidget(back, 0, Qt::AlignHCenter);
}
