// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPointer>
#include <QWidget>

#include "app/plumora.h"
#include "context/data_files.h"
#include "store/json.h"
#include "store/shared_file.h"

using namespace plumora;

// Ends a session and returns to the sign-in screen. For a pupil, logout first clears the
// remembered name in the settings file; end_pupil_session then closes the pupil's windows, clears
// current_user and leaves the workspace. An administrator's sign-out only closes the admin windows
// and touches no settings.
bool Plumora::forget_remembered_pupil() {
    return files().change_settings(settings, [](json::Value& file) {
        json::Object& values = *file.as_object();
        values.set("remember_me", false);
        values.set("saved_user", json::Value());
        return ChangeVerdict::write();
    });
}

void Plumora::end_pupil_session() {
    for (const QPointer<QWidget>& window : pupil_windows)
        if (window) window->close();
    pupil_windows.clear();
    current_user.reset();
    files().leave_workspace();
    show_login();
}

void Plumora::logout() {
    // When the settings cannot be written the pupil stays signed in, since the next start could
    // still resume the remembered session.
    if (forget_remembered_pupil()) end_pupil_session();
}
void Plumora::admin_logout() {
    for (const QPointer<QWidget>& window : admin_windows)
        if (window) window->close();
    admin_windows.clear();
    show_login();
}
