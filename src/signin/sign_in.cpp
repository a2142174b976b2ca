// SPDX-License-Identifier: GPL-3.0-or-later
#include "signin/sign_in.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTimer>

#include "context/data_files.h"
#include "context/screen_context.h"
#include "signin/rules/ban.h"
#include "signin/rules/sign_in_texts.h"
#include "store/passwords.h"
#include "store/settings_file.h"
#include "ui/clock.h"
#include "ui/look.h"
#include "ui/platform.h"

using namespace plumora;

namespace {

constexpr int red_frame_ms = 2000;

bool admin_password_accepted(const json::Object& settings, const QString& password) {
    const std::string* hash = settings.find_string("admin_password_hash");
    return hash && verify_password_hash(*hash, password.toStdString());
}

}  // namespace

void SignIn::check_auth() {
    const QString name = u_entry->text().trimmed();
    const QString password = p_entry->text();
    const std::string key = name.toStdString();

    // Accounts and the administrator's credential as the files hold them now:
    // another running copy may have created, banned or removed an account.
    DataFiles& files = context_.files();
    json::Object& settings = context_.settings();
    json::Object& users = context_.users();
    if (!files.reload_settings(settings) || !files.reload_users(users)) return;

    if (name == "Admin" && admin_password_accepted(settings, password)) {
        context_.go(Destination::Admin);
        return;
    }
    if (users.empty()) {
        context_.platform().information(&context_.window(), "Info", QString::fromUtf8(no_account_text));
        return;
    }

    const std::optional<Account> record = find_account(users, key);
    const PasswordCheck check = check_account_password(record ? &*record : nullptr, password.toStdString());
    if (check == PasswordCheck::Damaged) {
        context_.platform().error(&context_.window(), "Erreur", QString::fromUtf8(unreadable_password_text));
        return;
    }
    if (check == PasswordCheck::Rejected) {
        context_.platform().error(&context_.window(), "Erreur", QString::fromUtf8(wrong_credentials_text));
        for (QLineEdit* field : {u_entry.data(), p_entry.data()}) {
            look::set_entry_border(field, "#ff0000", 2);
        }
        // Each failure arms its own timers; whichever screen is on show then is the one reset.
        QTimer::singleShot(red_frame_ms, this, [this] {
            if (u_entry) look::set_entry_border(u_entry, "gray", 0);
        });
        QTimer::singleShot(red_frame_ms, this, [this] {
            if (p_entry) look::set_entry_border(p_entry, "gray", 0);
        });
        return;
    }

    if (check == PasswordCheck::AcceptedOutdated) {
        // Hashed before the lock is taken: the slow part never holds up another copy.
        const std::optional<std::string> hash = hash_password(password.toStdString());
        const Account checked = *record;  // `users` is replaced by the change below
        if (hash && !files.change_users(users, [&](json::Value& file) {
                std::optional<Account> account = find_account(*file.as_object(), key);
                // Only the credential that was accepted is replaced, and only once.
                if (!account || !replace_checked_credential(*account, checked, *hash))
                    return ChangeVerdict::keep();
                put_account(*file.as_object(), key, *account);
                return ChangeVerdict::write();
            }))
            return;
    }
    if (is_banned(name)) return;
    const std::optional<Account> now_account = find_account(users, key);
    if (!now_account) {  // removed by another copy while the password was checked
        context_.platform().error(&context_.window(), "Erreur", QString::fromUtf8(wrong_credentials_text));
        return;
    }
    if (now_account->app_banned.value_or(false)) {
        context_.go(Destination::Locked, name);
        return;
    }

    const bool remember = remember_check->isChecked();
    const bool opened = context_.open_workspace(name, [&] {
        return files.change_settings(settings, [&](json::Value& file) {
            json::Object& values = *file.as_object();
            values.set("remember_me", remember);
            values.set("saved_user", remember ? json::Value(key) : json::Value());
            return ChangeVerdict::write();
        });
    });
    if (!opened) return;
    const std::optional<Account> account = find_account(users, key);
    context_.go(account && account->tutorial_done.value_or(false) ? Destination::Dashboard
                                                                  : Destination::Tutorial);
}

bool SignIn::is_banned(const QString& username) {
    const std::string key = username.toStdString();
    json::Object& users = context_.users();
    const std::optional<Account> record = find_account(users, key);
    if (!record) return false;
    const DateTime now = to_datetime(context_.platform().now());
    const BanVerdict verdict = ban_verdict(*record, now);
    switch (verdict.state) {
    case BanVerdict::State::None: return false;
    case BanVerdict::State::Running:
        context_.platform().error(&context_.window(), QString::fromStdString(verdict.title),
                                  QString::fromStdString(verdict.text));
        return true;
    case BanVerdict::State::Ended: {
        // The ban is lifted in the file only if the file still holds an ended one.
        const bool lifted = context_.files().change_users(users, [&](json::Value& file) {
            std::optional<Account> account = find_account(*file.as_object(), key);
            if (!account || ban_verdict(*account, now).state != BanVerdict::State::Ended)
                return ChangeVerdict::keep();
            account->banned_until.reset();
            account->ban_reason.reset();
            put_account(*file.as_object(), key, *account);
            return ChangeVerdict::write();
        });
        // Not lifted on disk: the box has said why, and the pupil is kept out
        // rather than let in on a ban the file still records.
        if (!lifted) return true;
        return is_banned(username);
    }
    }
    return false;
}
