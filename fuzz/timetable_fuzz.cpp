// SPDX-License-Identifier: GPL-3.0-or-later
// A school's calendar file is read with libical, whatever it holds. Reading
// must never crash, and whatever it accepts must make a timetable.json the
// store's reader accepts, and an export that reads back.
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "store/timetable_file.h"
#include "timetable/rules/calendar_import.h"
#include "timetable/rules/timetable_export.h"

using namespace plumora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool in_paris = [] {
        ::setenv("TZ", "Europe/Paris", 1);
        ::tzset();
        return true;
    }();
    (void)in_paris;
    static const std::vector<std::string> tiles = {"Maths", "Français", "Histoire", "Plumie"};
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const timetable::CalendarImport read = timetable::import_calendar(text, tiles, DateTime{2025, 9, 8});
    if (!read.refusal.empty()) return 0;
    Timetable timetable;
    timetable.lessons = timetable::replace_imported({}, read.lessons);
    for (const Lesson& lesson : read.unmatched) timetable.lessons.push_back(lesson);
    if (timetable_shape_error(timetable.write())) std::abort();
    const std::string exported =
        timetable::timetable_calendar(timetable, "lea", {2025, 10, 8}, {2025, 10, 8});
    if (!timetable.lessons.empty() &&
        !timetable::import_calendar(exported, tiles, std::nullopt).refusal.empty())
        std::abort();
    return 0;
}
