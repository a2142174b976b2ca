// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <functional>

#include "store/account.h"
#include "store/shared_file.h"

class QWidget;
class ScreenContext;

// Applies `edit` to the account of `username` as users.json holds it now, the
// window's copy refreshed from it; the account is written back when `edit`
// says so. When the account is gone (deleted from another window meanwhile)
// nothing is written and a box over `box_parent` says so, as one does when
// the file cannot be used. True when done.
bool change_account(ScreenContext& context, const QString& username,
                    const std::function<plumora::ChangeVerdict(plumora::Account& account)>& edit,
                    QWidget* box_parent = nullptr);

// Whether users.json holds the account now, with the same box when it does not.
bool account_still_exists(ScreenContext& context, const QString& username, QWidget* box_parent);
