#include "admin/account_change.h"

#include "context/data_files.h"
#include "context/screen_context.h"
#include "store/settings_file.h"

using namespace plumora;

namespace {

QString account_gone_text(const QString& username) {
    return QString("Le compte « %1 » n'existe plus : il a été supprimé entre-temps. "
                   "Rien n'a été enregistré.")
        .arg(username);
}

}  // namespace

bool change_account(ScreenContext& context, const QString& username,
                    const std::function<ChangeVerdict(json::Object& account)>& edit, QWidget* box_parent) {
    // A refusal is shown like any other: the reason is the whole message.
    return context.files().change_users(context.users(), [&](json::Value& file) {
        json::Object* account = account_record(file, username.toStdString());
        return account ? edit(*account) : ChangeVerdict::refuse(account_gone_text(username).toStdString());
    }, box_parent);
}

bool account_still_exists(ScreenContext& context, const QString& username, QWidget* box_parent) {
    return change_account(context, username, [](json::Object&) { return ChangeVerdict::keep(); }, box_parent);
}
