// SPDX-License-Identifier: GPL-3.0-or-later
#include "timetable/rules/calendar_import.h"

#include <algorithm>
#include <ctime>
#include <libical/ical.h>
#include <map>
#include <memory>
#include <set>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "store/json_file.h"
#include "store/paths.h"
#include "store/workspace_files.h"
#include "timetable/rules/lesson_grouping.h"
#include "timetable/rules/school_week.h"
#include "timetable/rules/subject_match.h"

namespace plumora::timetable {

namespace {

// An open-ended series is read to the end of the school year it starts in (or
// of the next one when it starts in its last weeks): weeks A and B start
// again with each year, and beyond it nothing says which is which. Never more
// occurrences than years of daily lessons would give.
constexpr int first_weeks_days = 28;
constexpr std::size_t series_occurrences = 1000;
// A calendar giving more lessons than decades of full weeks is no timetable
// (the refusal says the number).
constexpr std::size_t calendar_occurrences = 200'000;
// Lessons fall in years the library places on the clock (it cannot before
// 1902) and a day text can hold (four digits): from 1970 on, to be plain.
constexpr int first_year = 1970;
constexpr int last_year = 9999;

struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

struct IteratorFree {
    void operator()(icalrecur_iterator* iterator) const { icalrecur_iterator_free(iterator); }
};

// A text of the file as the program keeps it: valid UTF-8, no control
// characters, no blanks around it.
std::string clean_text(const char* raw) {
    if (!raw) return {};
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(raw);
    icu::UnicodeString kept;
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        kept.append(u_iscntrl(c) ? UChar32(' ') : c);
    }
    std::string out;
    kept.trim().toUTF8String(out);
    return out;
}

// Whether the text starts, after a byte-order mark and blank lines, as an
// iCalendar object must. A text holding a NUL is none: the reader would stop there.
bool looks_like_calendar(std::string_view text) {
    if (text.find('\0') != std::string_view::npos) return false;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return false;
    constexpr std::string_view begin = "BEGIN:VCALENDAR";
    const std::string_view head = text.substr(first, begin.size());
    return std::equal(head.begin(), head.end(), begin.begin(), begin.end(),
                      [](char a, char b) { return (a >= 'a' && a <= 'z' ? a - 32 : a) == b; });
}

// The VEVENTs of every VCALENDAR the parser gave.
std::vector<icalcomponent*> events_of(icalcomponent* root) {
    std::vector<icalcomponent*> calendars;
    if (icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT) {
        calendars.push_back(root);
    } else {
        for (icalcomponent* c = icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT); c;
             c = icalcomponent_get_next_component(root, ICAL_VCALENDAR_COMPONENT))
            calendars.push_back(c);
    }
    std::vector<icalcomponent*> events;
    for (icalcomponent* calendar : calendars)
        for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
             e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT))
            events.push_back(e);
    return events;
}

// A time's place on a line of seconds: a zoned or UTC time by the instant it
// names, a floating one (the reader's own clock) by its wall-clock reading.
bool is_floating(const icaltimetype& t) { return t.zone == nullptr && !icaltime_is_utc(t); }

std::time_t seconds_of(const icaltimetype& t) {
    return is_floating(t) ? icaltime_as_timet(t) : icaltime_as_timet_with_zone(t, t.zone);
}

// A time given without a zone of its own is on its event's clock.
icaltimetype on_clock_of(icaltimetype t, const icaltimetype& start) {
    if (is_floating(t) && !t.is_date) t.zone = start.zone;
    return t;
}

struct WallTime {
    DateTime day;
    int minute = 0;
};

// The local date and time of a place on the line of seconds.
WallTime wall_time(std::time_t seconds, bool floating) {
    std::tm parts{};
    if (floating) ::gmtime_r(&seconds, &parts);
    else
        ::localtime_r(&seconds, &parts);
    return {DateTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday},
            parts.tm_hour * 60 + parts.tm_min};
}

DateTime date_of(const icaltimetype& t) { return {t.year, t.month, t.day}; }

// What an event's replacements and exclusions take out of its series.
struct Excluded {
    std::set<std::time_t> moments;
    std::set<DateTime> days;  // excluded by a date without a time

