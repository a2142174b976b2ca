#include "workspace/rules/calendar_export.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <tuple>

#include "workspace/rules/agenda.h"

namespace plumora::agenda {

namespace {

constexpr std::size_t line_octets = 75;

// TEXT values escape their separators; a line break becomes "\n" and other
// control characters, which the format does not allow, are dropped.
std::string escaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        switch (ch) {
        case '\\': out += "\\\\"; break;
        case ';': out += "\\;"; break;
        case ',': out += "\\,"; break;
        case '\n': out += "\\n"; break;
        case '\r':
            if (i + 1 >= text.size() || text[i + 1] != '\n') out += "\\n";
            break;
        default:
            if (static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7F) out += ch;
        }
    }
    return out;
}

// Lines longer than 75 octets go on in lines that start with one blank, never
// inside a character's UTF-8 sequence.
void append_folded(std::string& out, std::string_view line) {
    std::size_t room = line_octets;
    std::size_t pos = 0;
    while (line.size() - pos > room) {
        std::size_t cut = pos + room;
        while (cut > pos && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
        out.append(line.substr(pos, cut - pos));
        out += "\r\n ";
        pos = cut;
        room = line_octets - 1;
    }
    out.append(line.substr(pos));
    out += "\r\n";
}

std::string date_value(const Date& d) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", d.year, d.month, d.day);
    return text;
}

std::string stamp_value(const DateTime& t) {
    char text[24];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

// FNV-1a over the texts with a separator that cannot occur in them.
std::string digest(std::initializer_list<std::string_view> parts) {
    std::uint64_t hash = 14695981039346656037ull;
    for (std::string_view part : parts) {
        for (const char ch : part) hash = (hash ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
        hash = (hash ^ 0xFFu) * 1099511628211ull;
    }
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

Date next_day(const Date& d) {
    const DateTime next = minus_days(DateTime{d.year, d.month, d.day}, -1);
    return {next.year, next.month, next.day};
}

}  // namespace

Calendar calendar_of(const std::vector<Task>& tasks, std::string_view owner, const DateTime& stamp_utc) {
    Calendar calendar;
    std::string& out = calendar.text;
    append_folded(out, "BEGIN:VCALENDAR");
    append_folded(out, "VERSION:2.0");
    append_folded(out, "PRODID:-//Plumora//Agenda 2.0//FR");
    append_folded(out, "CALSCALE:GREGORIAN");
    // Identical tasks are told apart by their rank among themselves.
    std::map<std::tuple<std::string_view, std::string_view, std::string_view>, int> seen;
    const std::string stamp = stamp_value(stamp_utc);
    for (const Task& task : tasks) {
        const std::string_view date = task.date;
        const std::optional<Date> due = read_day_text(date);
        if (!due) {
            ++calendar.undated;
            continue;
        }
        const std::string_view subject = task.subject;
        const std::string_view what = task.task;
        const int rank = ++seen[{date, subject, what}];
        append_folded(out, "BEGIN:VEVENT");
        append_folded(out, "UID:" + digest({owner, date, subject, what}) + "-" +
                               std::to_string(rank) + "@plumora");
        append_folded(out, "DTSTAMP:" + stamp);
        append_folded(out, "DTSTART;VALUE=DATE:" + date_value(*due));
        append_folded(out, "DTEND;VALUE=DATE:" + date_value(next_day(*due)));
        // A ticked task keeps its UID: the calendar shows the same event as done.
        const std::string done_mark = task.done ? "✓ " : "";
        append_folded(out, "SUMMARY:" + escaped(done_mark + std::string(subject) + " : " +
                                                std::string(what)));
        append_folded(out, "TRANSP:TRANSPARENT");
        append_folded(out, "END:VEVENT");
        ++calendar.events;
    }
    append_folded(out, "END:VCALENDAR");
    return calendar;
}

}  // namespace plumora::agenda
