// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plumora {

// A local date and time without zone.
struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, microsecond = 0;
    auto operator<=>(const DateTime&) const = default;
};

// YYYY-MM-DDTHH:MM:SS.ffffff, the fraction left out when it is zero.
std::string timestamp_text(const DateTime& t);

// Accepts both forms above (fraction of 1 to 6 digits); refuses a zone
// suffix, out-of-range fields and anything else.
std::optional<DateTime> parse_timestamp(std::string_view text);

// DD/MM/YYYY.
std::string day_text(const DateTime& t);

// D/M/YYYY with one or two digits for the day and the month, exactly four for
// the year, nothing around it, naming a real calendar date; its time is midnight.
std::optional<DateTime> parse_day_text(std::string_view text);

// The days of `month` (1 to 12) in `year`, proleptic Gregorian.
int days_in_month(int year, int month);

// Days since 1970-01-01 of a calendar date (proleptic Gregorian); negative before it.
long day_number(int year, int month, int day);

// Monday 1 to Sunday 7.
int iso_weekday(const DateTime& t);

// The same clock time `days` calendar days earlier (proleptic Gregorian).
DateTime minus_days(const DateTime& t, int days);

// Microseconds from 1970-01-01 00:00 to `t` on the same zone-free clock: the
// difference of two of them is the wall-clock time between them.
std::int64_t wall_clock_microseconds(const DateTime& t);

}  // namespace plumora
