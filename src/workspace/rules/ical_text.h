// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "store/timestamp.h"

// The writing rules every calendar file the program exports follows
// (RFC 5545): CRLF line ends, lines folded at 75 octets, TEXT values escaped.
namespace plumora::ical {

// BEGIN:VCALENDAR and its header; `product` names the export in PRODID. The
// writer ends the calendar with END:VCALENDAR after its events.
void begin_calendar(std::string& out, std::string_view product);

// Appends one content line, folded so that no line passes 75 octets and no
// character's UTF-8 sequence is cut.
void append_folded(std::string& out, std::string_view line);

// A TEXT value: separators escaped, a line break as "\n", other control
// characters (which the format does not allow) dropped.
std::string escaped(std::string_view text);

// YYYYMMDD of a day.
std::string date_value(const DateTime& day);
// YYYYMMDDTHHMMSS: a time of the day on the reader's own clock (no zone).
std::string local_time_value(const DateTime& t);
// YYYYMMDDTHHMMSSZ of a time in UTC.
std::string stamp_value(const DateTime& t);

// A stable UID part: the same texts give the same digest from one export to
// the next, so that a calendar importing the file again updates its events.
std::string digest(std::initializer_list<std::string_view> parts);

}  // namespace plumora::ical
