#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#include "admin/account_list.h"
#include "admin/admin_window.h"
#include "admin/rules/account_row.h"
#include "app/data_files.h"
#include "app/plumora.h"
#include "store/settings_file.h"
#include "store/subject_files.h"
#include "store/user_folder_removal.h"
#include "ui/look.h"
#include "ui/platform.h"

using namespace plumora;

void Plumora::show_admin_panel() {
    clear_screen();
    apply_window_settings(Screen::Admin);
    files().refresh_users(users);  // accounts created or changed by another window show up now
    auto* screen = static_cast<QVBoxLayout*>(main_container->layout());

    auto* band = look::frame(main_container, look::red);
    band->setFixedHeight(80);
    auto* band_layout = new QVBoxLayout(band);
    band_layout->setContentsMargins(0, 20, 0, 20);
    band_layout->addWidget(look::label(band, "ADMINISTRATION",
                                       look::font(look::Face::Regular, 30, true), "white"),
                           0, Qt::AlignCenter);
    screen->addWidget(band);

    // Below the band, the window's own colour shows around the list.
    auto* body = look::frame(main_container, look::theme_window);
    screen->addWidget(body, 1);
    auto* body_column = new QVBoxLayout(body);
    body_column->setContentsMargins(20, 20, 20, 10);
    body_column->setSpacing(10);

    QWidget* list = make_account_finder(body, users, *this);
    body_column->addWidget(list, 1);

    auto* bottom = new QHBoxLayout;
    auto* backup = look::button(body, "💾 Sauvegarde complète", look::grey_333);
    look::name(backup, "admin.full_backup", "Sauvegarde complète");
    connect(backup, &QPushButton::clicked, this, &Plumora::admin_full_backup);
    bottom->addWidget(backup);
    auto* sign_out = look::button(body, "Déconnexion Admin", look::grey_333);
    look::name(sign_out, "admin.logout", "Déconnexion Admin");
    connect(sign_out, &QPushButton::clicked, this, &Plumora::admin_logout);
    bottom->addWidget(sign_out);
    body_column->addLayout(bottom);

    // The administrator starts on the first row's first button, or on the way out when there is none.
    const auto* first_row = list->findChild<QWidget*>("admin.row.0.frame");
    QPushButton* start = first_row ? first_row->findChild<QPushButton*>() : nullptr;
    focus_start(start ? start : sign_out);
}

void Plumora::admin_delete_user(const QString& username) {
    if (!platform_.ask_yes_no(this, "Admin", QString("Supprimer définitivement %1 ?").arg(username),
                              Platform::DefaultAnswer::No))
        return;
    const std::string key = username.toStdString();
    // The folder is set aside under the lock of users.json before the account
    // goes: a kill at any point leaves no user_<name> for a new account of the
    // same name to open, only a leftover that the next start erases.
    SetAside aside;
    const bool removed = files().change_users(users, [&](json::Value& file) {
        if (has_user_folder(key)) {
            const json::Value* record = file.as_object() ? file.as_object()->find(key) : nullptr;
            aside = set_user_folder_aside(files().folder.root(), key, record ? record->as_object() : nullptr);
            if (aside.status == SetAside::Status::Failed)
                return ChangeVerdict::refuse(
                    QString("%1 n'a pas été supprimé : son dossier « user_%1 » n'a pas pu être mis "
                            "de côté (%2). Rien n'a été modifié.")
                        .arg(username, QString::fromStdString(aside.error))
                        .toStdString());
        }
        // Already gone (another window deleted it): nothing to write, and the
        // folder left without an account goes as asked.
        return file.as_object()->erase(key) ? ChangeVerdict::write() : ChangeVerdict::keep();
    });
    if (!removed) {
        if (aside.status == SetAside::Status::Moved && !put_user_folder_back(files().folder.root(), aside.leftover, key))
            platform_.error(this, "Erreur",
                            QString("Le dossier de %1 n'a pas pu reprendre son nom « user_%1 » : il "
                                    "se trouve dans le dossier de données sous le nom « %2 ».")
                                .arg(username, QString::fromStdString(aside.leftover.filename().string())));
        show_admin_panel();
        return;
    }
    if (aside.status == SetAside::Status::Moved) {
        const std::vector<std::string> stayed = remove_for_good(aside.leftover);
        if (!stayed.empty()) {
            QString lines;
            for (const std::string& line : stayed) lines += "\n• " + QString::fromStdString(line);
            platform_.error(this, "Erreur",
                            QString("Le compte %1 est supprimé, mais une partie de ses fichiers n'a "
                                    "pas pu être effacée. Elle reste dans le dossier de données "
                                    "sous le nom « %2 », hors de portée de tout compte, et sera "
                                    "effacée au prochain démarrage de Plumora :%3")
                                .arg(username,
                                     QString::fromStdString(aside.leftover.filename().string()), lines));
        }
    }
    show_admin_panel();
}

void Plumora::admin_ban_user(const QString& username) {
    const std::string key = username.toStdString();
    const bool locked = files().change_users(users, [&](json::Value& file) {
        std::optional<Account> account = find_account(*file.as_object(), key);
        if (!account) return ChangeVerdict::refuse(account_gone_text(username).toStdString());
        account->app_banned = true;
        put_account(*file.as_object(), key, *account);
        return ChangeVerdict::write();
    });
    if (locked)
        platform_.information(this, "Admin", QString("L'application de %1 a été bloquée.").arg(username));
    show_admin_panel();
}

void Plumora::admin_unban_user(const QString& username) {
    const std::string key = username.toStdString();
    const bool lifted = files().change_users(users, [&](json::Value& file) {
        std::optional<Account> account = find_account(*file.as_object(), key);
        if (!account) return ChangeVerdict::refuse(account_gone_text(username).toStdString());
        account->banned_until.reset();
        account->ban_reason.reset();
        account->app_banned = false;
        put_account(*file.as_object(), key, *account);
        return ChangeVerdict::write();
    });
    if (lifted) platform_.information(this, "Admin", QString("%1 a été débanni.").arg(username));
    show_admin_panel();
}

void Plumora::admin_view_files(const QString& username) {
    if (!has_user_folder(username.toStdString())) return;  // such rows offer no file action
    if (!account_still_exists(files(), users, username, this)) {
        show_admin_panel();  // the row of the deleted account goes
        return;
    }
    if (!user_folder_usable(username)) return;
    const std::filesystem::path folder = get_user_path(username);
    std::error_code error;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(folder, error))) {
        platform_.information(this, "Info", "Dossier utilisateur introuvable.");
        return;
    }
    const QString path = QString::fromStdString(folder.string());
    if (!platform_.open_with_desktop(path))
        platform_.error(this, "Erreur",
                        QString("Le dossier « %1 » n'a pas pu être ouvert : le bureau n'a "
                                "trouvé aucun gestionnaire de fichiers pour l'afficher.")
                            .arg(path));
}

void Plumora::admin_logout() {
    for (const QPointer<QWidget>& window : admin_windows)
        if (window) window->close();
    admin_windows.clear();
    show_login();
}
