// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/rules/ical_text.h"

#include <cstdint>
#include <cstdio>

namespace plumora::ical {

namespace {

// Builds calendar text by appending to the caller's string. Whole content lines go through the
// folding function, which adds the line end itself, so they are passed without one. The value
// functions return pieces for such lines, and a text has to be escaped before it is folded,
// because escaping would rewrite the line breaks that folding puts in.
constexpr std::size_t line_octets = 75;

}  // namespace

void begin_calendar(std::string& out, std::string_view product) {
    append_folded(out, "BEGIN:VCALENDAR");
    append_folded(out, "VERSION:2.0");
    append_folded(out, "PRODID:-//Plumora//" + std::string(product) + " 2.0//FR");
    append_folded(out, "CALSCALE:GREGORIAN");
}

void append_folded(std::string& out, std::string_view line) {
    std::size_t room = line_octets;
    std::size_t pos = 0;
    // A rest that just fits is not cut: 75 octets stay one line, 76 become 75 and 1.
    while (line.size() - pos > room) {
        std::size_t cut = pos + room;
        while (cut > pos && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
        // The cut has stepped back over continuation bytes (10xxxxxx) to a character's first byte:
        // with an é on octets 75 and 76, this line ends after 74.
        out.append(line.substr(pos, cut - pos));
        out += "\r\n ";
        pos = cut;
        // The space that opens a continuation line counts towards its 75 octets.
        room = line_octets - 1;
    }
    out.append(line.substr(pos));
    out += "\r\n";
}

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
            // In a CR LF pair the LF writes the break, so the pair gives one "\n" and not two; a
            // lone CR counts as a break.
            if (i + 1 >= text.size() || text[i + 1] != '\n') out += "\\n";
            break;
        default:
            // Without the cast, bytes of accented letters would be negative where char is signed,
            // and dropped as control characters.
            if (static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7F) out += ch;
        }
    }
    return out;
}

std::string date_value(const DateTime& day) {
    char text[24];
    std::snprintf(text, sizeof text, "%04d%02d%02d", day.year, day.month, day.day);
    return text;
}

std::string local_time_value(const DateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

// Only adds the letter and converts nothing, so `t` must already be in UTC.
std::string stamp_value(const DateTime& t) { return local_time_value(t) + "Z"; }

// FNV-1a over the texts with a separator that cannot occur in them.
std::string digest(std::initializer_list<std::string_view> parts) {
    std::uint64_t hash = 14695981039346656037ull;
    for (std::string_view part : parts) {
        for (const char ch : part) hash = (hash ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
        // Closing each text keeps {"ab", "c"} from feeding the same bytes as {"a", "bc"}.
        hash = (hash ^ 0xFFu) * 1099511628211ull;
    }
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace plumora::ical
