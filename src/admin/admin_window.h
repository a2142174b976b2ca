#pragma once
#include <QSize>
#include <QString>

class Plumora;
class QWidget;

// Whether users.json holds the account now. When it does not (deleted from
// another window meanwhile) or cannot be read, a box over `box_parent` says so.
bool account_still_exists(Plumora& app, const QString& username, QWidget* box_parent);

// The French reason given when an action meets an account deleted meanwhile.
QString account_gone_text(const QString& username);
