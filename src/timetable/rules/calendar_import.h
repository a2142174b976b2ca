// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/timetable_file.h"

namespace plumora::timetable {

// What a school's calendar file gives, before anything is written: the screen
// asks what to do with the subjects no tile names ("Créer les tuiles",
// "Ignorer ces cours", "Annuler").
struct CalendarImport {
    // French, when the file gives nothing to import; the rest is then empty.
    std::string refusal;
    // Lessons of subjects a tile names, under the tile's stored name.
    std::vector<Lesson> lessons;
    // Lessons of subjects no tile names, each under the name proposed for
    // its new tile.
    std::vector<Lesson> unmatched;
    // Those names, once each, in the order the calendar first gives them.
    std::vector<std::string> new_subjects;
    // Events that are no lesson of a school week: all-day, on a Sunday,
    // over midnight, without a title, or of a series finer than daily.
    std::size_t left_out = 0;
};

// Reads an iCalendar text (RFC 5545). Each event is a lesson on each day it
// takes place, in local time (times of another zone are converted), leaving
// out cancelled events and occurrences, its excluded dates and those its
// exceptions replace; an open-ended series is read to the end of its school
// year. Events are then grouped into weekly and dated lessons
// (group_into_lessons), their subjects matched to `tile_names` (TileMatcher).
CalendarImport import_calendar(std::string_view text, const std::vector<std::string>& tile_names,
                               const std::optional<DateTime>& week_a);

// The same for a file, read as every data file is: a regular file only,
// within the store's read bound.
CalendarImport import_calendar_file(const std::filesystem::path& file,
                                    const std::vector<std::string>& tile_names,
                                    const std::optional<DateTime>& week_a);

// The timetable's lessons once `imported` is accepted: those typed by hand
// stay, in their order, and those of an earlier import give way to it.
std::vector<Lesson> replace_imported(const std::vector<Lesson>& current, std::vector<Lesson> imported);

}  // namespace plumora::timetable
