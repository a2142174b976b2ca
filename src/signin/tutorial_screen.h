// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

#include "context/screen_traits.h"

class ScreenContext;

// The welcome tutorial's three pages, in the interface language; finishing or
// skipping it records that the pupil has seen it.
class Tutorial : public QObject {
public:
    static const ScreenTraits traits;
    static const TextRows texts;

    // `tutorial_page` is the main window's field of the page on show.
    Tutorial(ScreenContext& context, int& tutorial_page) : context_(context), tutorial_page(tutorial_page) {}

    void show_tutorial();
    void display_tutorial_step();
    void next_page();
    void skip_tutorial();

private:
    ScreenContext& context_;
    int& tutorial_page;
};
