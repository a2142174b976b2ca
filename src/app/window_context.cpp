// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_context.h"

#include <QWidget>
#include <filesystem>
#include <utility>

#include "app/plumora.h"
#include "context/data_files.h"
#include "ui/focus_return.h"
#include "ui/kept_focus.h"
#include "ui/platform.h"

using namespace plumora;

// Gives the screens access to one Plumora window through the ScreenContext interface. Much of it
// reads the window's fields or forwards to its methods; the logic of its own lies in detecting a
// deleted account, falling back when a language has no texts, placing the focus and routing
// between screens. The state stays in the window, so a change made through one screen's context is
// seen by the others.
DataFiles& WindowContext::files() { return window_.files(); }
json::Object& WindowContext::settings() { return window_.settings; }
json::Object& WindowContext::users() { return window_.users; }
Platform& WindowContext::platform() { return window_.platform_; }

const std::optional<QString>& WindowContext::current_user() const { return window_.current_user; }
const std::vector<Tile>& WindowContext::subjects_data() const { return window_.subjects_data; }
const std::vector<Grade>& WindowContext::notes_data() const { return window_.notes_data; }

bool WindowContext::change_user_config(const FileChange& change, QWidget* box_parent) {
    return window_.change_user_config(change, box_parent);
}

bool WindowContext::change_user_notes(const FileChange& change, QWidget* box_parent) {
    return window_.change_user_notes(change, box_parent);
}

void WindowContext::setup_user_folders() { window_.setup_user_folders(); }
void WindowContext::log_activity(const QString& section) { window_.log_activity(section); }

// False lets the caller go on. True means the session has already ended and the sign-in screen is
// up, so the caller must stop; change_user_config and change_user_notes return before writing
// anything.
bool WindowContext::sign_out_if_account_gone(QWidget* box_parent) {
    const std::optional<QString>& current_user = window_.current_user;
    if (!current_user) return false;
    // The deletion moves the folder away before the account goes: while the
    // folder is in place, there is no need to read users.json.
    std::error_code error;
    // symlink_status does not follow links, so a link in the folder's place does not count as the
    // folder. An error gives no directory either, and the account list then decides.
    if (std::filesystem::is_directory(std::filesystem::symlink_status(get_user_path(*current_user), error)))
        return false;
    files().refresh_users(window_.users);
    // A missing folder alone does not end the session: a new pupil has none until load_user_config
    // creates it.
    if (window_.users.contains(current_user->toStdString())) return false;
    // The box comes before the sign-out because current_user refers to the window's own field,
    // which end_pupil_session empties.
    platform().error(box_parent ? box_parent : &window_, "Erreur",
                     QString("Le compte « %1 » n'existe plus : il a été supprimé par "
                             "l'administration. Rien n'a été enregistré.\n\nVous revenez à "
                             "l'écran de connexion.")
                         .arg(*current_user));
    // Signed out even when the settings cannot be written (a box says so):
    // the account is gone either way.
    (void)window_.forget_remembered_pupil();
    window_.end_pupil_session();
    return true;
}

bool WindowContext::open_workspace(const QString& username, const std::function<bool()>& once_current) {
    return window_.open_workspace(username, once_current);
}

void WindowContext::end_pupil_session() { window_.end_pupil_session(); }

const QString& WindowContext::current_lang() const { return window_.current_lang; }

// Returns a reference, so an unknown language needs an object that outlives the call: the static
// empty one. constFind adds no entry to the table for such a language, as operator[] would.
const LanguageTexts& WindowContext::language_texts() const {
    static const LanguageTexts none;
    const auto found = window_.txt.constFind(window_.current_lang);
    return found != window_.txt.constEnd() ? *found : none;
}

QWidget& WindowContext::window() { return window_; }
QWidget* WindowContext::main_container() { return window_.main_container; }
void WindowContext::clear_screen() { window_.clear_screen(); }
void WindowContext::set_leave_step(std::function<void()> step) { window_.leave_step = std::move(step); }
void WindowContext::focus_start(QWidget* start) {
    // The exchange empties kept_focus_, so a kept focus is given back once and cannot carry over
    // to a later screen. When nothing comes back, start takes the focus and must not be null.
    QWidget* kept = look::give_back_focus(window_.main_container, std::exchange(window_.kept_focus_, {}));
    look::set_screen_start(start);
    (kept ? kept : start)->setFocus();
}

// Returns the list itself, not a copy, so windows added to it are the ones end_pupil_session or
// admin_logout closes.
QList<QPointer<QWidget>>& WindowContext::windows_of(WindowOwner owner) {
    return owner == WindowOwner::Pupil ? window_.pupil_windows : window_.admin_windows;
}

// The name is read for two destinations only: Locked takes it as a username, Subject as a
// subject's name.
void WindowContext::go(Destination destination, const QString& name) {
    switch (destination) {
    case Destination::Login: window_.show_login(); return;
    case Destination::Locked: window_.show_app_locked_screen(name); return;
    case Destination::CreateAccount: window_.show_create_account(); return;
    case Destination::Tutorial: window_.show_tutorial(); return;
    case Destination::Dashboard: window_.show_dashboard(); return;
    case Destination::Subject: window_.open_subject(name); return;
    case Destination::Bot: window_.open_bot(); return;
    case Destination::Agenda: window_.show_agenda(); return;
    case Destination::Gradebook: window_.show_gradebook(); return;
    case Destination::Chat: window_.show_plumchat(); return;
    case Destination::Admin: window_.show_admin_panel(); return;
    case Destination::SignOut: window_.logout(); return;
    case Destination::AdminSignOut: window_.admin_logout(); return;
    }
}
