// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "admin/rules/account_row.h"
#include "store/json.h"

using namespace plumora;

namespace {

// Pins down how an account appears in the admin list, and which names can have a folder. Each row
// case gives only the members of a JSON object; record() adds the braces and reads the result as
// an Account, so the members must form valid JSON or there is nothing to dereference.
Account record(const char* members) {
    return Account::read(*json::parse(std::string("{") + members + "}")->as_object());
}

}  // namespace

// The tag and the button are decided apart. A banned_until member is enough for the tag, even when
// null, unreadable or past; "DÉFINITIF" starts with 2099, so one second earlier gives the plain
// tag. A true app_banned, or 1, offers the button without any tag.
TEST(AccountRow, TextTagAndOfferedButton) {
    const struct {
        const char* members;
        const char* text;
        bool unban;
    } cases[] = {
        {R"("birth_year": 2010)", "lea (Né en 2010)", false},
        {"", "lea (Né en ?)", false},
        {R"("birth_year": 2010, "banned_until": "2099-12-31T00:00:00")", "lea (Né en 2010) [BANNI DÉFINITIF]",
         true},
        {R"("birth_year": 2010, "banned_until": "2099-01-01T00:00:00.5")",
         "lea (Né en 2010) [BANNI DÉFINITIF]", true},
        {R"("birth_year": 2010, "banned_until": "2020-01-01T00:00:00")", "lea (Né en 2010) [BANNI]", true},
        {R"("birth_year": 2010, "banned_until": "2098-12-31T23:59:59")", "lea (Né en 2010) [BANNI]", true},
        {R"("birth_year": 2010, "banned_until": "bientôt")", "lea (Né en 2010) [BANNI]", true},
        {R"("birth_year": 2010, "banned_until": "2099")", "lea (Né en 2010) [BANNI]", true},
        {R"("banned_until": null)", "lea (Né en ?) [BANNI]", true},
        {R"("birth_year": 2010, "app_banned": true)", "lea (Né en 2010)", true},
        {R"("birth_year": 2010, "app_banned": 1)", "lea (Né en 2010)", true},
        {R"("birth_year": 2010, "app_banned": false)", "lea (Né en 2010)", false},
        {R"("birth_year": 2010, "app_banned": 0)", "lea (Né en 2010)", false},
        {R"("birth_year": 123456789012345678901234567890)", "lea (Né en 123456789012345678901234567890)",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.members);
        EXPECT_EQ(account_row_text("lea", record(c.members)), c.text);
        EXPECT_EQ(offers_unban(record(c.members)), c.unban);
    }
}

TEST(AccountRow, OnlyNamesThatMakeOneFolderEntryHaveAFolder) {
    EXPECT_TRUE(has_user_folder("lea"));
    EXPECT_TRUE(has_user_folder("Léa Martin"));
    EXPECT_TRUE(has_user_folder(std::string(250, 'a')));
    // The explicit length 3 keeps the zero byte inside the name; without it the string would stop
    // at "a", a valid name. Length 251 is one past the longest accepted above.
    for (const std::string& name : {std::string(), std::string("."), std::string(".."), std::string("a/b"),
                                    std::string("..\\x"), std::string("a\0b", 3), std::string(251, 'a')}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(has_user_folder(name));
    }
}
