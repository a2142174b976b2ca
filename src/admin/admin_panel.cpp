// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/admin_panel.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#include "admin/account_change.h"
#include "admin/account_list.h"
#include "admin/activity_review.h"
#include "admin/grade_entry_window.h"
#include "admin/rules/account_row.h"
#include "context/data_files.h"
#include "context/screen_context.h"
#include "store/subject_files.h"
#include "store/user_folder_removal.h"
#include "ui/look.h"
#include "ui/platform.h"
#include "workspace/backups.h"

using namespace plumora;

// show_admin_panel hands these to start_screen at each build; when the window is resized, the list
// takes the height gained while the band keeps its own.
const ScreenTraits AdminPanel::traits{
    .name = "admin",
    .window = {.size = QSize(750, 750), .resizable = true, .title = "Plumora - Administration"}};

// Builds the panel anew from users.json. Banning, unbanning and a confirmed deletion end by
// calling it again, whether or not the change was written, so the rows follow the file and not
// what the click hoped for.
void AdminPanel::show_admin_panel() {
    const std::optional<ScreenStart> start = context_.start_screen(traits);
    if (!start) return;
    json::Object& users = context_.users();
    // Must come before the list is built: `users` is a reference to the context's own accounts,
    // and make_account_finder below reads that same object.
    context_.files().refresh_users(users);  // accounts created or changed by another window show up now
    // The cast is unchecked, so it relies on start_screen giving its container a QVBoxLayout.
    auto* screen = static_cast<QVBoxLayout*>(start->container->layout());

    auto* band = look::frame(start->container, look::red);
    band->setFixedHeight(80);
    auto* band_layout = new QVBoxLayout(band);
    // The 80 pixels of the band less 20 above and 20 below leave 40 for the title set at size 30.
    band_layout->setContentsMargins(0, 20, 0, 20);
    band_layout->addWidget(
        look::label(band, "ADMINISTRATION", look::font(look::Face::Regular, 30, true), "white"), 0,
        Qt::AlignCenter);
    screen->addWidget(band);

    // Below the band, the window's own colour shows around the list.
    auto* body = look::frame(start->container, look::theme_window);
    screen->addWidget(body, 1);
    auto* body_column = new QVBoxLayout(body);
    body_column->setContentsMargins(20, 20, 20, 10);
    body_column->setSpacing(10);

    // The list only reports which name was clicked. Grades and activity go to their own windows,
    // the other four actions to this class; the callbacks capture `this`, so the panel object must
    // outlive the list.
    QWidget* list = make_account_finder(
        body, users,
        {.files = [this](const QString& username) { admin_view_files(username); },
         .grade = [this](const QString& username) { grade_entry_.admin_add_note(username); },
         .unban = [this](const QString& username) { admin_unban_user(username); },
         .ban = [this](const QString& username) { admin_ban_user(username); },
         .activity = [this](const QString& username) { activity_.admin_view_activity(username); },
         .remove = [this](const QString& username) { admin_delete_user(username); }});
    body_column->addWidget(list, 1);

    auto* bottom = new QHBoxLayout;
    auto* backup = look::button(body, "💾 Sauvegarde complète", look::grey_333);
    look::name(backup, "admin.full_backup", "Sauvegarde complète");
    connect(backup, &QPushButton::clicked, this, &AdminPanel::admin_full_backup);
    bottom->addWidget(backup);
    auto* sign_out = look::button(body, "Déconnexion Admin", look::grey_333);
    look::name(sign_out, "admin.logout", "Déconnexion Admin");
    // Passing `this` as the connection's context makes Qt drop the connection if the panel is
    // destroyed before the button.
    connect(sign_out, &QPushButton::clicked, this, [this] { context_.go(Destination::AdminSignOut); });
    bottom->addWidget(sign_out);
    body_column->addLayout(bottom);

    // The administrator starts on the first row's first button, or on the way out when there is none.
    const auto* first_row = list->findChild<QWidget*>("admin.row.0.frame");
    // Without accounts there is no row 0, `first` stays null and the focus falls on the sign-out
    // button.
    QPushButton* first = first_row ? first_row->findChild<QPushButton*>() : nullptr;
    context_.focus_start(first ? first : sign_out);
}

