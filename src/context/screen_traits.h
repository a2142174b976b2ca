// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include "context/text_table.h"
#include "context/window_settings.h"

// What a screen declares about itself, beside its class; the builders' common
// start (ScreenContext::start_screen) follows it.
struct ScreenTraits {
    QString name{};  // "agenda": names its undo offer and prefixes the offer bar's objects
    // What a screen reader names the screen by, as the screen shows it: the
    // text of `heading_key` in the table where it follows the language, else
    // `heading`; neither where the screen names itself (a tutorial page).
    const char* heading_key = nullptr;
    QString heading{};
    WindowSettings window{};  // set on the main window at each build
    QString section{};        // recorded in the pupil's activity log at each build; empty: none
    bool pupil = false;       // a pupil's screen: nothing is built for an account deleted meanwhile
    bool sidebar = false;     // the tool screens' sidebar on the left
};

// A screen's button in the dashboard's sidebar, declared with the screen it opens.
struct SidebarEntry {
    const char* key;  // of its text in the table; the screen declares the row
    const char* object_name;
    const char* color;
    const char* hover;
};
