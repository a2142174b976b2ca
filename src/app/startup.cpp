#include "app/data_files.h"
#include "app/plumora.h"
#include "store/paths.h"
#include "store/settings_file.h"
#include "ui/platform.h"

using namespace plumora;

void Plumora::resume_or_sign_in() {
    const std::string* saved_name = settings.find_string("saved_user");
    if (settings.flag("remember_me") && settings.flag("saved_user") && saved_name &&
        users.contains(*saved_name)) {
        const QString username = QString::fromStdString(*saved_name);
        if (is_banned(username)) {
            // A failure has been shown; the sign-in screen follows either way.
            (void)files().change_settings(settings, [](json::Value& file) {
                file.as_object()->set("remember_me", false);
                return ChangeVerdict::write();
            });
            show_login();
            return;
        }
        if (find_account(users, *saved_name)->app_banned.value_or(false)) {
            show_app_locked_screen(username);
            return;
        }
        if (open_workspace(username)) {
            show_dashboard();
            return;
        }
    }
    show_login();
}

bool Plumora::open_workspace(const QString& username, const std::function<bool()>& once_current) {
    if (!is_path_safe(username.toStdString())) {
        platform_.error(this, "Erreur",
                        QString("Le nom d'utilisateur « %1 » ne peut pas servir de nom de dossier : "
                                "son espace de travail ne peut pas être ouvert.")
                            .arg(username));
        return false;
    }
    if (!user_folder_usable(username)) return false;
    // Both lists are checked before anything changes: a damaged one keeps the
    // pupil out of a half-loaded workspace, and nothing has been written.
    std::optional<WorkspaceLists> lists = read_workspace_lists(username);
    if (!lists) return false;
    current_user = username;
    if ((once_current && !once_current()) || !load_user_config(std::move(lists->tiles))) {
        current_user.reset();
        return false;
    }
    load_user_notes(std::move(lists->grades));
    files().hold_workspace(get_user_path(username));
    setup_user_folders();
    return true;
}
