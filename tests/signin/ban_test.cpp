// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "signin/rules/ban.h"

using namespace plumora;
using State = BanVerdict::State;

namespace {

// Runs ban_verdict at one fixed moment over account records that differ in their ban end and
// reason. The table places the end just before, at and just after that moment, then around the
// limits of the year 2099, and finally gives values that cannot be read as a date. Each row checks
// the state together with the exact title and text shown to the pupil.
const DateTime now{2025, 3, 5, 14, 30, 0, 0};

// A missing argument leaves the member out of the record altogether, which is not the same as
// storing an empty value.
Account record_with(std::optional<json::Value> until, std::optional<std::string> reason) {
    json::Object record;
    record.set("password_hash", "x");
    if (until) record.set("banned_until", *until);
    if (reason) record.set("ban_reason", *reason);
    return Account::read(record);
}

struct Case {
    const char* name;
    std::optional<json::Value> until;
    State state;
    const char* title;
    const char* text;
};

}  // namespace

TEST(BanVerdict, EdgesOfTheEndAndItsYear) {
    // A ban is over at the very instant of its end. Any end within 2099 that is still to come
    // reads as permanent, while 2098 and 2100 give an ordinary date. An end that cannot be read
    // keeps the ban running and is shown as it was stored.
    const Case cases[] = {
        {"no ban", std::nullopt, State::None, "", ""},
        {"ends exactly now", json::Value("2025-03-05T14:30:00"), State::Ended, "", ""},
        {"ended a microsecond ago", json::Value("2025-03-05T14:29:59.999999"), State::Ended, "", ""},
        {"ends a microsecond from now", json::Value("2025-03-05T14:30:00.000001"), State::Running,
         "Compte suspendu", "Ce compte est banni jusqu'au :\n05/03/2025 à 14:30\n\nRaison: r"},
        {"first moment of 2099", json::Value("2099-01-01T00:00:00"), State::Running,
         "Compte banni définitivement", "Ce compte est BANNI DÉFINITIVEMENT.\n\nRaison: r"},
        {"last moment of 2099", json::Value("2099-12-31T23:59:59.999999"), State::Running,
         "Compte banni définitivement", "Ce compte est BANNI DÉFINITIVEMENT.\n\nRaison: r"},
        {"2098", json::Value("2098-12-31T23:59:00"), State::Running, "Compte suspendu",
         "Ce compte est banni jusqu'au :\n31/12/2098 à 23:59\n\nRaison: r"},
        {"2100", json::Value("2100-07-04T08:01:00"), State::Running, "Compte suspendu",
         "Ce compte est banni jusqu'au :\n04/07/2100 à 08:01\n\nRaison: r"},
        {"a 2099 ban that has ended cannot be", json::Value("2024-01-01T00:00:00"), State::Ended, "", ""},
        {"zone offset fails closed", json::Value("2020-01-01T00:00:00Z"), State::Running, "Compte suspendu",
         "Ce compte est banni jusqu'au :\n2020-01-01T00:00:00Z\n\nRaison: r"},
        {"not a date fails closed", json::Value("bientôt"), State::Running, "Compte suspendu",
         "Ce compte est banni jusqu'au :\nbientôt\n\nRaison: r"},
        {"not a text fails closed", json::Value(20250306), State::Running, "Compte suspendu",
         "Ce compte est banni jusqu'au :\n20250306\n\nRaison: r"},
    };
    for (const Case& c : cases) {
        // Adds the row's name to a failure, since the checks below share the same lines for every
        // row.
        SCOPED_TRACE(c.name);
        const BanVerdict verdict = ban_verdict(record_with(c.until, "r"), now);
        EXPECT_EQ(verdict.state, c.state);
        EXPECT_EQ(verdict.title, c.title);
        EXPECT_EQ(verdict.text, c.text);
    }
}

TEST(BanVerdict, MissingReasonIsUnknown) {
    const BanVerdict verdict =
        ban_verdict(record_with(json::Value("2099-06-01T12:00:00"), std::nullopt), now);
    // The fallback reason follows the usual "Raison: " label, hence the repeated word.
    EXPECT_EQ(verdict.text, "Ce compte est BANNI DÉFINITIVEMENT.\n\nRaison: Raison inconnue");
}
