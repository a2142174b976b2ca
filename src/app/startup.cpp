// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/plumora.h"
#include "context/data_files.h"
#include "store/json.h"
#include "store/settings_file.h"
#include "store/shared_file.h"

using namespace plumora;

// Chooses the first screen. A remembered pupil who still has an account is tested for a ban, then
// for a locked application, and only then is the workspace opened and the dashboard shown. A
// missing name, a ban or a workspace that fails to open leads to the sign-in screen.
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
        // The users.contains test above is what allows this result to be used without a check. An
        // account with no app_banned value counts as not locked.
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
