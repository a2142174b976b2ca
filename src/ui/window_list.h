// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QPointer>
#include <QWidget>

namespace look {

// Lists `window` among `owners`, the windows closed since dropped, so that
// whoever closes the owner's windows (a sign-out) closes it too.
inline void keep_with(QList<QPointer<QWidget>>& owners, QWidget* window) {
    owners.removeAll(nullptr);
    owners.append(window);
}

}  // namespace look
