#pragma once
#include <QString>

#include "store/json.h"

class DataFiles;
class QWidget;

// Whether users.json holds the account now (`users` refreshed). When it does
// not (deleted from another window meanwhile) or cannot be read, a box over
// `box_parent` says so.
bool account_still_exists(DataFiles& files, plumora::json::Object& users, const QString& username,
                          QWidget* box_parent);

// The French reason given when an action meets an account deleted meanwhile.
QString account_gone_text(const QString& username);
