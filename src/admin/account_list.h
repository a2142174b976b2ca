// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <functional>

#include "store/json.h"

class QWidget;

// What the buttons of a row do, each to the row's account.
struct AccountActions {
    std::function<void(const QString&username)> files, grade, unban, ban, activity, remove;
};

// The panel's list of accounts (object name "admin.list"), a heading then one
// row per account in the order of `users` whose name answers `query`
// (admin/rules/account_search.h); a row keeps the name of its account's place
// in `users` ("admin.row.12"). Only the rows near the view exist as widgets,
// so that scrolling through thousands of accounts, and leaving the panel
// afterwards, costs what a short list costs.
QWidget* make_account_list(QWidget* parent, const plumora::json::Object& users, AccountActions actions,
                           const QString& query);

// The field "Rechercher un élève" (object name "admin.search") over that
// list, which it filters as the administrator types; Escape empties it. The
// panel built again after an action keeps what was typed there.
QWidget* make_account_finder(QWidget* parent, const plumora::json::Object& users, AccountActions actions);
