#include <QCheckBox>
#include <QLineEdit>
#include <QTimer>

#include "app/plumora.h"
#include "signin/ban.h"
#include "store/passwords.h"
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

void Plumora::check_auth() {
    const QString name = u_entry->text().trimmed();
    const QString password = p_entry->text();
    const std::string key = name.toStdString();

    if (name == "Admin" && admin_password_accepted(settings, password)) {
        show_admin_panel();
        return;
    }
    if (users.empty()) {
        platform_.information(this, "Info",
                              "Aucun compte existant. Veuillez créer un compte d'abord.");
        return;
    }

    json::Value* record_value = users.find(key);
    json::Object* record = record_value ? record_value->as_object() : nullptr;
    const PasswordCheck check =
        record ? check_account_password(*record, password.toStdString()) : PasswordCheck::Rejected;
    if (check == PasswordCheck::Rejected) {
        platform_.error(this, "Erreur", "Nom d'utilisateur ou mot de passe incorrect!");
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

    if (check == PasswordCheck::AcceptedLegacy && upgrade_legacy_password(*record, password.toStdString()))
        save_users();
    if (is_banned(name)) return;
    if (users.find(key)->as_object()->flag("app_banned")) {
        show_app_locked_screen(name);
        return;
    }

    const bool remember = remember_check->isChecked();
    const bool opened = open_workspace(name, [&] {
        settings.set("remember_me", remember);
        settings.set("saved_user", remember ? json::Value(key) : json::Value());
        save_settings();
    });
    if (!opened) return;
    if (users.find(key)->as_object()->flag("tutorial_done")) show_dashboard();
    else show_tutorial();
}

bool Plumora::is_banned(const QString& username) {
    json::Value* value = users.find(username.toStdString());
    json::Object* record = value ? value->as_object() : nullptr;
    if (!record) return false;
    const BanVerdict verdict = ban_verdict(*record, to_datetime(platform_.now()));
    switch (verdict.state) {
    case BanVerdict::State::None: return false;
    case BanVerdict::State::Running:
        platform_.error(this, QString::fromStdString(verdict.title),
                        QString::fromStdString(verdict.text));
        return true;
    case BanVerdict::State::Ended:
        record->erase("banned_until");
        record->erase("ban_reason");
        save_users();
        return false;
    }
    return false;
}

void Plumora::logout() {
    for (const QPointer<QWidget>& window : pupil_windows)
        if (window) window->close();
    pupil_windows.clear();
    current_user.reset();
    settings.set("remember_me", false);
    settings.set("saved_user", json::Value());
    save_settings();
    show_login();
}
