#include "app/screens.h"

#include "app/plumora.h"

Screens::Screens(ScreenContext& context, Plumora& window)
    : sign_in(context, {window.current_lang, window.show_pass, window.lang_menu, window.u_entry,
                        window.p_entry, window.remember_check}),
      locked(context),
      create_account(context),
      tutorial(context, window.tutorial_page),
      chat(context, {window.all_messages, window.auto_refresh_active, window.msg_entry, window.scroll_canvas}) {}

std::vector<TextRow> Screens::texts() {
    std::vector<TextRow> rows;
    for (const TextRows& screen : {SignIn::texts, CreateAccount::texts, Tutorial::texts})
        rows.insert(rows.end(), screen.begin(), screen.end());
    for (const SidebarEntry* entry : {&ChatScreen::sidebar_entry}) rows.push_back(entry->label);
    return rows;
}
