// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screens.h"

#include "app/plumora.h"

// Builds the screens over one shared context and wires those that depend on each other. Members
// are initialised in the order the struct declares them, so backups must stay declared before
// tile_settings and admin, subject before import_chooser, and activity_review and grade_entry
// before admin. Most sidebar tools call back through the window; the timetable has no builder
// there, so its tool captures this. That lambda uses a member declared after dashboard and must
// not run until construction is done.
Screens::Screens(ScreenContext& context, Plumora& window)
    : sign_in(context, {window.current_lang, window.show_pass, window.lang_menu, window.u_entry,
                        window.p_entry, window.remember_check}),
      locked(context),
      create_account(context),
      tutorial(context, window.tutorial_page),
      backups(context),
      // The sidebar's tools, from the top.
      dashboard(context, {{ImportChooser::sidebar_entry, [w = &window] { w->import_file_action(); }},
                          {GradebookScreen::sidebar_entry, [w = &window] { w->show_gradebook(); }},
                          {AgendaScreen::sidebar_entry, [w = &window] { w->show_agenda(); }},
                          {TimetableScreen::sidebar_entry, [this] { timetable.show_timetable(); }},
                          {ChatScreen::sidebar_entry, [w = &window] { w->show_plumchat(); }},
                          {TileSettings::sidebar_entry, [w = &window] { w->show_settings(); }}}),
      subject(context),
      import_chooser(context, subject),
      tile_settings(context, backups),
      agenda(context),
      timetable(context),
      gradebook(context),
      bot(context, {window.chat, window.entry_bot}),
      chat(context,
           {window.all_messages, window.auto_refresh_active, window.msg_entry, window.scroll_canvas}),
      activity_review(context),
      grade_entry(context),
      admin(context, backups, activity_review, grade_entry) {}

// Static, so the rows can be gathered without building a screen. Rows reach the text table only
// through this list: a further screen that declares texts has to be added here.
std::vector<TextRow> Screens::texts() {
    std::vector<TextRow> rows;
    for (const TextRows& screen : {SignIn::texts, CreateAccount::texts, Tutorial::texts, Dashboard::texts,
                                   SubjectScreen::texts, TileSettings::texts, AgendaScreen::texts,
                                   TimetableScreen::texts, GradebookScreen::texts, ChatScreen::texts})
        rows.insert(rows.end(), screen.begin(), screen.end());
    return rows;
}
