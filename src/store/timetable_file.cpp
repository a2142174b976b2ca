// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/timetable_file.h"

#include <cstdio>

#include "store/json_file.h"
#include "store/record_fields.h"

namespace plumora {

namespace {

// Turns the JSON of a timetable into structs and back, and explains in French why a content is
// unusable. timetable_shape_error has to accept a content before Timetable::read and Lesson::read
// see it, since they dereference members without testing them; peek_timetable shows that order.
// Each struct keeps the object it was read from, and write() compares its members with that object
// again to tell the record writer which ones changed.
constexpr std::string_view weekly_keys[] = {"day", "weeks", "from", "until", "cancelled"};

// Nothing stands for a missing member and for an unreadable date alike; callers that must tell
// them apart ask absent() first.
std::optional<DateTime> date_member(const json::Object& record, std::string_view key) {
    const std::string* text = record.find_string(key);
    return text ? parse_day_text(*text) : std::nullopt;
}

// The inverse of weeks_text, exact in case: "a" is refused.
std::optional<Weeks> read_weeks(std::string_view text) {
    if (text == "all") return Weeks::All;
    if (text == "A") return Weeks::A;
    if (text == "B") return Weeks::B;
    return std::nullopt;
}

// Whether a member that may be left out is absent or null.
bool absent(const json::Object& record, std::string_view key) {
    const json::Value* value = record.find(key);
    return !value || value->is_null();
}

// Returns the first problem found, or nothing. Whatever Lesson::read dereferences must be checked
// here, so a new required member needs a test in this function too.
std::optional<std::string> lesson_shape_error(const json::Object& lesson) {
    const auto member = [](std::string_view key, const char* what) {
        return "« " + std::string(key) + " » doit être " + what;
    };
    const auto clock = [&](std::string_view key) {
        const std::string* text = lesson.find_string(key);
        return text ? read_clock_text(*text) : std::nullopt;
    };
    const std::optional<int> start = clock("start");
    if (!start) return member("start", "une heure HH:MM");
    const std::optional<int> end = clock("end");
    if (!end) return member("end", "une heure HH:MM");
    // Equal times are refused as well, and no lesson runs past midnight: 23:00 to 00:30 compares
    // 1380 with 30.
    if (*end <= *start) return std::string("il ne finit pas après avoir commencé");
    if (!lesson.find_string("subject")) return member("subject", "un texte");
    if (!absent(lesson, "room") && !lesson.find_string("room")) return member("room", "un texte");

    // A date decides the kind of lesson. The weekly members are not examined after it, and
    // Lesson::read ignores them in the same case.
    if (!absent(lesson, "date")) {
        const std::optional<DateTime> date = date_member(lesson, "date");
        if (!date) return member("date", "une date JJ/MM/AAAA");
        // Keeps the weekday of a dated lesson within 1 to 6, as for a weekly one.
        if (iso_weekday(*date) == 7) return std::string("il tombe un dimanche");
        return std::nullopt;
    }
    const json::Value* day_member = lesson.find("day");
    const std::optional<std::int64_t> day = day_member ? day_member->as_int64() : std::nullopt;
    // The range is tested on the 64-bit value, before Lesson::read narrows it to int.
    if (!day || *day < 1 || *day > 6) return member("day", "un jour de 1 (lundi) à 6 (samedi)");
    if (!absent(lesson, "weeks")) {
        const std::string* weeks = lesson.find_string("weeks");
        if (!weeks || !read_weeks(*weeks)) return member("weeks", "« all », « A » ou « B »");
    }
    for (const char* key : {"from", "until"})
        if (!absent(lesson, key) && !date_member(lesson, key)) return member(key, "une date JJ/MM/AAAA");
    if (!absent(lesson, "cancelled")) {
        // absent() has just ruled out a missing member, so the result of find can be dereferenced.
        const json::Array* days = lesson.find("cancelled")->as_array();
        if (!days) return member("cancelled", "une liste de dates");
        for (const json::Value& entry : *days) {
            const std::string* text = entry.as_string();
            if (!text || !parse_day_text(*text)) return member("cancelled", "une liste de dates JJ/MM/AAAA");
        }
    }
    return std::nullopt;
}

}  // namespace

std::string_view weeks_text(Weeks weeks) {
    switch (weeks) {
    case Weeks::All: return "all";
    case Weeks::A: return "A";
    case Weeks::B: return "B";
    }
    // Reached only by a value outside the enumerators.
    return "all";
}

std::string clock_text(int minutes) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60, minutes % 60);
    return text;
}