    void add(const icaltimetype& t, const icaltimetype& start) {
        if (icaltime_is_null_time(t)) return;
        if (t.is_date) days.insert(date_of(t));
        else
            moments.insert(seconds_of(on_clock_of(t, start)));
    }
    bool covers(const icaltimetype& t) const {
        return days.contains(date_of(t)) || moments.contains(seconds_of(t));
    }
};

std::string uid_of(icalcomponent* event) {
    const char* uid = icalcomponent_get_uid(event);
    return uid ? uid : "";
}

bool is_cancelled(icalcomponent* event) { return icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED; }

// An exception stands for one occurrence of its series, which it replaces or cancels.
bool is_exception(icalcomponent* event) {
    return !icaltime_is_null_time(icalcomponent_get_recurrenceid(event));
}

struct Starts {
    std::vector<icaltimetype> times;
    bool goes_on = false;  // the series was read up to its bound, not to its end
};

// Every start of the event: DTSTART, or the occurrences of its rules, and its
// added dates, each on the clock of DTSTART.
Starts starts_of(icalcomponent* event, const icaltimetype& start) {
    Starts starts;
    const DateTime end = school_year_end(plus_days(date_of(start), first_weeks_days));
    bool has_rule = false;
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY)) {
        const icalrecurrencetype rule = icalproperty_get_rrule(p);
        if (rule.freq == ICAL_NO_RECURRENCE) continue;
        has_rule = true;
        if (rule.freq < ICAL_DAILY_RECURRENCE) return {};  // hours or minutes apart: no lessons
        const std::unique_ptr<icalrecur_iterator, IteratorFree> it(icalrecur_iterator_new(rule, start));
        if (!it) continue;
        for (icaltimetype t = icalrecur_iterator_next(it.get()); !icaltime_is_null_time(t);
             t = icalrecur_iterator_next(it.get())) {
            if (starts.times.size() >= series_occurrences || date_of(t) > end) {
                starts.goes_on = true;
                break;
            }
            t.zone = start.zone;
            starts.times.push_back(t);
        }
    }
    if (!has_rule) starts.times.push_back(start);
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
        const icaldatetimeperiodtype added = icalproperty_get_rdate(p);
        const icaltimetype t = icaltime_is_null_time(added.time) ? added.period.start : added.time;
        if (!icaltime_is_null_time(t) && !t.is_date && starts.times.size() < series_occurrences)
            starts.times.push_back(on_clock_of(t, start));
    }
    return starts;
}

struct Reading {
    std::vector<Occurrence> matched;
    std::vector<Occurrence> unmatched;
    std::vector<std::string> new_subjects;
    std::map<std::string, std::string> new_subject_of_key;  // comparison key → proposed name
    std::size_t occurrences = 0;
    std::size_t left_out = 0;
    bool too_many = false;
};

// The subject an event is a lesson of, in `reading`'s lists; false when it
// names no tile and can name no new one.
bool file_subject(Reading& reading, const TileMatcher& tiles, const std::string& title,
                  std::vector<Occurrence>*& list, std::string& subject) {
    if (std::optional<std::string> tile = tiles.tile_for(title)) {
        list = &reading.matched;
        subject = std::move(*tile);
        return true;
    }
    const std::string proposed = std::string(without_code(title));
    if (!has_subject_folder(proposed) || !fits_in_one_entry(proposed)) return false;
    const auto [known, added] = reading.new_subject_of_key.try_emplace(comparison_key(proposed), proposed);
    if (added) reading.new_subjects.push_back(proposed);
    list = &reading.unmatched;
    subject = known->second;
    return true;
}

