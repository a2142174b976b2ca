// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Readers of the exported files, written from the formats' rules rather than
// from the writers, so that a test reads a file back as another program would.
// Each reader lists what breaks its format instead of stopping at it.
#include <map>
#include <string>
#include <vector>

namespace export_readers {

using Event = std::map<std::string, std::string>;  // property (with its parameters) → value

// Both lists are filled in one pass, so events may hold data even when faults is not empty; a
// caller has to look at faults before relying on events.
struct Calendar {
    std::vector<Event> events;
    std::vector<std::string> faults;
};

// Undoes the folding and gathers each VEVENT's properties, TEXT values unescaped.
inline Calendar read_calendar(const std::string& ics) {
    Calendar calendar;
    // Captures by reference, so that each call adds to the calendar being returned.
    const auto fault = [&](std::string what) { calendar.faults.push_back(std::move(what)); };
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < ics.size()) {
        // Splits on CRLF alone; a lone line feed stays inside the line and is reported below.
        const std::size_t end = ics.find("\r\n", pos);
        if (end == std::string::npos) {
            fault("a line does not end in CRLF");
            // The unterminated rest is dropped, as there is no end from which to go on.
            break;
        }
        const std::string physical = ics.substr(pos, end - pos);
        // size() counts bytes, as the limit does: "é" takes two. The CRLF is not part of the
        // count.
        if (physical.size() > 75) fault("longer than 75 octets: " + physical);
        if (physical.find('\n') != std::string::npos) fault("bare line feed: " + physical);
        // A leading space marks a continuation, joined to the line before without that space. In
        // UTF-8 a byte of the form 10xxxxxx never starts a character, so finding one right after
        // the space means the fold split a character: "é" is C3 A9, and A9 would come first here.
        if (!physical.empty() && physical[0] == ' ') {
            if (lines.empty()) fault("the first line is a continuation");
            else if (physical.size() > 1 && (static_cast<unsigned char>(physical[1]) & 0xC0) == 0x80)
                fault("folded inside a character: " + physical);
            else
                lines.back() += physical.substr(1);
        } else {
            lines.push_back(physical);
        }
        pos = end + 2;
    }
    if (lines.empty() || lines.front() != "BEGIN:VCALENDAR" || lines.back() != "END:VCALENDAR")
        fault("not one VCALENDAR");
    // Null outside an event, which is how the calendar's own properties are passed over. The
    // pointer goes into a vector that may move its elements as it grows, but it is replaced at
    // that same moment.
    Event* open = nullptr;
    for (const std::string& line : lines) {
        if (line == "BEGIN:VEVENT") {
            open = &calendar.events.emplace_back();
        } else if (line == "END:VEVENT") {
            open = nullptr;
        } else if (open) {
            // The first colon ends the name, so "SUMMARY:Maths : p. 12" keeps its second colon in
            // the value. A property repeated within an event overwrites the earlier one.
            const std::size_t colon = line.find(':');
            if (colon == std::string::npos) {
                fault("no colon: " + line);
                continue;
            }
            std::string value;
            const std::string raw = line.substr(colon + 1);
            for (std::size_t i = 0; i < raw.size(); ++i) {
                if (raw[i] == '\\' && i + 1 < raw.size()) {
                    // Steps over the escaped character, so that an escaped backslash followed by n
                    // reads as those two characters and not as a line feed.
                    ++i;
                    value += raw[i] == 'n' || raw[i] == 'N' ? '\n' : raw[i];
                } else if (raw[i] == ',' || raw[i] == ';') {
                    fault("unescaped separator: " + line);
                    value += raw[i];
                } else {
                    value += raw[i];
                }
            }
            (*open)[line.substr(0, colon)] = value;
        }
    }
    return calendar;
}

struct Table {
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> faults;
};

// RFC 4180: CRLF between records and after the last, quoted fields with doubled quotes.
inline Table read_csv(const std::string& csv) {
    Table table;
    // Starts with one record of one empty field, so that back().back() below exists from the first
    // character on.
    table.records.assign(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < csv.size(); ++i) {
        const char ch = csv[i];
        // Taken anew for each character, because adding a field or record can move the strings.
        std::string& field = table.records.back().back();
        if (quoted) {
            // Has to come before the closing-quote test: of two quotes in a row, one is text and
            // the second is skipped.
            if (ch == '"' && i + 1 < csv.size() && csv[i + 1] == '"') field += csv[++i];
            else if (ch == '"')
                quoted = false;
            else
                field += ch;
        } else if (ch == '"') {
            if (!field.empty()) table.faults.push_back("a quote inside an unquoted field");
            quoted = true;
        } else if (ch == ',') {
            table.records.back().emplace_back();
        } else if (ch == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') {
            ++i;
            // Opens the next record before knowing whether there is one; after the last CRLF it
            // stays a single empty field.
            table.records.emplace_back(1);
        } else if (ch == '\r' || ch == '\n') {
            table.faults.push_back("a line break outside quotes that is not CRLF");
        } else {
            field += ch;
        }
    }
    if (quoted) table.faults.push_back("an unclosed quote");
    // That leftover record is what proper input ends with: "a,b\r\n" gives {a, b} and {""}.
    // Anything else in it means the text stopped before a CRLF.
    if (table.records.back() != std::vector<std::string>(1))
        table.faults.push_back("the last record does not end in CRLF");
    // Removes the leftover. Without the final CRLF this drops a real record, which the fault above
    // has already reported. Empty input gives no records and no fault.
    table.records.pop_back();
    return table;
}

}  // namespace export_readers
