// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "context/data_files.h"
#include "context/screen_context.h"
#include "signin/sign_in.h"
#include "ui/look.h"

using namespace plumora;

namespace {

// Builds the sign-in screen and handles its two small controls, the language menu and the eye
// button. show_login makes new widgets each time and stores them in the main window's fields,
// which toggle_pass and check_auth then use, so it must have run before either of them. Return in
// an entry and the submit button all lead to check_auth. A language choice goes through
// change_lang, which saves it and calls show_login again to redraw the screen in the new words.
struct AccountLine {
    const char* label;
    const char* link;
};

// Not in the text table: any language past the first three gets the German pair.
AccountLine account_line(const QString& language) {
    if (language == "Français") return {"Vous n'avez pas de compte ? ", "Créez-en un !"};
    if (language == "English") return {"Don't have an account? ", "Create one!"};
    if (language == "Español") return {"¿No tienes cuenta? ", "¡Crea una!"};
    return {"Kein Konto? ", "Erstellen!"};
}

// Each row is a key for context_.t, then the words in French, English, Spanish and German; a
// translation put in the wrong place would show up under another language.
constexpr TextRow text_rows[] = {
    {"u", "Utilisateur", "Username", "Usuario", "Benutzername"},
    {"p", "Mot de passe", "Password", "Contraseña", "Passwort"},
    {"b", "Connexion", "Log in", "Iniciar sesión", "Anmelden"},
    {"remember", "Se souvenir de moi", "Remember me", "Recuérdame", "Angemeldet bleiben"},
};

}  // namespace

const ScreenTraits SignIn::traits{
    .name = "login",
    .heading_key = "b",
    .window = {.size = QSize(450, 600), .resizable = false, .title = "Plumora v2.0"}};
const TextRows SignIn::texts = text_rows;

