#include "app/window_context.h"

#include "app/plumora.h"

using namespace plumora;

DataFiles& WindowContext::files() { return window_.files(); }
json::Object& WindowContext::settings() { return window_.settings; }
json::Object& WindowContext::users() { return window_.users; }
Platform& WindowContext::platform() { return window_.platform(); }

const std::optional<QString>& WindowContext::current_user() const { return window_.current_user; }
const json::Array& WindowContext::subjects_data() const { return window_.subjects_data; }
const json::Array& WindowContext::notes_data() const { return window_.notes_data; }

bool WindowContext::change_user_config(const FileChange& change, QWidget* box_parent) {
    return window_.change_user_config(change, box_parent);
}

bool WindowContext::change_user_notes(const FileChange& change, QWidget* box_parent) {
    return window_.change_user_notes(change, box_parent);
}

void WindowContext::setup_user_folders() { window_.setup_user_folders(); }
void WindowContext::log_activity(const QString& section) { window_.log_activity(section); }

bool WindowContext::sign_out_if_account_gone(QWidget* box_parent) {
    return window_.sign_out_if_account_gone(box_parent);
}

bool WindowContext::open_workspace(const QString& username, const std::function<bool()>& once_current) {
    return window_.open_workspace(username, once_current);
}

void WindowContext::end_pupil_session() { window_.end_pupil_session(); }

const QString& WindowContext::current_lang() const { return window_.current_lang; }

const LanguageTexts& WindowContext::language_texts() const {
    static const LanguageTexts none;
    const auto found = window_.txt.constFind(window_.current_lang);
    return found != window_.txt.constEnd() ? *found : none;
}

QWidget& WindowContext::window() { return window_; }
QWidget* WindowContext::main_container() { return window_.main_container; }
void WindowContext::clear_screen() { window_.clear_screen(); }
void WindowContext::set_leave_step(std::function<void()> step) { window_.leave_step = std::move(step); }
void WindowContext::focus_start(QWidget* start) { window_.focus_start(start); }

QList<QPointer<QWidget>>& WindowContext::windows_of(WindowOwner owner) {
    return owner == WindowOwner::Pupil ? window_.pupil_windows : window_.admin_windows;
}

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
