// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "store/json.h"
#include "store/settings_file.h"

namespace json = plumora::json;

namespace {

// The whole text is compared, so key order, two-space indent, unescaped UTF-8 and the lack of a
// final newline all count, not just the values.
TEST(Settings, DefaultsAreTheFirstStartFile) {
    EXPECT_EQ(json::write(plumora::default_settings()),
              "{\n  \"language\": \"Français\",\n  \"remember_me\": false,\n  \"saved_user\": null\n}");
}

// `text` has to be valid JSON even in the rows marked unusable: what is under test is the shape of
// a parsed value, not the parser.
struct ShapeCase {
    const char* text;
    bool usable;
};

void check_shapes(const ShapeCase* begin, const ShapeCase* end,
                  std::optional<std::string> (*shape_error)(const json::Value&)) {
    for (const ShapeCase* c = begin; c != end; ++c) {
        const auto value = json::parse(c->text);
        // ASSERT leaves this helper only. The remaining rows are skipped, but the calling test
        // goes on.
        ASSERT_TRUE(value) << c->text;
        const auto error = shape_error(*value);
        // The checker returns nullopt for a usable value, so `!error` is compared directly with
        // `usable`.
        EXPECT_EQ(!error, c->usable) << c->text;
        if (error) {
            EXPECT_FALSE(error->empty());
        }
    }
}

TEST(Settings, ShapeCheck) {
    // Only the two string settings have rejected types here. An unknown language name, a list for
    // remember_me and an unknown key still pass.
    const ShapeCase cases[] = {
        {R"({})", true},
        {R"({"language": "Klingon", "remember_me": [1], "saved_user": 5, "other": {}})", true},
        {R"({"admin_password_hash": "$argon2id$..."})", true},
        {R"([])", false},
        {R"("settings")", false},
        {R"({"language": null})", false},
        {R"({"language": 1})", false},
        {R"({"admin_password_hash": false})", false},
    };
    check_shapes(std::begin(cases), std::end(cases), plumora::settings_shape_error);
}

TEST(Users, ShapeCheck) {
    // One bad user rejects the whole document, as in the row where Léo is null beside a valid Zoé.
    // The number 2010 passes as birth_year while 2010.0 does not, so the check tells integers from
    // floating-point numbers.
    const ShapeCase cases[] = {
        {R"({})", true},
        {R"({"Zoé": {}})", true},
        {R"({"Zoé": {"password_hash": "h", "birth_year": 2010, "tutorial_done": "yes",
                     "app_banned": 0, "banned_until": "2099-01-01T00:00:00", "ban_reason": "r",
                     "admin_popup": {"message": "m"}, "password": "p", "extra": [1]}})",
         true},
        {R"([])", false},
        {R"({"Zoé": []})", false},
        {R"({"Zoé": "x"})", false},
        {R"({"Zoé": {}, "Léo": null})", false},
        {R"({"Zoé": {"password_hash": 5}})", false},
        {R"({"Zoé": {"password": null}})", false},
        {R"({"Zoé": {"banned_until": 2099}})", false},
        {R"({"Zoé": {"ban_reason": []}})", false},
        {R"({"Zoé": {"birth_year": 2010.0}})", false},
        {R"({"Zoé": {"birth_year": "2010"}})", false},
        {R"({"Zoé": {"admin_popup": "message"}})", false},
    };
    check_shapes(std::begin(cases), std::end(cases), plumora::users_shape_error);
}

}  // namespace
