// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <optional>
#include <vector>

#include "context/screen_traits.h"
#include "store/shared_file.h"
#include "store/task.h"
#include "workspace/rules/put_back.h"

class QWidget;
class ScreenContext;

// The agenda: agenda.json of the current pupil, read afresh by every build;
// add, tick and delete are changes of the file as it is then.
class AgendaScreen : public QObject {
public:
    static const ScreenTraits traits;
    static const TextRows texts;
    static const SidebarEntry sidebar_entry;

    explicit AgendaScreen(ScreenContext& context) : context_(context) {}

    void show_agenda();
    void agenda_add();
    void agenda_delete(const plumora::Task& task);

private:
    // Ticks (or unticks) the first task of the file equal to the row's task.
    void agenda_mark_done(const plumora::Task& task, bool done);
    // False, with a box shown, when the task could not be put back.
    [[nodiscard]] bool agenda_put_back(const plumora::Removal<plumora::Task>& removal);
    // The tasks whose dates read, as an iCalendar file where the pupil chooses.
    void export_agenda(const std::vector<plumora::Task>& tasks);
    // The list agenda.json holds after `change`; nothing, with a box shown,
    // when it could not be read or written. A damaged file is moved aside
    // (the pupil is told) and the agenda starts again from an empty list.
    // change_agenda first makes sure the account is still there.
    [[nodiscard]] std::optional<std::vector<plumora::Task>> change_agenda(const plumora::FileChange& change,
                                                                          QWidget* box_parent = nullptr);
    [[nodiscard]] std::optional<std::vector<plumora::Task>> write_agenda(const plumora::FileChange& change,
                                                                         QWidget* box_parent);

    ScreenContext& context_;
};
