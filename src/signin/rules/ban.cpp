// SPDX-License-Identifier: GPL-3.0-or-later
#include "signin/rules/ban.h"

#include <cstdio>

namespace plumora {

namespace {

// Turns an account's stored ban end into a reading that needs no clock, then sets that reading
// against a given moment and words the French box. ban_verdict starts from read_ban, so both agree
// on what the stored value means. Neither changes the account: removing an ended ban is left to
// the caller.
constexpr int permanent_ban_year = 2099;

std::string two_digits(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

std::string suspended_text(const std::string& until, const std::string& reason) {
    return "Ce compte est banni jusqu'au :\n" + until + "\n\nRaison: " + reason;
}

}  // namespace

BanReading read_ban(const Account& account) {
    if (!account.banned_until) return {};
    const std::optional<DateTime> end = parse_timestamp(*account.banned_until);
    if (!end) return {BanReading::Kind::Unreadable, std::nullopt, *account.banned_until};
    // The year alone decides: 3 May 2099 is a ban for good, 3 May 2098 an ordinary end.
    return {end->year == permanent_ban_year ? BanReading::Kind::ForGood : BanReading::Kind::Until, end, {}};
}

BanVerdict ban_verdict(const Account& account, const DateTime& now) {
    const BanReading ban = read_ban(account);
    if (ban.kind == BanReading::Kind::None) return {};

    const std::string reason = account.ban_reason.value_or("Raison inconnue");

    if (ban.kind == BanReading::Kind::Unreadable)
        return {BanVerdict::State::Running, "Compte suspendu", suspended_text(ban.written, reason)};
    const DateTime& end = *ban.end;
    // The end itself is outside the ban: with an end at 14:30, a sign-in at exactly 14:30 finds it
    // ended. This comes before the ForGood case, so that kind ends too once its date has passed.
    if (!(now < end)) return {BanVerdict::State::Ended, {}, {}};
    if (ban.kind == BanReading::Kind::ForGood)
        return {BanVerdict::State::Running, "Compte banni définitivement",
                "Ce compte est BANNI DÉFINITIVEMENT.\n\nRaison: " + reason};
    const std::string when = day_text(end) + " à " + two_digits(end.hour) + ":" + two_digits(end.minute);
    return {BanVerdict::State::Running, "Compte suspendu", suspended_text(when, reason)};
}

}  // namespace plumora