void read_event(Reading& reading, const TileMatcher& tiles, icalcomponent* event, const Excluded* excluded) {
    const icaltimetype start = icalcomponent_get_dtstart(event);
    const icaltimetype end = icalcomponent_get_dtend(event);
    const std::string title = clean_text(icalcomponent_get_summary(event));
    if (icaltime_is_null_time(start) || start.is_date || icaltime_is_null_time(end) || end.is_date ||
        title.empty()) {
        ++reading.left_out;
        return;
    }
    const std::time_t length = seconds_of(end) - seconds_of(start);
    const bool floating = is_floating(start);
    const Starts starts = is_exception(event) ? Starts{{start}} : starts_of(event, start);
    Excluded excluded_here;
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY))
        excluded_here.add(icalproperty_get_exdate(p), start);

    std::vector<Occurrence> found;
    std::set<std::time_t> seen;
    for (const icaltimetype& t : starts.times) {
        if (length <= 0 || excluded_here.covers(t) || (excluded && excluded->covers(t))) continue;
        const std::time_t from = seconds_of(t);
        if (!seen.insert(from).second) continue;
        const WallTime first = wall_time(from, floating);
        const WallTime last = wall_time(from + length, floating);
        if (first.day != last.day || last.minute <= first.minute || iso_weekday(first.day) == 7 ||
            first.day.year < first_year || first.day.year > last_year)
            continue;
        found.push_back({first.day, first.minute, last.minute, {}, {}, starts.goes_on});
    }
    std::vector<Occurrence>* list = nullptr;
    std::string subject;
    if (found.empty() || !file_subject(reading, tiles, title, list, subject)) {
        ++reading.left_out;
        return;
    }
    reading.occurrences += found.size();
    reading.too_many = reading.occurrences > calendar_occurrences;
    const std::string room = clean_text(icalcomponent_get_location(event));
    for (Occurrence& occurrence : found) {
        occurrence.subject = subject;
        occurrence.room = room;
        list->push_back(std::move(occurrence));
    }
}

CalendarImport refused(std::string why) {
    CalendarImport result;
    result.refusal = std::move(why);
    return result;
}

}  // namespace

CalendarImport import_calendar(std::string_view text, const std::vector<std::string>& tile_names,
                               const std::optional<DateTime>& week_a) {
    const std::string not_calendar = "ce n'est pas un calendrier iCalendar (.ics)";
    if (!looks_like_calendar(text)) return refused(not_calendar);
    const Component root(icalparser_parse_string(std::string(text).c_str()));
    if (!root) return refused(not_calendar);
    const std::vector<icalcomponent*> events = events_of(root.get());
    if (events.empty()) return refused("le calendrier ne contient aucun événement");

    std::map<std::string, Excluded> replaced;  // by the UID of their series
    for (icalcomponent* event : events)
        if (is_exception(event))
            replaced[uid_of(event)].add(icalcomponent_get_recurrenceid(event),
                                        icalcomponent_get_dtstart(event));

    const TileMatcher tiles(tile_names);
    Reading reading;
    for (icalcomponent* event : events) {
        if (is_cancelled(event)) continue;
        const auto excluded = is_exception(event) ? replaced.end() : replaced.find(uid_of(event));
        read_event(reading, tiles, event, excluded == replaced.end() ? nullptr : &excluded->second);
        if (reading.too_many)
            return refused("le calendrier compte plus de 200 000 cours, bien trop pour un emploi du temps");
    }
    if (reading.matched.empty() && reading.unmatched.empty())
        return refused("aucun événement du calendrier n'est un cours à heure fixe du lundi au samedi");

    CalendarImport result;
    result.lessons = group_into_lessons(std::move(reading.matched), week_a);
    result.unmatched = group_into_lessons(std::move(reading.unmatched), week_a);
    result.new_subjects = std::move(reading.new_subjects);
    result.left_out = reading.left_out;
    return result;
}

CalendarImport import_calendar_file(const std::filesystem::path& file,
                                    const std::vector<std::string>& tile_names,
                                    const std::optional<DateTime>& week_a) {
    std::string text;
    const DataFileRead read = read_data_file(file, text);
    if (read.status == DataFileRead::Status::Missing) return refused("le fichier n'existe pas");
    if (read.status != DataFileRead::Status::Ok) return refused(read.error);
    return import_calendar(text, tile_names, week_a);
}

std::vector<Lesson> replace_imported(const std::vector<Lesson>& current, std::vector<Lesson> imported) {
    std::vector<Lesson> lessons;
    for (const Lesson& lesson : current)
        if (!lesson.imported) lessons.push_back(lesson);
    for (Lesson& lesson : imported) {
        lesson.imported = true;
        lessons.push_back(std::move(lesson));
    }
    return lessons;
}

}  // namespace plumora::timetable
