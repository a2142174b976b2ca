#include <QPushButton>
#include <QVBoxLayout>

#include "app/plumora.h"
#include "signin/rules/sign_in_texts.h"
#include "ui/look.h"

void Plumora::show_app_locked_screen(const QString& username) {
    Q_UNUSED(username);  // the screen shows no name
    clear_screen();
    apply_window_settings(Screen::Locked);

    const auto [background, column] = look::filled_column(main_container, look::grey_111);
    column->setAlignment(Qt::AlignCenter);
    column->setSpacing(16);

    column->addWidget(look::label(background, "🔒", look::font(look::Face::Regular, 60)), 0,
                      Qt::AlignHCenter);
    column->addWidget(look::label(background, QString::fromUtf8(plumora::locked_title),
                                  look::font(look::Face::Regular, 22, true), look::red),
                      0, Qt::AlignHCenter);
    auto* text = look::label(background, QString::fromUtf8(plumora::locked_text),
                             look::font(look::Face::Regular, 14), "gray");
    text->setWordWrap(true);
    text->setFixedWidth(400);
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(text, 0, Qt::AlignHCenter);

    auto* back = look::button(background, "← Retour");
    look::name(back, "locked.back", "← Retour");
    connect(back, &QPushButton::clicked, this, &Plumora::show_login);
    column->addWidget(back, 0, Qt::AlignHCenter);
}
