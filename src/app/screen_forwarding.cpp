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
