// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <limits>

#include "store/number_text.h"

namespace {

// Checks the text given for a double: the fewest digits that read back as the same value. Plain
// notation is used from 0.0001 up to just below 1e16, with ".0" added to whole numbers; outside
// that range an exponent of at least two digits appears, as in 1e-05.
TEST(NumberText, ShortestRoundTripWithTheExponentRule) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {15.0, "15.0"},
        {100.0, "100.0"},
        {0.5, "0.5"},
        {-2.5, "-2.5"},
        {0.1, "0.1"},
        {0.30000000000000004, "0.30000000000000004"},
        {1.0 / 3.0, "0.3333333333333333"},
        {123456789.123, "123456789.123"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {1e-05, "1e-05"},
        {9007199254740992.0, "9007199254740992.0"},
        {9999999999999998.0, "9999999999999998.0"},
        {1e16, "1e+16"},
        {12345678901234567890.0, "1.2345678901234567e+19"},
        {1e22, "1e+22"},
        {1.5e300, "1.5e+300"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {5e-324, "5e-324"},
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
    };
    // Comparing text, not numbers, is what tells -0.0 from 0.0 and lets NaN be a row.
    for (const auto& c : cases) EXPECT_EQ(plumora::number_text(c.value), c.text);
}

}  // namespace
