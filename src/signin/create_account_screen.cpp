// SPDX-License-Identifier: GPL-3.0-or-later
#include "signin/create_account_screen.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "context/data_files.h"
#include "context/screen_context.h"
#include "signin/rules/account_rules.h"
#include "store/passwords.h"
#include "store/settings_file.h"
#include "store/subject_files.h"
#include "store/user_folder_removal.h"
#include "ui/look.h"
#include "ui/platform.h"

using namespace plumora;

namespace {

QComboBox* birth_year_menu(QWidget* parent) {
    auto* menu = new QComboBox(parent);
    look::name(menu, "create.year", "Année de naissance");
    for (const std::string& year : birth_year_choices()) menu->addItem(QString::fromStdString(year));
    // Shown until a year is chosen, and never offered as a choice.
    menu->setPlaceholderText(
        QString::fromUtf8(unchosen_birth_year.data(), static_cast<qsizetype>(unchosen_birth_year.size())));
    menu->setCurrentIndex(-1);
    // Sixty-eight years would open as a list taller than the screen.
    menu->setMaxVisibleItems(12);
    menu->setFixedWidth(300);
    menu->setStyleSheet("QComboBox { background: #333333; border-radius: 0px; }");
    return menu;
}

constexpr TextRow text_rows[] = {
    {"create_account", "Créer un compte", "Create account", "Crear cuenta", "Konto erstellen"},
    {"birth_year", "Année de naissance", "Birth year", "Año de nacimiento", "Geburtsjahr"},
};

}  // namespace

const ScreenTraits CreateAccount::traits{
    .name = "create_account", .heading_key = "create_account", .window = {.size = QSize(450, 600)}};
const TextRows CreateAccount::texts = text_rows;

void CreateAccount::show_create_account() {
    const std::optional<ScreenStart> start = context_.start_screen(traits);
    if (!start) return;

    const auto [background, column] = look::filled_column(start->container, look::grey_111);
    column->setAlignment(Qt::AlignHCenter);
    column->setContentsMargins(0, 30, 0, 20);
    column->setSpacing(6);

    // A structured binding cannot be captured by every compiler of C++20 yet.
    QVBoxLayout* const centred_column = column;
    const auto add_centred = [centred_column](QWidget* widget) {
        centred_column->addWidget(widget, 0, Qt::AlignHCenter);
    };
    const QFont label_font = look::font(look::Face::Regular, 12);

    add_centred(look::label(background, "Plumora", look::font(look::Face::Light, 40)));
    add_centred(look::label(background, context_.t("create_account"), look::font(look::Face::Regular, 18)));
    column->addSpacing(14);

    add_centred(look::label(background, context_.t("u"), label_font));
    QPointer<QLineEdit> user = look::entry(background);
    look::name(user, "create.user", context_.t("u"));
    user->setFixedSize(300, 40);
    add_centred(user);

    add_centred(look::label(background, context_.t("p"), label_font));
    QPointer<QLineEdit> password = look::entry(background);
    look::name(password, "create.password", context_.t("p"));
    password->setFixedSize(300, 40);
    password->setEchoMode(QLineEdit::Password);
    add_centred(password);

    add_centred(look::label(background, context_.t("birth_year"), label_font));
    QPointer<QComboBox> year = birth_year_menu(background);
    add_centred(year);
    column->addSpacing(20);

    auto* submit = look::button(background, context_.t("create_account"), look::green);
    look::name(submit, "create.submit", context_.t("create_account"));
    submit->setFixedSize(300, 50);
    add_centred(submit);

    auto* back = look::button(background, "←", look::grey_333);
    look::name(back, "create.back", "Retour");
    back->setFixedWidth(100);
    connect(back, &QPushButton::clicked, this, [this] { context_.go(Destination::Login); });
    add_centred(back);
    column->addStretch();
    // Tab follows the screen from top to bottom; typing starts with the name.
    user->setFocus();

    const auto create = [this, user, password, year] {
        const QString name = user->text().trimmed();
        const std::string key = name.toStdString();
        const std::string typed_password = password->text().toStdString();
        const std::string year_text =
            year->currentIndex() < 0 ? std::string(unchosen_birth_year) : year->currentText().toStdString();
        DataFiles& files = context_.files();
        json::Object& users = context_.users();
        Platform& platform = context_.platform();
        // Checked against the accounts as the file holds them now.
        if (!files.reload_users(users)) return;
        const int current_year = platform.now().date().year();
        if (const auto refusal = account_refusal({key, typed_password, year_text}, users, current_year)) {
            platform.error(&context_.window(), "Erreur", QString::fromStdString(*refusal));
            return;
        }
        const std::optional<std::string> hash = hash_password(typed_password);
        if (!hash) {
            platform.error(&context_.window(), "Erreur",
                           "Le mot de passe n'a pas pu être chiffré : le compte n'a pas été créé.");
            return;
        }
        SetAside leftover;
        const bool created = files.change_users(users, [&](json::Value& file) {
            json::Object& accounts = *file.as_object();
            // Another window may have taken the name while the password was hashed.
            if (const auto refusal =
                    account_refusal({key, typed_password, year_text}, accounts, current_year))
                return ChangeVerdict::refuse(*refusal);
            // A folder of that name left by an account deleted before (by an
            // older version, or by hand) is not this pupil's: it is set aside
            // and erased rather than opened as the new workspace.
            leftover = set_user_folder_aside(files.folder.root(), key);
            if (leftover.status == SetAside::Status::Failed)
                return ChangeVerdict::refuse(
                    QString("Le compte n'a pas été créé : un ancien dossier « user_%1 » est "
                            "encore là et n'a pas pu être mis de côté (%2). Choisissez un "
                            "autre nom, ou demandez à l'administration de le retirer.")
                        .arg(name, QString::fromStdString(leftover.error))
                        .toStdString());
            Account account;
            account.password_hash = *hash;
            account.birth_year = json::Integer{std::to_string(*read_birth_year(year_text))};
            account.tutorial_done = false;
            put_account(accounts, key, account);
            return ChangeVerdict::write();
        });
        if (leftover.status == SetAside::Status::Moved) {
            if (created)
                static_cast<void>(remove_for_good(leftover.leftover));  // else the next start erases it
            else
                static_cast<void>(put_user_folder_back(files.folder.root(), leftover.leftover, key));
        }
        if (!created) return;  // the box has said why; what the pupil typed stays
        // The account exists now; if its folder cannot be opened, signing in is the way on.
        context_.go(context_.open_workspace(name) ? Destination::Tutorial : Destination::Login);
    };
    connect(submit, &QPushButton::clicked, this, create);
}
