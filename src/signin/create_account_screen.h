// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

#include "context/screen_traits.h"

class ScreenContext;

// Account creation: a name, a password and a birth year make a new pupil,
// whose workspace then opens on the tutorial.
class CreateAccount : public QObject {
public:
    static const ScreenTraits traits;
    static const TextRows texts;

    explicit CreateAccount(ScreenContext& context) : context_(context) {}

    void show_create_account();

private:
    ScreenContext& context_;
};
