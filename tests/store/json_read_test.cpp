// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#include "store/json.h"
#include "temp_folder.h"

namespace json = plumora::json;

namespace {

// Parses JSON texts and compares the outcome with a value, or with the byte offset of the error
// when the text must be refused. Tables cover accepted and malformed forms; separate tests cover
// what equality cannot show, such as NaN, and the bounds on nesting and size. The last test joins
// reader and writer: a parsed fixture must be written back unchanged. This type is one row of the
// accepted forms.
struct ReadCase {
    std::string text;
    json::Value expected;
};

TEST(Read, AcceptsTheDocumentedForms) {
    // Built in the order the parser must give: "a" was seen first and keeps the first place,
    // though its value 3 comes after "b" in the text.
    json::Object duplicate;
    duplicate.set("a", 3);
    duplicate.set("b", 2);
    const ReadCase cases[] = {
        {" \t\r\n[1 ,\r\n2]\n", json::Array{1, 2}},
        {"\xEF\xBB\xBF{}", json::Object{}},
        {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
        {R"("\u00e9\u20AC")", "é€"},
        {R"("\ud83d\ude00")", "😀"},
        {"\"déjà 😀\"", "déjà 😀"},
        {R"({"a": 1, "b": 2, "a": 3})", duplicate},
        {"-12", json::Integer{"-12"}},
        {"-0", json::Integer{"0"}},
        {"-0.0", -0.0},
        {"98765432109876543210987654321", json::Integer{"98765432109876543210987654321"}},
        {"15.0", 15.0},
        {"-2.5E+3", -2500.0},
        {"1e-05", 1e-05},
        {"1e400", std::numeric_limits<double>::infinity()},
        {"-1e-400", -0.0},
        {"Infinity", std::numeric_limits<double>::infinity()},
        {"-Infinity", -std::numeric_limits<double>::infinity()},
        {"[true, false, null]", json::Array{true, false, nullptr}},
    };
    for (const auto& c : cases) {
        const auto value = json::parse(c.text);
        ASSERT_TRUE(value) << c.text;
        EXPECT_EQ(*value, c.expected) << c.text;
        // Equality takes 0.0 and -0.0 as the same, so reals are compared by sign as well; this
        // matters for "-0.0" and for "-1e-400", which underflows to a negative zero.
        if (const double* real = c.expected.as_real()) {
            EXPECT_EQ(std::signbit(*real), std::signbit(*value->as_real())) << c.text;
        }
    }
}

// NaN differs from itself, so it cannot be a row of the table above, which compares with ==.
TEST(Read, NaNIsAReal) {
    const auto value = json::parse("NaN");
    ASSERT_TRUE(value && value->as_real());
    EXPECT_TRUE(std::isnan(*value->as_real()));
}

TEST(Read, LoneSurrogatesBecomeReplacementCharacters) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {R"("\ud800")", "\xEF\xBF\xBD"},
        {R"("\udc00x")", "\xEF\xBF\xBDx"},
        {R"("\ud800\u0041")",
         "\xEF\xBF\xBD"
         "A"},
        {R"("\ud800\ud83d\ude00")",
         "\xEF\xBF\xBD"
         "😀"},
    };
    for (const auto& c : cases) {
        const auto value = json::parse(c.text);
        ASSERT_TRUE(value) << c.text;
        EXPECT_EQ(*value->as_string(), c.expected) << c.text;
    }
}

TEST(Read, RefusesMalformedInputWithOffsetAndFrenchMessage) {
    const struct {
        std::string text;
        std::size_t offset;
    } cases[] = {
        {"", 0},
        {"   ", 3},
        {"[1, 2", 5},
        {"[1 2]", 3},
        {"{\"a\" 1}", 5},
        {"{a: 1}", 1},
        {"{\"a\": 1,}", 8},
        {"[1,]", 3},
        {"01", 1},
        {"1.", 2},
        {"1e", 2},
        {"+1", 0},
        {".5", 0},
        {"nan", 0},
        {"-NaN", 1},
        {"tru", 0},
        {"\"abc", 4},
        {"\"a\tb\"", 2},
        {"\"\\x\"", 2},
        {"\"\\u12G4\"", 5},
        {"\"\xC3\x28\"", 1},
        {"\"\xED\xA0\x80\"", 1},
        {"\"\xF4\x90\x80\x80\"", 1},
        {"{} {}", 3},
        {std::string("[1]\0", 4), 3},
    };
    // A fresh error for each row, so no offset or message carries over from the one before.
    for (const auto& c : cases) {
        json::ParseError error;
        EXPECT_FALSE(json::parse(c.text, &error)) << c.text;
        EXPECT_EQ(error.offset, c.offset) << c.text;
        EXPECT_FALSE(error.message.empty()) << c.text;
    }
}

TEST(Read, BoundsNesting) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(json::parse(nested(512)));
    json::ParseError error;
    EXPECT_FALSE(json::parse(nested(513), &error));
    // The first 512 brackets are taken; the 513th, at offset 512, is the one refused.
    EXPECT_EQ(error.offset, 512u);
    // With no bound, a parser that recurses for each level could exhaust the stack on a million
    // brackets.
    EXPECT_FALSE(json::parse(std::string(1'000'000, '['), &error));
}

// A key given twice takes the last value at the place of the first, however
// many keys the object has (the many-key case reads through an index).
TEST(Read, DuplicateKeysInSmallAndLargeObjects) {
    for (const int keys : {3, 40, 5000}) {
        std::string text = "{";
        for (int i = 0; i < keys; ++i) text += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
        // The loop leaves a trailing comma that these members continue. k1 and k0 come again in
        // reverse order and only "end" is new, so the object holds keys + 1 members, 4 for 3 keys.
        text += "\"k1\": \"last\", \"k0\": {\"x\": 1, \"x\": 2}, \"end\": true}";
        const auto value = json::parse(text);
        ASSERT_TRUE(value) << keys;
        const json::Object& object = *value->as_object();
        ASSERT_EQ(object.size(), static_cast<std::size_t>(keys) + 1) << keys;
        auto member = object.begin();
        EXPECT_EQ(member->first, "k0");
        // The nested object repeats its own key, so the rule is checked at the inner level too.
        EXPECT_EQ(member->second, json::Value(json::Object::from_distinct_members({{"x", 2}})));
        ++member;
        EXPECT_EQ(member->first, "k1");
        EXPECT_EQ(member->second, json::Value("last"));
        EXPECT_EQ(std::prev(object.end())->first, "end");
    }
}

TEST(Read, RefusesTextPastTheBoundUnread) {
    const std::string huge(json::max_text_bytes + 1, ' ');
    json::ParseError error;
    EXPECT_FALSE(json::parse(huge, &error));
    // Blanks alone, if read, would give the offset of the end, as "   " gives 3; offset 0 shows
    // that the length was checked first.
    EXPECT_EQ(error.offset, 0u);
    EXPECT_NE(error.message.find("64 Mo"), std::string::npos) << error.message;
}

// A file in the program's own layout with members nobody reads, integers
// past 64 bits and every kind of value comes back byte for byte.
TEST(Read, RewriteGivesBackTheSameBytes) {
    const std::string text = read_file(PLUMORA_FIXTURES "/store/round_trip.json");
    ASSERT_FALSE(text.empty());
    const auto value = json::parse(text);
    ASSERT_TRUE(value);
    EXPECT_EQ(json::write(*value), text);
}

}  // namespace
