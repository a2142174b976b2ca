// The window's described builders and operations, each done by its screen.
#include "app/plumora.h"
#include "app/screens.h"

void Plumora::show_login() { screens_->sign_in.show_login(); }
void Plumora::change_lang(const QString& language) { screens_->sign_in.change_lang(language); }
void Plumora::toggle_pass() { screens_->sign_in.toggle_pass(); }
void Plumora::check_auth() { screens_->sign_in.check_auth(); }
bool Plumora::is_banned(const QString& username) { return screens_->sign_in.is_banned(username); }
void Plumora::show_app_locked_screen(const QString& username) { screens_->locked.show_app_locked_screen(username); }

void Plumora::show_create_account() { screens_->create_account.show_create_account(); }
void Plumora::show_tutorial() { screens_->tutorial.show_tutorial(); }
void Plumora::display_tutorial_step() { screens_->tutorial.display_tutorial_step(); }
void Plumora::next_page() { screens_->tutorial.next_page(); }
void Plumora::skip_tutorial() { screens_->tutorial.skip_tutorial(); }

void Plumora::show_plumchat() { screens_->chat.show_plumchat(); }
plumora::json::Array Plumora::clean_old_messages(const plumora::json::Array& messages) const {
    return screens_->chat.clean_old_messages(messages);
}
bool Plumora::check_for_new_messages() { return screens_->chat.check_for_new_messages(); }
void Plumora::auto_refresh_loop() { screens_->chat.auto_refresh_loop(); }
void Plumora::send_message() { screens_->chat.send_message(); }
void Plumora::delete_full_conversation() { screens_->chat.delete_full_conversation(); }
bool Plumora::handle_backspace_delete(const QKeyEvent& event) { return screens_->chat.handle_backspace_delete(event); }
void Plumora::refresh_chat_display() { screens_->chat.refresh_chat_display(); }
