/*
 * Turns an account record and a given moment into a ban verdict, with the French title and text to
 * show. The cases are tried in order: no `banned_until`, an end that does not parse, an end
 * already reached, the year 2099, then an ordinary dated ban.
 */
#include "signin/ban.h"

#include <cstdio>

namespace plumora {

namespace {

std::string two_digits(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

std::string suspended_text(const std::string& until, const std::string& reason) {
    return "Ce compte est banni jusqu'au :\n" + until + "\n\nRaison: " + reason;
}

}  // namespace

BanVerdict ban_verdict(const json::Object& record, const DateTime& now) {
    const json::Value* until = record.find("banned_until");
    if (!until) return {};

    const std::string* reason_text = record.find_string("ban_reason");
    const std::string reason = reason_text ? *reason_text : "Raison inconnue";

    const std::string* until_text = until->as_string();
    const auto end = until_text ? parse_timestamp(*until_text) : std::nullopt;
    if (!end) {
        // A value that is not a string is shown as its JSON text, so the message still has
        // something to print.
        const std::string shown = until_text ? *until_text : json::write(*until);
        return {BanVerdict::State::Running, "Compte suspendu", suspended_text(shown, reason)};
    }
    // The ban is over at its very end: with `now` equal to `end` the comparison is false. This
    // comes before the year test, so a 2099 ban can end too.
    if (!(now < *end)) return {BanVerdict::State::Ended, {}, {}};
    if (end->year == 2099)
        return {BanVerdict::State::Running, "Compte banni définitivement",
                "Ce compte est BANNI DÉFINITIVEMENT.\n\nRaison: " + reason};
    const std::string when = day_text(*end) + " à " + two_digits(end->hour) + ":" +
                             two_digits(end->minute);
    return {BanVerdict::State::Running, "Compte suspendu", suspended_text(when, reason)};
}

}  // namespace plumora
