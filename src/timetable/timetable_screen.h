// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "context/screen_traits.h"
#include "store/shared_file.h"
#include "store/timestamp.h"
#include "store/timetable_file.h"

class QWidget;
class ScreenContext;

// The pupil's week of lessons: timetable.json, read afresh by every build.
// Adding, changing, deleting and importing lessons are changes of the file as
// it is then, so that lessons another window added meanwhile stay.
class TimetableScreen : public QObject {
public:
    static const ScreenTraits traits;
    static const TextRows texts;
    static const SidebarEntry sidebar_entry;

    explicit TimetableScreen(ScreenContext& context) : context_(context) {}

    // The week of today.
    void show_timetable();
    // The week that holds `day`.
    void show_week(const plumora::DateTime& day);

    void add_lesson_window();
    // The window of a block's lesson, to change or delete it.
    void open_lesson(const plumora::Lesson& lesson);
    void week_a_window();
    // A school's calendar file read into the timetable (timetable_import.cpp).
    void import_calendar();
    void export_timetable();

private:
    plumora::DateTime today() const;
    QString shown_subject(const std::string& stored_name) const;
    // The timetable the file holds after `change`; nothing, with a box over
    // `box_parent` (the window when null), when it could not be read or
    // written. It first makes sure the account is still there.
    [[nodiscard]] std::optional<plumora::Timetable> change_timetable(const plumora::FileChange& change,
                                                                     QWidget* box_parent = nullptr);
    // The lesson window for a new lesson (`shown` empty) or for `shown`.
    void lesson_window(const std::optional<plumora::Lesson>& shown);
    // Writes `lesson` in place of `shown` (added when `shown` is empty), then
    // closes `window`; it stays open, with what was typed, when that failed.
    void save_lesson(const std::optional<plumora::Lesson>& shown, const plumora::Lesson& lesson,
                     QWidget* window);
    void delete_lesson(const plumora::Lesson& shown, QWidget* window);
    // Tiles for `subjects` (a calendar's subjects without one) on the
    // dashboard; false, with a box shown, when they were not all made.
    [[nodiscard]] bool create_subject_tiles(const std::vector<std::string>& subjects);
    // What a box over `window` says when the lesson of a block is no longer in the file.
    void report_lesson_gone(QWidget* window);

    ScreenContext& context_;
    plumora::DateTime shown_monday_;
    QString shown_title_;  // "Semaine du 8 au 13 septembre 2025 · semaine A"
};
