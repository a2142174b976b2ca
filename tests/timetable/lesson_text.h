// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lessons and timetables for the tests: read from a fixture as the program
// reads timetable.json, and told as one line each so that a failing test
// shows the whole lesson.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "store/json_file.h"
#include "store/timetable_file.h"

inline plumora::Timetable fixture_timetable(const std::string& name) {
    const plumora::LoadedJson loaded = plumora::load_json_file(PLUMORA_FIXTURES "/timetable/" + name);
    EXPECT_EQ(loaded.status, plumora::LoadedJson::Status::Ok) << name << ": " << loaded.error;
    EXPECT_EQ(plumora::timetable_shape_error(loaded.value), std::nullopt) << name;
    return plumora::Timetable::read(loaded.value);
}

// "Mon 08:00-09:00 Maths @B12 A 01/09/2025..15/12/2025 -22/09/2025 imported",
// "14/10/2025 13:30-15:30 Arts".
inline std::string lesson_text(const plumora::Lesson& lesson) {
    static const char* const days[] = {"", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    std::string text = lesson.date ? plumora::day_text(*lesson.date) : days[lesson.day];
    text += " " + plumora::clock_text(lesson.start) + "-" + plumora::clock_text(lesson.end) + " " +
            lesson.subject;
    if (!lesson.room.empty()) text += " @" + lesson.room;
    if (!lesson.date) {
        if (lesson.weeks != plumora::Weeks::All) text += " " + std::string(plumora::weeks_text(lesson.weeks));
        if (lesson.from || lesson.until)
            text += " " + (lesson.from ? plumora::day_text(*lesson.from) : "") + ".." +
                    (lesson.until ? plumora::day_text(*lesson.until) : "");
        for (const plumora::DateTime& day : lesson.cancelled) text += " -" + plumora::day_text(day);
    }
    if (lesson.imported) text += " imported";
    return text;
}

inline std::vector<std::string> lesson_texts(const std::vector<plumora::Lesson>& lessons) {
    std::vector<std::string> texts;
    for (const plumora::Lesson& lesson : lessons) texts.push_back(lesson_text(lesson));
    return texts;
}
