// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/timestamp.h"

#include <cstdio>

namespace plumora {

namespace {

// Converts between calendar dates, day counts and text, with no zone involved. day_number and
// civil_from_days are inverses around a count of days, and the weekday, the subtraction of days
// and the microsecond count all go through day_number. The parsers move one position through the
// text with small readers, check ranges only once the shape matches, and refuse any text left
// over. Nothing is kept between calls.
bool is_leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The inverse of day_number: sets only the year, month and day of `t`, so its clock fields
// survive. Day 0 becomes 719468, which is era 4, year 369 of it and day 306 counted from 1 March,
// hence 1 January 1970.
void civil_from_days(long days, DateTime& t) {
    days += 719468;
    // Division truncates towards zero, so a negative count is first lowered to round down: -1
    // gives era -1, and day_of_era stays within 0 to 146096.
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long day_of_era = days - era * 146097;
    // Takes the leap days out before dividing by 365. The last term matters on an era's final day:
    // 146096 - 100 + 4 - 1 is 145999, still year 399, where 146000 would give 400.
    const long year_of_era =
        (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    const long day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    const long month_index = (5 * day_of_year + 2) / 153;
    t.day = static_cast<int>(day_of_year - (153 * month_index + 2) / 5 + 1);
    t.month = static_cast<int>(month_index < 10 ? month_index + 3 : month_index - 9);
    // Years here begin in March, so January and February belong to the next calendar year.
    t.year = static_cast<int>(year_of_era + era * 400 + (t.month <= 2));
}

// Exactly `count` digits at `pos`, advancing past them.
bool read_digits(std::string_view text, std::size_t& pos, std::size_t count, int& value) {
    if (pos + count > text.size()) return false;
    // `value` may hold part of a number after a failure, while `pos` moves only on success.
    value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char ch = text[pos + i];
        if (ch < '0' || ch > '9') return false;
        value = value * 10 + (ch - '0');
    }
    pos += count;
    return true;
}

// Between `fewest` and `most` digits at `pos`, advancing past them.
std::optional<int> read_number(std::string_view text, std::size_t& pos, std::size_t fewest,
                               std::size_t most) {
    int value = 0;
    std::size_t count = 0;
    // Stops at `most` even when more digits follow: "123/" read with a maximum of 2 gives 12, and
    // the caller then fails on the 3 where it wants a slash.
    while (pos < text.size() && count < most && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos++] - '0');
        ++count;
    }
    if (count < fewest) return std::nullopt;
    return value;
}

bool read_char(std::string_view text, std::size_t& pos, char expected) {
    if (pos >= text.size() || text[pos] != expected) return false;
    ++pos;
    return true;
}

}  // namespace

int days_in_month(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // `month` indexes the table unchecked, so callers test that it is 1 to 12 first.
    return month == 2 && is_leap_year(year) ? 29 : days[month - 1];
}

// Eras of 400 years.
long day_number(int year, int month, int day) {
    // Starting the year in March puts the leap day at its end, so the month formula needs no leap
    // case.
    year -= month <= 2;
    const long era = (year >= 0 ? year : year - 399) / 400;
    const long year_of_era = year - era * 400;
    // The days before each month, counted from March: 0 for March, 306 for January, 337 for
    // February.
    const long day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    return era * 146097 + day_of_era - 719468;
}

std::string timestamp_text(const DateTime& t) {
    char buffer[64];
    int length = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day,
                               t.hour, t.minute, t.second);
    // Padded to six digits so that the fraction keeps its scale: 5000 is written ".005000".
    if (t.microsecond != 0)
        length += std::snprintf(buffer + length, sizeof buffer - static_cast<std::size_t>(length), ".%06d",
                                t.microsecond);
    return std::string(buffer, static_cast<std::size_t>(length));
}

std::optional<DateTime> parse_timestamp(std::string_view text) {
    DateTime t;
    std::size_t pos = 0;
    const bool shaped = read_digits(text, pos, 4, t.year) && read_char(text, pos, '-') &&
                        read_digits(text, pos, 2, t.month) && read_char(text, pos, '-') &&
                        read_digits(text, pos, 2, t.day) && read_char(text, pos, 'T') &&
                        read_digits(text, pos, 2, t.hour) && read_char(text, pos, ':') &&
                        read_digits(text, pos, 2, t.minute) && read_char(text, pos, ':') &&
                        read_digits(text, pos, 2, t.second);
    if (!shaped) return std::nullopt;
    if (read_char(text, pos, '.')) {
        // 1 to 6 digits, read as a fraction of a second: ".5" is 500000 µs.
        int scale = 100000;
        std::size_t digits = 0;
        for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos, ++digits) {
            // A seventh digit is refused, not rounded away. For ".25" the loop adds 2 * 100000 and
            // 5 * 10000, giving 250000.
            if (digits == 6) return std::nullopt;
            t.microsecond += (text[pos] - '0') * scale;
            scale /= 10;
        }
        if (digits == 0) return std::nullopt;
    }
    if (pos != text.size()) return std::nullopt;
    // The month is tested before days_in_month uses it as an index. The readers take no sign, so
    // the clock fields need only an upper bound.
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > days_in_month(t.year, t.month) ||
        t.hour > 23 || t.minute > 59 || t.second > 59)
        return std::nullopt;
    return t;
}

std::string day_text(const DateTime& t) {
    char buffer[32];
    const int length = std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", t.day, t.month, t.year);
    return std::string(buffer, static_cast<std::size_t>(length));
}

std::optional<DateTime> parse_day_text(std::string_view text) {
    std::size_t pos = 0;
    const auto day = read_number(text, pos, 1, 2);
    if (!day || !read_char(text, pos, '/')) return std::nullopt;
    const auto month = read_number(text, pos, 1, 2);
    if (!month || !read_char(text, pos, '/')) return std::nullopt;
    const auto year = read_number(text, pos, 4, 4);
    if (!year || pos != text.size()) return std::nullopt;
    // Refuses days the month lacks: 31/04/2025 fails, and 29/02 passes only in a leap year.
    if (*month < 1 || *month > 12 || *day < 1 || *day > days_in_month(*year, *month)) return std::nullopt;
    return DateTime{*year, *month, *day};
}

int iso_weekday(const DateTime& t) {
    // Day 0, 1 January 1970, was a Thursday.
    const long from_monday = (day_number(t.year, t.month, t.day) + 3) % 7;
    // The remainder is negative for dates before 1970: day -4 gives -1, moved to 6, which is
    // Sunday, 7.
    return static_cast<int>(from_monday < 0 ? from_monday + 7 : from_monday) + 1;
}

DateTime minus_days(const DateTime& t, int days) {
    DateTime result = t;
    // Going through the day count crosses months and years: 1 day before 1 March 2024 is 29
    // February.
    civil_from_days(day_number(t.year, t.month, t.day) - days, result);
    return result;
}

std::int64_t wall_clock_microseconds(const DateTime& t) {
    // Widened before multiplying, because `long` has only 32 bits on some platforms.
    const std::int64_t seconds = static_cast<std::int64_t>(day_number(t.year, t.month, t.day)) * 86400 +
                                 t.hour * 3600 + t.minute * 60 + t.second;
    return seconds * 1'000'000 + t.microsecond;
}

}  // namespace plumora