std::optional<int> read_clock_text(std::string_view text) {
    const auto digit = [&](std::size_t i) { return text[i] >= '0' && text[i] <= '9'; };
    // The size is tested first because digit() indexes without a bound. "8:00" is refused, having
    // four characters.
    if (text.size() != 5 || text[2] != ':' || !digit(0) || !digit(1) || !digit(3) || !digit(4))
        return std::nullopt;
    const int hours = (text[0] - '0') * 10 + (text[1] - '0');
    const int minutes = (text[3] - '0') * 10 + (text[4] - '0');
    // 24:00 is refused, so a result lies between 0 and 1439; "13:30" gives 13 * 60 + 30 = 810.
    if (hours > 23 || minutes > 59) return std::nullopt;
    return hours * 60 + minutes;
}

// Unlike clock_text, pads only the minutes: 485 gives "8:05", and "08:05" there.
std::string hour_text(int minutes) {
    const int minute = minutes % 60;
    return std::to_string(minutes / 60) + ":" + (minute < 10 ? "0" : "") + std::to_string(minute);
}

Lesson Lesson::read(const json::Object& stored) {
    Lesson lesson;
    // These dereferences rely on lesson_shape_error having accepted the object.
    lesson.start = *read_clock_text(*stored.find_string("start"));
    lesson.end = *read_clock_text(*stored.find_string("end"));
    lesson.subject = *stored.find_string("subject");
    if (const std::string* room = stored.find_string("room")) lesson.room = *room;
    lesson.imported = stored.flag("imported");
    lesson.date = date_member(stored, "date");
    if (lesson.date) {
        // Derived from the date, whatever "day" the object may hold: 14/10/2025 gives 2, a
        // Tuesday.
        lesson.day = iso_weekday(*lesson.date);
    } else {
        lesson.day = static_cast<int>(*stored.find("day")->as_int64());
        // Without a stored value the lesson keeps its default, every week.
        if (const std::string* weeks = stored.find_string("weeks")) lesson.weeks = *read_weeks(*weeks);
        lesson.from = date_member(stored, "from");
        lesson.until = date_member(stored, "until");
        // A null "cancelled" passes the shape check, so being present does not make it a list.
        if (const json::Value* days = stored.find("cancelled"); days && days->as_array())
            for (const json::Value& entry : *days->as_array())
                lesson.cancelled.push_back(*parse_day_text(*entry.as_string()));
    }
    // write() needs the original object to find what changed.
    lesson.stored = stored;
    return lesson;
}

