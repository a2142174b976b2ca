// SPDX-License-Identifier: GPL-3.0-or-later
#include "signin/rules/read_only_sign_in.h"

#include "signin/rules/ban.h"
#include "signin/rules/sign_in_texts.h"
#include "store/passwords.h"
#include "store/settings_file.h"

namespace plumora {

// Puts a typed name and password through the sign-in's checks in turn and returns the first
// refusal met, or nothing when none applies.
std::optional<SignInRefusal> read_only_sign_in(const json::Object& users, std::string_view name,
                                               std::string_view password, const DateTime& now) {
    if (users.empty()) return SignInRefusal{"", std::string(no_account_text)};
    const std::optional<Account> account = find_account(users, name);
    // An unknown name goes in as a null account. The steps after the switch dereference the
    // account, so they rely on null never being accepted.
    switch (check_account_password(account ? &*account : nullptr, password)) {
    case PasswordCheck::Damaged: return SignInRefusal{"", std::string(unreadable_password_text)};
    case PasswordCheck::Rejected: return SignInRefusal{"", std::string(wrong_credentials_text)};
    case PasswordCheck::Accepted:
    case PasswordCheck::AcceptedOutdated: break;
    }
    const BanVerdict ban = ban_verdict(*account, now);
    // An ended ban falls through to the lock, which can still refuse the pupil.
    if (ban.state == BanVerdict::State::Running) return SignInRefusal{ban.title, ban.text};
    if (account->app_banned.value_or(false))
        return SignInRefusal{std::string(locked_title), std::string(locked_text)};
    return std::nullopt;
}

}  // namespace plumora
