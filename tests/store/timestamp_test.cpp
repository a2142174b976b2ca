// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "store/timestamp.h"

using plumora::DateTime;

namespace {

// The last field is in microseconds and is written with six digits, so 42 becomes .000042. The
// year is padded to four digits, so 999 becomes 0999.
TEST(Timestamp, TextLeavesOutAZeroFraction) {
    EXPECT_EQ(plumora::timestamp_text({2024, 3, 5, 7, 8, 9, 0}), "2024-03-05T07:08:09");
    EXPECT_EQ(plumora::timestamp_text({2024, 3, 5, 7, 8, 9, 42}), "2024-03-05T07:08:09.000042");
    EXPECT_EQ(plumora::timestamp_text({999, 12, 31, 23, 59, 59, 999999}), "0999-12-31T23:59:59.999999");
}

// The fraction is read as a decimal part and not as a count: .5 is 500000 microseconds and .123 is
// 123000. 29 February 2000 is valid because 2000 divides by 400.
TEST(Timestamp, ParsesBothForms) {
    const struct {
        const char* text;
        DateTime expected;
    } cases[] = {
        {"2024-03-05T07:08:09", {2024, 3, 5, 7, 8, 9, 0}},
        {"2024-03-05T07:08:09.000042", {2024, 3, 5, 7, 8, 9, 42}},
        {"2024-03-05T07:08:09.5", {2024, 3, 5, 7, 8, 9, 500000}},
        {"2024-03-05T07:08:09.123", {2024, 3, 5, 7, 8, 9, 123000}},
        {"2024-02-29T00:00:00", {2024, 2, 29, 0, 0, 0, 0}},
        {"2000-02-29T23:59:59", {2000, 2, 29, 23, 59, 59, 0}},
        {"2099-12-31T23:59:59", {2099, 12, 31, 23, 59, 59, 0}},
    };
    // The parser returns an optional, so a refused text compares unequal to the expected value and
    // fails with its text shown.
    for (const auto& c : cases) EXPECT_EQ(plumora::parse_timestamp(c.text), c.expected) << c.text;
}

TEST(Timestamp, RefusesZonesAndOutOfRangeFields) {
    // The near misses cover zone suffixes, a wrong separator, missing parts, a one-digit month, a
    // fraction of no digits or seven, and trailing space. 1900 divides by 100 but not by 400, so
    // it has no 29 February. `+024` has the right width, but its sign would get past a lenient
    // number parser.
    for (const char* text : {"2024-03-05T07:08:09Z",
                             "2024-03-05T07:08:09+01:00",
                             "2024-03-05T07:08:09.5Z",
                             "2024-03-05 07:08:09",
                             "2024-03-05",
                             "2024-03-05T07:08",
                             "2024-3-05T07:08:09",
                             "2024-03-05T07:08:09.",
                             "2024-03-05T07:08:09.1234567",
                             "2024-03-05T07:08:09 ",
                             "2023-02-29T00:00:00",
                             "1900-02-29T00:00:00",
                             "2024-04-31T00:00:00",
                             "2024-13-01T00:00:00",
                             "2024-00-10T00:00:00",
                             "2024-01-00T00:00:00",
                             "0000-01-01T00:00:00",
                             "2024-01-01T24:00:00",
                             "2024-01-01T23:60:00",
                             "2024-01-01T23:59:60",
                             "+024-01-01T00:00:00",
                             ""})
        EXPECT_EQ(plumora::parse_timestamp(text), std::nullopt) << text;
}

TEST(Timestamp, DayText) {
    EXPECT_EQ(plumora::day_text({2024, 3, 5}), "05/03/2024");
    EXPECT_EQ(plumora::day_text({2031, 12, 25}), "25/12/2031");
    // Reading is looser than writing: day_text pads to 05/03/2024, while the parser also takes
    // 5/3/2024.
    EXPECT_EQ(plumora::parse_day_text("5/3/2024"), (DateTime{2024, 3, 5}));
    EXPECT_EQ(plumora::parse_day_text(plumora::day_text({2031, 12, 25})), (DateTime{2031, 12, 25}));
}

// Monday is 1 and Sunday is 7. 28 December 1969 is day -4 from the epoch, a Thursday, and counting
// from Monday gives -4 + 3 = -1. C++ keeps the minus sign in -1 % 7, so a plain remainder would
// miss the 7 expected here.
TEST(Timestamp, WeekdaysOnEitherSideOf1970) {
    const struct {
        DateTime day;
        int weekday;
    } cases[] = {
        {{1970, 1, 1}, 4}, {{1969, 12, 29}, 1},        {{1969, 12, 28}, 7}, {{1900, 1, 1}, 1},
        {{2025, 9, 1}, 1}, {{2025, 10, 5, 23, 59}, 7}, {{2024, 2, 29}, 4},
    };
    for (const auto& c : cases) EXPECT_EQ(plumora::iso_weekday(c.day), c.weekday) << plumora::day_text(c.day);
}

// Going back 29 days from 30 March reaches 1 March, so the 30th lands on the last day of February:
// the 29th in 2024, the 28th in 2023. From 1 May 2024 it takes 366 days to reach 1 May 2023,
// because 29 February 2024 lies between.
TEST(Timestamp, MinusDaysKeepsTheClockTimeAcrossMonthsAndLeapYears) {
    const struct {
        DateTime from;
        int days;
        DateTime expected;
    } cases[] = {
        {{2024, 3, 30, 10, 20, 30, 7}, 30, {2024, 2, 29, 10, 20, 30, 7}},
        {{2023, 3, 30, 10, 0, 0, 0}, 30, {2023, 2, 28, 10, 0, 0, 0}},
        {{2024, 1, 15, 0, 0, 0, 0}, 30, {2023, 12, 16, 0, 0, 0, 0}},
        {{2000, 3, 1, 12, 0, 0, 0}, 1, {2000, 2, 29, 12, 0, 0, 0}},
        {{1900, 3, 1, 12, 0, 0, 0}, 1, {1900, 2, 28, 12, 0, 0, 0}},
        {{2024, 5, 1, 0, 0, 0, 0}, 0, {2024, 5, 1, 0, 0, 0, 0}},
        {{2024, 5, 1, 0, 0, 0, 0}, 366, {2023, 5, 1, 0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plumora::minus_days(c.from, c.days), c.expected) << plumora::timestamp_text(c.from);
}

}  // namespace
