/*
 * Judges a ban in two steps: read_ban classifies the stored value without a clock, then
 * ban_verdict compares its end with `now` and words the result. A value that cannot be read counts
 * as a running ban, while an absent one gives the default verdict, None.
 */
#include "signin/rules/ban.h"

#include <cstdio>

namespace plumora {

namespace {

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

BanReading read_ban(const json::Object& record) {
    const json::Value* until = record.find("banned_until");
    if (!until) return {};
    const std::string* text = until->as_string();
    const std::optional<DateTime> end = text ? parse_timestamp(*text) : std::nullopt;
    // `written` keeps the original string, or the JSON text of a value of another type, so that
    // the message can show what is stored.
    if (!end) return {BanReading::Kind::Unreadable, std::nullopt, text ? *text : json::write(*until)};
    // Only the year decides the kind: any date in 2099 is ForGood, and its full end is still kept
    // for the comparison with `now`.
    return {end->year == permanent_ban_year ? BanReading::Kind::ForGood : BanReading::Kind::Until, end, {}};
}

BanVerdict ban_verdict(const json::Object& record, const DateTime& now) {
    const BanReading ban = read_ban(record);
    if (ban.kind == BanReading::Kind::None) return {};

    const std::string* reason_text = record.find_string("ban_reason");
    const std::string reason = reason_text ? *reason_text : "Raison inconnue";

    if (ban.kind == BanReading::Kind::Unreadable)
        return {BanVerdict::State::Running, "Compte suspendu", suspended_text(ban.written, reason)};
    // None and Unreadable have returned by now, and read_ban fills `end` for the two kinds left,
    // so the dereference holds a value.
    const DateTime& end = *ban.end;
    // Tested before ForGood, so even that kind gives Ended once its date is reached; a `now` equal
    // to `end` already counts as ended.
    if (!(now < end)) return {BanVerdict::State::Ended, {}, {}};
    if (ban.kind == BanReading::Kind::ForGood)
        return {BanVerdict::State::Running, "Compte banni définitivement",
                "Ce compte est BANNI DÉFINITIVEMENT.\n\nRaison: " + reason};
    const std::string when = day_text(end) + " à " + two_digits(end.hour) + ":" +
                             two_digits(end.minute);
    return {BanVerdict::State::Running, "Compte suspendu", suspended_text(when, reason)};
}

}  // namespace plumora
