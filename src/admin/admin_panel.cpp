#include <QPushButton>
#include <QVBoxLayout>

#include "app/plumora.h"
#include "ui/look.h"

void Plumora::show_admin_panel() {
    clear_screen();
    apply_window_settings(Screen::Admin);

    auto* band = look::frame(main_container, look::red);
    band->setFixedHeight(80);
    auto* band_layout = new QVBoxLayout(band);
    band_layout->addWidget(look::label(band, "ADMINISTRATION",
                                       look::font(look::Face::Regular, 30, true), "white"),
                           0, Qt::AlignCenter);
    main_container->layout()->addWidget(band);

    auto* list = look::frame(main_container, look::grey_111);
    main_container->layout()->addWidget(list);
    static_cast<QVBoxLayout*>(main_container->layout())->setStretchFactor(list, 1);

    auto* sign_out = look::button(main_container, "Déconnexion Admin", look::grey_333);
    look::name(sign_out, "admin.logout", "Déconnexion Admin");
    connect(sign_out, &QPushButton::clicked, this, &Plumora::show_login);
    auto* bottom = new QVBoxLayout;
    bottom->setContentsMargins(20, 10, 20, 10);
    bottom->addWidget(sign_out);
    static_cast<QVBoxLayout*>(main_container->layout())->addLayout(bottom);
}
