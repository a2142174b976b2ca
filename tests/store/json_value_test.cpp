// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "store/json.h"

namespace json = plumora::json;

namespace {

// Checks what a JSON value answers when asked for a truth value, a 64-bit integer or a double.
// Integers are held as their decimal digits, so they may exceed both number types, and each
// conversion has its own answer for that: nullopt for int64, rounding or infinity for double. Text
// is never read as a number or a flag: "0" and "false" are true because they are not empty.
TEST(Truthiness, FalseOnlyForTheEmptyAndTheZero) {
    json::Object one_member;
    one_member.set("k", false);
    const struct {
        json::Value value;
        bool truthy;
    } cases[] = {
        {nullptr, false},
        {false, false},
        {true, true},
        {0, false},
        {json::Integer{"-0"}, false},
        {json::Integer{"10"}, true},
        {json::Integer{"-1"}, true},
        {0.0, false},
        {-0.0, false},
        {0.001, true},
        {std::numeric_limits<double>::quiet_NaN(), true},
        {"", false},
        {"0", true},
        {"false", true},
        {json::Array{}, false},
        {json::Array{false}, true},
        {json::Object{}, false},
        {one_member, true},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.truthy(), c.truthy) << json::write(c.value);
}

TEST(Numbers, Int64OnlyForIntegersThatFit) {
    EXPECT_EQ(json::Value(json::Integer{"9223372036854775807"}).as_int64(), INT64_MAX);
    EXPECT_EQ(json::Value(json::Integer{"-9223372036854775808"}).as_int64(), INT64_MIN);
    EXPECT_EQ(json::Value(json::Integer{"9223372036854775808"}).as_int64(), std::nullopt);
    // A real is refused even when it is whole; 20.0 does not become 20.
    EXPECT_EQ(json::Value(20.0).as_int64(), std::nullopt);
    EXPECT_EQ(json::Value("20").as_int64(), std::nullopt);
}

TEST(Numbers, AsNumberRoundsIntegersToNearest) {
    EXPECT_EQ(json::Value(15.5).as_number(), 15.5);
    EXPECT_EQ(json::Value(20).as_number(), 20.0);
    // 2^53 + 1 is halfway between two doubles: ties go to the even one.
    EXPECT_EQ(json::Value(json::Integer{"9007199254740993"}).as_number(), 9007199254740992.0);
    // Halfway between ...994 and ...996, and the even significand belongs to the upper one, so
    // this tie rounds up where the one above rounds down.
    EXPECT_EQ(json::Value(json::Integer{"9007199254740995"}).as_number(), 9007199254740996.0);
    // Ten to the 400th is past the largest double, about 1.8e308, yet it is still a number: the
    // answer is infinity, not nullopt.
    EXPECT_EQ(json::Value(json::Integer{"1" + std::string(400, '0')}).as_number(),
              std::numeric_limits<double>::infinity());
    EXPECT_EQ(json::Value(true).as_number(), std::nullopt);
}

}  // namespace
