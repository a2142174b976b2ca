// SPDX-License-Identifier: GPL-3.0-or-later
// The window's builders and operations, each done by its screen.
#include "app/plumora.h"
#include "app/screens.h"

// Hands calls made on the window to the members of screens_ that carry them out, with arguments
// and results passed through as they are. Code that holds only the window can so start an
// operation without knowing which screen does it: WindowContext::go moves between screens through
// these methods, and the sidebar tools set up in Screens call several of them. Nothing is stored
// or checked here. The methods go straight through the screens_ pointer, so it must be set before
// the first call, including the calls resume_or_sign_in makes to choose the first screen.
void Plumora::show_login() { screens_->sign_in.show_login(); }
void Plumora::change_lang(const QString& language) { screens_->sign_in.change_lang(language); }
void Plumora::toggle_pass() { screens_->sign_in.toggle_pass(); }
void Plumora::check_auth() { screens_->sign_in.check_auth(); }
// Asked by resume_or_sign_in before a screen has been shown, so the answer cannot depend on the
// sign-in form being on display.
bool Plumora::is_banned(const QString& username) { return screens_->sign_in.is_banned(username); }
void Plumora::show_app_locked_screen(const QString& username) {
    screens_->locked.show_app_locked_screen(username);
}

void Plumora::show_create_account() { screens_->create_account.show_create_account(); }
void Plumora::show_tutorial() { screens_->tutorial.show_tutorial(); }
void Plumora::display_tutorial_step() { screens_->tutorial.display_tutorial_step(); }
void Plumora::next_page() { screens_->tutorial.next_page(); }
void Plumora::skip_tutorial() { screens_->tutorial.skip_tutorial(); }

void Plumora::show_dashboard() { screens_->dashboard.show_dashboard(); }
void Plumora::check_admin_popup() { screens_->dashboard.check_admin_popup(); }
void Plumora::close_popup() { screens_->dashboard.close_popup(); }

void Plumora::open_subject(const QString& name) { screens_->subject.open_subject(name); }
void Plumora::import_file(const QString& subject_name) { screens_->subject.import_file(subject_name); }
// Goes to the import chooser, not to the subject screen that import_file uses. The chooser is
// built over that subject screen in Screens, so both ways of importing share one object.
void Plumora::import_file_action() { screens_->import_chooser.import_file_action(); }

void Plumora::show_settings() { screens_->tile_settings.show_settings(); }
// The tile is passed by plain reference, so the screen can change the caller's tile; the bool
// result goes back to the caller untouched. del_sub takes its tile as const and reports nothing.
bool Plumora::rename_sub(plumora::TileRef& tile, const QString& new_name, QWidget* window) {
    return screens_->tile_settings.rename_sub(tile, new_name, window);
}
bool Plumora::pick_color(plumora::TileRef& tile, QWidget* window) {
    return screens_->tile_settings.pick_color(tile, window);
}
void Plumora::del_sub(const plumora::TileRef& tile, QWidget* window) {
    screens_->tile_settings.del_sub(tile, window);
}
void Plumora::add_subject(QWidget* window) { screens_->tile_settings.add_subject(window); }

void Plumora::show_agenda() { screens_->agenda.show_agenda(); }
void Plumora::agenda_add() { screens_->agenda.agenda_add(); }
void Plumora::agenda_delete(const plumora::Task& task) { screens_->agenda.agenda_delete(task); }

void Plumora::show_gradebook() { screens_->gradebook.show_gradebook(); }
void Plumora::add_grade_window() { screens_->gradebook.add_grade_window(); }
void Plumora::delete_grade(const plumora::Grade& grade) { screens_->gradebook.delete_grade(grade); }
void Plumora::calc_overall_average() { screens_->gradebook.calc_overall_average(); }

void Plumora::open_bot() { screens_->bot.open_bot(); }
void Plumora::bot_engine() { screens_->bot.bot_engine(); }
void Plumora::clear_chat() { screens_->bot.clear_chat(); }

void Plumora::show_plumchat() { screens_->chat.show_plumchat(); }
// Takes the messages as const and returns an array of its own, so the caller must use the result:
// the list passed in stays as it was.
plumora::json::Array Plumora::clean_old_messages(const plumora::json::Array& messages) const {
    return screens_->chat.clean_old_messages(messages);
}
bool Plumora::check_for_new_messages() { return screens_->chat.check_for_new_messages(); }
void Plumora::auto_refresh_loop() { screens_->chat.auto_refresh_loop(); }
void Plumora::send_message() { screens_->chat.send_message(); }
void Plumora::delete_full_conversation() { screens_->chat.delete_full_conversation(); }
bool Plumora::handle_backspace_delete(const QKeyEvent& event) {
    return screens_->chat.handle_backspace_delete(event);
}
void Plumora::refresh_chat_display() { screens_->chat.refresh_chat_display(); }

void Plumora::show_admin_panel() { screens_->admin.show_admin_panel(); }
void Plumora::admin_delete_user(const QString& username) { screens_->admin.admin_delete_user(username); }
void Plumora::admin_ban_user(const QString& username) { screens_->admin.admin_ban_user(username); }
void Plumora::admin_unban_user(const QString& username) { screens_->admin.admin_unban_user(username); }
void Plumora::admin_view_files(const QString& username) { screens_->admin.admin_view_files(username); }
// Activity and grade entry have their own objects beside the admin panel. The panel is built over
// the same two, so a call through the window and one from the panel reach the same instance.
void Plumora::admin_view_activity(const QString& username) {
    screens_->activity_review.admin_view_activity(username);
}
void Plumora::send_popup(QWidget* review, const QString& username) {
    screens_->activity_review.send_popup(review, username);
}
void Plumora::admin_add_note(const QString& username) { screens_->grade_entry.admin_add_note(username); }
void Plumora::save_admin_note(QWidget* entry_window, const QString& username) {
    screens_->grade_entry.save_admin_note(entry_window, username);
}
