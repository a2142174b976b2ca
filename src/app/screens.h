// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include "admin/activity_review.h"
#include "admin/admin_panel.h"
#include "admin/grade_entry_window.h"
#include "chat/chat_screen.h"
#include "signin/create_account_screen.h"
#include "signin/locked_screen.h"
#include "signin/sign_in.h"
#include "signin/tutorial_screen.h"
#include "timetable/timetable_screen.h"
#include "workspace/agenda_screen.h"
#include "workspace/backups.h"
#include "workspace/bot_screen.h"
#include "workspace/dashboard_screen.h"
#include "workspace/gradebook_screen.h"
#include "workspace/import_chooser.h"
#include "workspace/subject_screen.h"
#include "workspace/tile_settings_screen.h"

class Plumora;
class ScreenContext;

// Every screen and secondary window of the main window, each over the
// window's context; the window's builders forward to them.
struct Screens {
    Screens(ScreenContext& context, Plumora& window);
    // The rows of the text table that the screens declare.
    static std::vector<TextRow> texts();

    SignIn sign_in;
    LockedScreen locked;
    CreateAccount create_account;
    Tutorial tutorial;
    Backups backups;
    Dashboard dashboard;
    SubjectScreen subject;
    ImportChooser import_chooser;
    TileSettings tile_settings;
    AgendaScreen agenda;
    TimetableScreen timetable;
    GradebookScreen gradebook;
    BotScreen bot;
    ChatScreen chat;
    ActivityReview activity_review;
    GradeEntryWindow grade_entry;
    AdminPanel admin;
};
