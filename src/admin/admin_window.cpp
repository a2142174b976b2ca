/*
 * Checks that an account is still in users.json before an action on it goes on. The lookup runs as
 * a change that writes nothing: it keeps the file when the account is found and otherwise refuses
 * with account_gone_text.
 */
#include "admin/admin_window.h"

#include "app/data_files.h"
#include "store/settings_file.h"

using namespace plumora;

QString account_gone_text(const QString& username) {
    return QString("Le compte « %1 » n'existe plus : il a été supprimé entre-temps. "
                   "Rien n'a été enregistré.")
        .arg(username);
}

bool account_still_exists(DataFiles& files, json::Object& users, const QString& username,
                          QWidget* box_parent) {
    // A refusal is shown like any other: the reason is the whole message.
    return files.change_users(users, [&](json::Value& file) {
        return find_account(*file.as_object(), username.toStdString())
                   ? ChangeVerdict::keep()
                   : ChangeVerdict::refuse(account_gone_text(username).toStdString());
    }, box_parent);
}