void SignIn::show_login() {
    const std::optional<ScreenStart> start = context_.start_screen(traits);
    // With no start there is nothing to build on, and the fields keep what they held.
    if (!start) return;
    // The new password entry below starts hidden, so the flag must start false too. Left true from
    // an earlier screen, it would make the first click on the eye hide what is already hidden.
    show_pass = false;

    const auto [background, column] = look::filled_column(start->container, look::grey_111);
    column->setAlignment(Qt::AlignHCenter);
    column->setContentsMargins(0, 40, 0, 20);
    column->setSpacing(12);

    auto* heading = look::label(background, "Plumora", look::font(look::Face::Light, 55));
    column->addWidget(heading, 0, Qt::AlignHCenter);

    lang_menu = new QComboBox(background);
    look::name(lang_menu, "login.language", "Langue");
    lang_menu->addItems(interface_languages);
    // Set from code, the choice does not emit textActivated, which Qt keeps for a choice made by
    // the user. A signal that also fires on changes from code would make change_lang call
    // show_login, which would set the choice again.
    lang_menu->setCurrentText(current_lang);
    lang_menu->setFixedWidth(200);
    lang_menu->setStyleSheet("QComboBox { background: #333333; border-radius: 0px; }");
    connect(lang_menu, &QComboBox::textActivated, this, &SignIn::change_lang);
    column->addWidget(lang_menu, 0, Qt::AlignHCenter);

    u_entry = look::entry(background, context_.t("u"));
    look::name(u_entry, "login.user", context_.t("u"));
    u_entry->setFixedSize(300, 40);
    connect(u_entry, &QLineEdit::returnPressed, this, &SignIn::check_auth);
    column->addWidget(u_entry, 0, Qt::AlignHCenter);

    auto* password_row = new QHBoxLayout;
    password_row->setSpacing(0);
    p_entry = look::entry(background, context_.t("p"));
    look::name(p_entry, "login.password", context_.t("p"));
    // 260 for the entry and 40 for the eye make 300, the width of the name entry above. The row's
    // zero spacing and margins keep that sum exact.
    p_entry->setFixedSize(260, 40);
    p_entry->setEchoMode(QLineEdit::Password);
    connect(p_entry, &QLineEdit::returnPressed, this, &SignIn::check_auth);
    // "👁️" as a picture of the glyph: drawn as text, it loads the colour
    // emoji font before the first paint, the largest part of what the start
    // costs beyond an empty window.
    auto* eye = look::button(background, QString(), "#444444");
    eye->setIcon(QIcon(":/look/eye.png"));
    eye->setIconSize(QSize(22, 22));
    look::name(eye, "login.eye", "Afficher le mot de passe");
    eye->setFixedSize(40, 40);
    connect(eye, &QPushButton::clicked, this, &SignIn::toggle_pass);
    password_row->addWidget(p_entry);
    password_row->addWidget(eye);
    auto* password_holder = new QWidget(background);
    password_holder->setLayout(password_row);
    password_row->setContentsMargins(0, 0, 0, 0);
    column->addWidget(password_holder, 0, Qt::AlignHCenter);

    remember_check = new QCheckBox(context_.t("remember"), background);
    look::name(remember_check, "login.remember", context_.t("remember"));
    remember_check->setChecked(context_.settings().flag("remember_me"));
    remember_check->setStyleSheet(
        "QCheckBox::indicator { border: 2px solid #0078d7; border-radius: 0px; }"
        " QCheckBox::indicator:checked { background: #0078d7; }");
    auto* remember_row = new QHBoxLayout;
    // The window is 450 wide and the centred entries 300, which leaves (450 - 300) / 2 = 75 on
    // each side; this margin lines the box up with their left edge.
    remember_row->setContentsMargins(75, 0, 0, 0);
    remember_row->addWidget(remember_check);
    remember_row->addStretch();
    column->addLayout(remember_row);

    auto* submit = look::button(background, context_.t("b"), look::blue, look::blue_hover);
    look::name(submit, "login.submit", context_.t("b"));
    submit->setFixedSize(300, 50);
    submit->setFont(look::font(look::Face::Regular, 15, true));
    connect(submit, &QPushButton::clicked, this, &SignIn::check_auth);
    column->addWidget(submit, 0, Qt::AlignHCenter);

    const AccountLine line = account_line(current_lang);
    auto* account_row = new QHBoxLayout;
    account_row->setSpacing(0);
    account_row->addStretch();
    account_row->addWidget(
        look::label(background, QString::fromUtf8(line.label), look::font(look::Face::Regular, 12), "gray"));
    auto* link =
        look::button(background, QString::fromUtf8(line.link), "transparent", look::grey_222, look::blue);
    look::name(link, "login.create_account", QString::fromUtf8(line.link));
    // The size is fixed, so a longer link text in another language has to fit in 100 pixels.
    link->setFixedSize(100, 25);
    connect(link, &QPushButton::clicked, this, [this] { context_.go(Destination::CreateAccount); });
    account_row->addWidget(link);
    account_row->addStretch();
    column->addLayout(account_row);
    column->addStretch();
    // Tab follows the screen from top to bottom; typing starts with the name.
    u_entry->setFocus();
}

void SignIn::change_lang(const QString& language) {
    const bool saved = context_.files().change_settings(context_.settings(), [&](json::Value& file) {
        // One key is set in the file's own values, so the other settings stay as the file has
        // them.
        file.as_object()->set("language", json::Value(language.toStdString()));
        return ChangeVerdict::write();
    });
    // Not saved: the screen stays in the language the file still holds.
    if (saved) current_lang = language;
    // Redrawn in both cases: after a failed save the menu already shows the new choice, and
    // rebuilding it from current_lang puts it back. The entries are new as well, so a name or
    // password already typed is not carried over.
    show_login();
}

void SignIn::toggle_pass() {
    // The flag is turned first, because the echo mode is then read from it: false becomes true and
    // the password shows.
    show_pass = !show_pass;
    p_entry->setEchoMode(show_pass ? QLineEdit::Normal : QLineEdit::Password);
}
