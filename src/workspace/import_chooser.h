// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

#include "context/screen_traits.h"

class ScreenContext;
class SubjectScreen;

// The dashboard's import: a file picked first, then the subject it goes to,
// chosen in a small window of the pupil's tiles.
class ImportChooser : public QObject {
public:
    static const SidebarEntry sidebar_entry;

    ImportChooser(ScreenContext& context, SubjectScreen& subjects) : context_(context), subjects_(subjects) {}

    void import_file_action();

private:
    ScreenContext& context_;
    SubjectScreen& subjects_;
};
