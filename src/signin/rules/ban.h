// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>

#include "store/account.h"
#include "store/timestamp.h"

namespace plumora {

// What an account's `banned_until` says, before any clock is looked at.
struct BanReading {
    enum class Kind {
        None,        // no ban
        Unreadable,  // not a zone-free timestamp: the account stays out
        Until,       // a ban that ends at `end`
        ForGood,     // the administrator's ban for good, dated in the year 2099
    };
    Kind kind = Kind::None;
    std::optional<DateTime> end;  // Until and ForGood
    std::string written;          // the value as stored, for Unreadable
};

BanReading read_ban(const Account& account);

struct BanVerdict {
    enum class State { None, Ended, Running };
    State state = State::None;
    std::string title;  // the error box, when Running
    std::string text;
};

// The verdict on an account's `banned_until` at `now`. An end that does not
// read as a zone-free timestamp keeps the account out: better a pupil asking
// the administrator than a ban lifted by a typo.
BanVerdict ban_verdict(const Account& account, const DateTime& now);

}  // namespace plumora
