// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/account_change.h"

#include "context/data_files.h"
#include "context/screen_context.h"
#include "store/settings_file.h"

using namespace plumora;

namespace {

QString account_gone_text(const QString& username) {
    return QString(
               "Le compte « %1 » n'existe plus : il a été supprimé entre-temps. "
               "Rien n'a été enregistré.")
        .arg(username);
}

}  // namespace

// Runs `edit` on a copy of the account read inside `change_users`, so the decision rests on the
// record in the file rather than on what a window was showing. The verdict goes back to
// `change_users`, whose result is returned as is.
bool change_account(ScreenContext& context, const QString& username,
                    const std::function<ChangeVerdict(Account& account)>& edit, QWidget* box_parent) {
    const std::string key = username.toStdString();
    // A refusal is shown like any other: the reason is the whole message.
    return context.files().change_users(
        context.users(),
        [&](json::Value& file) {
            std::optional<Account> account = find_account(*file.as_object(), key);
            // Refusing here comes before `edit` is called, so `edit` can count on an existing
            // account.
            if (!account) return ChangeVerdict::refuse(account_gone_text(username).toStdString());
            const ChangeVerdict verdict = edit(*account);
            // With any other verdict, whatever `edit` altered in its copy is dropped.
            if (verdict.kind == ChangeVerdict::Kind::Write) put_account(*file.as_object(), key, *account);
            return verdict;
        },
        box_parent);
}

bool account_still_exists(ScreenContext& context, const QString& username, QWidget* box_parent) {
    return change_account(
        context, username, [](Account&) { return ChangeVerdict::keep(); }, box_parent);
}