json::Object Lesson::write() const {
    // The comparison is between parsed values, not spellings: a stored "8/9/2025" and the date
    // 08/09/2025 count as unchanged. A new lesson is compared with the defaults.
    const Lesson was = stored.empty() ? Lesson{} : read(stored);
    record::Writer out(stored);
    const auto day_value = [](const std::optional<DateTime>& day) {
        return day ? std::optional<json::Value>(day_text(*day)) : std::nullopt;
    };
    // A lesson turned from weekly to dated, or back, keeps none of the other kind's members.
    const bool kind_changed = date.has_value() != was.date.has_value();
    if (date) {
        out.put("date", date != was.date, day_text(*date));
        for (const std::string_view key : weekly_keys) out.put_optional(key, kind_changed, std::nullopt);
    } else {
        out.put_optional("date", kind_changed, std::nullopt);
        // The weekday alone could hide a change of kind: a lesson dated 14/10/2025 already has day
        // 2, so making it weekly on Tuesdays leaves `day` equal although "day" must now be
        // written.
        out.put("day", kind_changed || day != was.day, day);
    }
    // The last argument names the member that comes just before this one in the header's example.
    out.put("start", start != was.start, clock_text(start), date ? "date" : "day");
    out.put("end", end != was.end, clock_text(end), "start");
    out.put("subject", subject != was.subject, subject, "end");
    out.put("room", room != was.room, room, "subject");
    if (!date) {
        // A dated lesson reads as Weeks::All, so the change of kind is needed here for the same
        // reason as for "day".
        out.put("weeks", kind_changed || weeks != was.weeks, std::string(weeks_text(weeks)), "room");
        out.put_optional("from", from != was.from, day_value(from), "weeks");
        out.put_optional("until", until != was.until, day_value(until), "from");
        json::Array days;
        for (const DateTime& day : cancelled) days.emplace_back(day_text(day));
        // An empty list is passed as no value, not as an empty array.
        out.put_optional("cancelled", cancelled != was.cancelled,
                         days.empty() ? std::nullopt : std::optional<json::Value>(std::move(days)), "until");
    }
    out.put("imported", imported != was.imported, imported);
    return std::move(out).done();
}

// Both lessons are written out for each comparison, so a member added to write() counts here
// without further change.
bool operator==(const Lesson& a, const Lesson& b) { return a.write() == b.write(); }

Timetable Timetable::read(const json::Value& content) {
    Timetable timetable;
    timetable.stored = *content.as_object();
    timetable.week_a = date_member(timetable.stored, "week_a");
    if (const json::Value* lessons = timetable.stored.find("lessons"); lessons && lessons->as_array())
        for (const json::Value& lesson : *lessons->as_array())
            timetable.lessons.push_back(Lesson::read(*lesson.as_object()));
    return timetable;
}

json::Value Timetable::write() const {
    const std::optional<DateTime> was = date_member(stored, "week_a");
    record::Writer out(stored);
    out.put_optional("week_a", week_a != was,
                     week_a ? std::optional<json::Value>(day_text(*week_a)) : std::nullopt);
    json::Array list;
    list.reserve(lessons.size());
    for (const Lesson& lesson : lessons) list.emplace_back(lesson.write());
    // Passed as changed every time: the list is rebuilt from the lessons, each bringing its own
    // stored object.
    out.put("lessons", true, std::move(list));
    return std::move(out).done();
}

std::optional<std::string> timetable_shape_error(const json::Value& content) {
    const json::Object* timetable = content.as_object();
    if (!timetable) return "le fichier ne contient pas un objet JSON";
    if (!absent(*timetable, "week_a") && !date_member(*timetable, "week_a"))
        return "« week_a » doit être une date JJ/MM/AAAA";
    // A timetable without lessons is valid and reads as an empty one.
    if (absent(*timetable, "lessons")) return std::nullopt;
    const json::Array* lessons = timetable->find("lessons")->as_array();
    if (!lessons) return "« lessons » doit être une liste";
    for (std::size_t i = 0; i < lessons->size(); ++i) {
        // Counted from 1 for the reader, so index 0 is "le cours n° 1".
        const std::string which = "le cours n° " + std::to_string(i + 1);
        const json::Object* lesson = (*lessons)[i].as_object();
        if (!lesson) return which + " n'est pas un objet JSON";
        if (auto error = lesson_shape_error(*lesson)) return which + " : " + *error;
    }
    return std::nullopt;
}

std::optional<Timetable> peek_timetable(const std::filesystem::path& file) {
    const LoadedJson loaded = load_json_file(file);
    if (loaded.status == LoadedJson::Status::Missing) return Timetable{};
    // The shape is checked before reading, and the reason is dropped: the caller learns only that
    // the file is unusable, which stays distinct from a missing one.
    if (loaded.status != LoadedJson::Status::Ok || timetable_shape_error(loaded.value)) return std::nullopt;
    return Timetable::read(loaded.value);
}

}  // namespace plumora
