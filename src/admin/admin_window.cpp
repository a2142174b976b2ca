#include "admin/admin_window.h"

#include <QWidget>

#include "app/plumora.h"
#include "ui/platform.h"

QString account_gone_text(const QString& username) {
    return QString("Le compte « %1 » n'existe plus : il a été supprimé entre-temps. "
                   "Rien n'a été enregistré.")
        .arg(username);
}

bool account_still_exists(Plumora& app, const QString& username, QWidget* box_parent) {
    if (!app.files.reload_users(app.users, box_parent)) return false;
    if (app.users.contains(username.toStdString())) return true;
    app.platform().error(box_parent, "Erreur", account_gone_text(username));
    return false;
}
