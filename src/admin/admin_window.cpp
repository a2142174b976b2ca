#include "admin/admin_window.h"

#include <QWidget>

#include "app/plumora.h"
#include "ui/platform.h"

QWidget* open_admin_window(Plumora& app, const QString& object_name, QSize size,
                           const QString& title) {
    auto* window = new QWidget(&app, Qt::Window | Qt::WindowStaysOnTopHint);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(object_name);
    window->setAccessibleName(title);
    window->setWindowTitle(title);
    window->resize(size);
    app.admin_windows.removeAll(nullptr);  // those closed since
    app.admin_windows.append(window);
    return window;
}

QString account_gone_text(const QString& username) {
    return QString("Le compte « %1 » n'existe plus : il a été supprimé entre-temps. "
                   "Rien n'a été enregistré.")
        .arg(username);
}

bool account_still_exists(Plumora& app, const QString& username, QWidget* box_parent) {
    if (!app.reload_users(box_parent)) return false;
    if (app.users.contains(username.toStdString())) return true;
    app.platform().error(box_parent, "Erreur", account_gone_text(username));
    return false;
}