// Deletes in three steps: move the folder aside, take the account out of users.json, then erase
// the moved folder. Files are destroyed only once the account is gone, so a failure before that
// point can still be undone.
void AdminPanel::admin_delete_user(const QString& username) {
    Platform& platform = context_.platform();
    QWidget* window = &context_.window();
    // No is the default answer, so confirming the box by reflex deletes nothing.
    if (!platform.ask_yes_no(window, "Admin", QString("Supprimer définitivement %1 ?").arg(username),
                             Platform::DefaultAnswer::No))
        return;
    const std::string key = username.toStdString();
    DataFiles& files = context_.files();
    // The folder is set aside under the lock of users.json before the account
    // goes: a kill at any point leaves no user_<name> for a new account of the
    // same name to open, only a leftover that the next start erases.
    SetAside aside;
    // `aside` lives outside the callback because the code below needs it to tell how far things
    // went: the folder may already be moved when the change itself fails.
    const bool removed = files.change_users(context_.users(), [&](json::Value& file) {
        // A name that cannot form a user folder skips the folder step, yet its account is still
        // erased.
        if (has_user_folder(key)) {
            // The record is looked up in the file's content as handed over for this change, not in
            // the context's copy; it is null when the account is already gone.
            const json::Value* record = file.as_object() ? file.as_object()->find(key) : nullptr;
            aside = set_user_folder_aside(files.folder.root(), key, record ? record->as_object() : nullptr);
            // Refusing here keeps account and folder together: users.json is left as it was, and
            // the branch below puts nothing back since nothing was moved.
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
        // The account is still there, so its folder must get its old name back or the pupil would
        // lose sight of the files. Only a failed return is reported here.
        if (aside.status == SetAside::Status::Moved &&
            !put_user_folder_back(files.folder.root(), aside.leftover, key))
            platform.error(window, "Erreur",
                           QString("Le dossier de %1 n'a pas pu reprendre son nom « user_%1 » : il "
                                   "se trouve dans le dossier de données sous le nom « %2 ».")
                               .arg(username, QString::fromStdString(aside.leftover.filename().string())));
        show_admin_panel();
        return;
    }
    // From here the account no longer exists, so what cannot be erased is only reported and the
    // deletion is not rolled back.
    if (aside.status == SetAside::Status::Moved) {
        const std::vector<std::string> stayed = remove_for_good(aside.leftover);
        if (!stayed.empty()) {
            QString lines;
            for (const std::string& line : stayed) lines += "\n• " + QString::fromStdString(line);
            // One arg call fills all three places in a single pass, so a name or path that itself
            // contains "%2" or "%3" is shown as it is and not taken for a place to fill.
            platform.error(
                window, "Erreur",
                QString("Le compte %1 est supprimé, mais une partie de ses fichiers n'a "
                        "pas pu être effacée. Elle reste dans le dossier de données "
                        "sous le nom « %2 », hors de portée de tout compte, et sera "
                        "effacée au prochain démarrage de Plumora :%3")
                    .arg(username, QString::fromStdString(aside.leftover.filename().string()), lines));
        }
    }
    show_admin_panel();
}

// Sets only `app_banned` and leaves any `banned_until` alone; offers_unban then answers true for
// the account.
void AdminPanel::admin_ban_user(const QString& username) {
    const bool locked = change_account(context_, username, [](Account& account) {
        account.app_banned = true;
        return ChangeVerdict::write();
    });
    // The confirmation appears only if the change was made, while the rebuild after it happens in
    // both cases.
    if (locked)
        context_.platform().information(&context_.window(), "Admin",
                                        QString("L'application de %1 a été bloquée.").arg(username));
    show_admin_panel();
}

void AdminPanel::admin_unban_user(const QString& username) {
    const bool lifted = change_account(context_, username, [](Account& account) {
        // Both `banned_until` and `app_banned` have to be cleared, since offers_unban is true as
        // soon as either one is set; the reason goes with the ban it explained.
        account.banned_until.reset();
        account.ban_reason.reset();
        account.app_banned = false;
        return ChangeVerdict::write();
    });
    if (lifted)
        context_.platform().information(&context_.window(), "Admin",
                                        QString("%1 a été débanni.").arg(username));
    show_admin_panel();
}

// Opens the pupil's folder in the desktop's file manager, after checking in turn the name, the
// account, the folder's usability and its presence on disk.
void AdminPanel::admin_view_files(const QString& username) {
    if (!has_user_folder(username.toStdString())) return;  // such rows offer no file action
    QWidget* window = &context_.window();
    if (!account_still_exists(context_, username, window)) {
        show_admin_panel();  // the row of the deleted account goes
        return;
    }
    if (!context_.user_folder_usable(username)) return;
    const std::filesystem::path folder = context_.get_user_path(username);
    std::error_code error;
    Platform& platform = context_.platform();
    // symlink_status does not follow links, so a link standing where the folder should be counts
    // as not found, even if it leads to a directory. With `error` passed, a failed lookup also
    // ends here and does not throw.
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(folder, error))) {
        platform.information(window, "Info", "Dossier utilisateur introuvable.");
        return;
    }
    const QString path = QString::fromStdString(folder.string());
    if (!platform.open_with_desktop(path))
        platform.error(window, "Erreur",
                       QString("Le dossier « %1 » n'a pas pu être ouvert : le bureau n'a "
                               "trouvé aucun gestionnaire de fichiers pour l'afficher.")
                           .arg(path));
}

void AdminPanel::admin_full_backup() {
    // The name carries the day only: on 5 March 2024 it is
    // plumora-sauvegarde-complete-2024-03-05.zip, the same for a second backup that day. Capital
    // MM is the month; lowercase mm would give minutes.
    backups_.save_backup(
        &context_.window(), context_.files().folder.root(), BackupScope::DataFolder,
        QString("plumora-sauvegarde-complete-%1.zip").arg(context_.platform().now().toString("yyyy-MM-dd")));
}
