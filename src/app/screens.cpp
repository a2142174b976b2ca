#include "app/screens.h"

#include "app/plumora.h"

Screens::Screens(ScreenContext& context, Plumora& window)
    : sign_in(context, {window.current_lang, window.show_pass, window.lang_menu, window.u_entry,
                        window.p_entry, window.remember_check}),
      locked(context),
      create_account(context),
      tutorial(context, window.tutorial_page) {}

std::vector<TextRows> Screens::texts() {
    return {SignIn::texts, CreateAccount::texts, Tutorial::texts};
}
