// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>

#include "context/screen_traits.h"

class ScreenContext;

// The screen of a pupil whose access the administration has locked.
class LockedScreen : public QObject {
public:
    static const ScreenTraits traits;

    explicit LockedScreen(ScreenContext& context) : context_(context) {}

    void show_app_locked_screen(const QString& username);

private:
    ScreenContext& context_;
};
