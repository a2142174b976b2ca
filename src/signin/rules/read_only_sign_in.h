// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "store/json.h"
#include "store/timestamp.h"

namespace plumora {

// Why a pupil is kept out, in the sign-in's own words.
struct SignInRefusal {
    // The title of what the window shows where it says something itself (a
    // ban's box, the locked screen); empty for its plain "Erreur" and "Info" boxes.
    std::string title;
    std::string text;
};

// The sign-in's checks of a pupil, in its order, for a program that only
// reads the data folder: accounts at all, the password, a running ban, the
// lock. What the window writes on the way is left unwritten: a password
// accepted through its legacy form is not hashed anew, and an ended ban is
// not removed from the account (it simply no longer keeps the pupil out).
// Nothing when the pupil may come in. `name` as typed, trimmed.
std::optional<SignInRefusal> read_only_sign_in(const json::Object& users, std::string_view name,
                                               std::string_view password, const DateTime& now);

}  // namespace plumora
