#pragma once
#include <string>

#include "store/json.h"
#include "store/timestamp.h"

namespace plumora {

struct BanVerdict {
    enum class State { None, Ended, Running };
    State state = State::None;
    std::string title;   // the error box, when Running
    std::string text;
};

// The verdict on an account's `banned_until` at `now`. An end that does not
// read as a zone-free timestamp keeps the account out: better a pupil asking
// the administrator than a ban lifted by a typo.
BanVerdict ban_verdict(const json::Object& record, const DateTime& now);

}  // namespace plumora
