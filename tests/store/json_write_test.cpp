// SPDX-License-Identifier: GPL-3.0-or-later
#include <cctype>
#include <gtest/gtest.h>
#include <limits>

#include "store/json.h"

namespace json = plumora::json;

namespace {

// Compares the writer's output byte for byte with expected text, for whole values and for single
// quoted strings. The layout cases are parameters of one test, each with a label that also gives
// the test its name. Members are written in the order they were added, which is why objects are
// built here from a list of pairs, set one after another.
json::Object object_of(std::initializer_list<std::pair<const char*, json::Value>> members) {
    json::Object object;
    for (const auto& [key, value] : members) object.set(key, value);
    return object;
}

struct LayoutCase {
    const char* label;
    json::Value value;
    const char* bytes;
};

// GoogleTest finds this by the argument's type and uses it to show a parameter; without it a
// failing case would be shown as raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.label; }

class WriteLayout : public testing::TestWithParam<LayoutCase> {};

// One body serves every case; the suite instantiated below supplies the values.
TEST_P(WriteLayout, GivesExactBytes) { EXPECT_EQ(json::write(GetParam().value), GetParam().bytes); }

const double inf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Values, WriteLayout,
    testing::Values(
        LayoutCase{"null", nullptr, "null"},
        LayoutCase{"flags", json::Array{true, false}, "[\n  true,\n  false\n]"},
        LayoutCase{"whole numbers", json::Array{0, -17, json::Integer{"123456789012345678901234567890"}},
                   "[\n  0,\n  -17,\n  123456789012345678901234567890\n]"},
        LayoutCase{"reals", json::Array{15.0, 0.5, 1e-05, -0.0}, "[\n  15.0,\n  0.5,\n  1e-05,\n  -0.0\n]"},
        LayoutCase{"non-finite reals", json::Array{std::numeric_limits<double>::quiet_NaN(), inf, -inf},
                   "[\n  NaN,\n  Infinity,\n  -Infinity\n]"},
        LayoutCase{"empty containers", object_of({{"a", json::Object{}}, {"b", json::Array{}}}),
                   "{\n  \"a\": {},\n  \"b\": []\n}"},
        LayoutCase{"first-start settings",
                   object_of({{"language", "Français"}, {"remember_me", false}, {"saved_user", nullptr}}),
                   "{\n  \"language\": \"Français\",\n  \"remember_me\": false,\n  \"saved_user\": null\n}"},
        LayoutCase{"nesting indents two spaces per level",
                   object_of({{"élève", json::Array{object_of({{"x", 1}}), json::Array{json::Array{}}}}}),
                   "{\n  \"élève\": [\n    {\n      \"x\": 1\n    },\n    [\n      []\n    ]\n  ]\n}"},
        LayoutCase{"top-level text", "✏️ Plumie", "\"✏️ Plumie\""}),
    [](const auto& info) {
        // GoogleTest accepts only ASCII letters, digits and underscores in such a name, so
        // "first-start settings" becomes first_start_settings. Two labels that differ only in
        // replaced characters would clash.
        std::string name;
        for (const char ch : std::string(info.param.label)) name += std::isalnum(ch) ? ch : '_';
        return name;
    });

TEST(Quote, EscapesOnlyWhatMustBeEscaped) {
    const struct {
        std::string text;
        const char* quoted;
    } cases[] = {
        {"plain", "\"plain\""},
        {"say \"hi\" \\ bye", "\"say \\\"hi\\\" \\\\ bye\""},
        {"\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
        {std::string("\x00\x01\x1f", 3), "\"\\u0000\\u0001\\u001f\""},
        {"/ \x7f", "\"/ \x7f\""},
        {"é 😀 €", "\"é 😀 €\""},
    };
    for (const auto& c : cases) EXPECT_EQ(json::quote(c.text), c.quoted) << c.quoted;
}

TEST(Quote, ReplacesBytesThatAreNotUtf8) {
    // A lone continuation byte, a truncated sequence, an overlong form and an
    // encoded surrogate: each byte becomes U+FFFD so the output stays UTF-8.
    EXPECT_EQ(json::quote("a\x80z"), "\"a\xEF\xBF\xBDz\"");
    EXPECT_EQ(json::quote("\xC3"), "\"\xEF\xBF\xBD\"");
    // Replacement goes byte by byte, not once per sequence: two bad bytes give two replacement
    // characters.
    EXPECT_EQ(json::quote("\xC0\xAF"), "\"\xEF\xBF\xBD\xEF\xBF\xBD\"");
    // U+FFFD is encoded as EF BF BD, so an ED in the output could only be a byte of the surrogate
    // passed through.
    EXPECT_EQ(json::quote("\xED\xA0\x80").find("\xED"), std::string::npos);
}

TEST(Write, KeepsMemberOrderThroughReplaceAndReAdd) {
    json::Object object = object_of({{"a", 1}, {"b", 2}, {"c", 3}});
    object.set("a", 10);  // replaced: keeps its place
    object.erase("b");
    object.set("b", 20);  // removed then added: goes to the end
    EXPECT_EQ(json::write(object), "{\n  \"a\": 10,\n  \"c\": 3,\n  \"b\": 20\n}");
}

}  // namespace
