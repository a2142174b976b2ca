// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>

#include "context/screen_traits.h"

class ScreenContext;

// The main window's fields that the sign-in screen fills and reads, reached
// under their own names.
struct SignInFields {
    QString& current_lang;
    bool& show_pass;
    QPointer<QComboBox>& lang_menu;
    QPointer<QLineEdit>& u_entry;
    QPointer<QLineEdit>& p_entry;
    QPointer<QCheckBox>& remember_check;
};

// The sign-in screen: the language menu, the credentials with the remember-me
// box, and the checks of the administrator's and the pupils' passwords, bans
// and locks.
class SignIn : public QObject, private SignInFields {
public:
    static const ScreenTraits traits;
    static const TextRows texts;

    SignIn(ScreenContext& context, SignInFields fields) : SignInFields(fields), context_(context) {}

    void show_login();
    void change_lang(const QString& language);
    void toggle_pass();
    void check_auth();
    // True when the account has a ban still running: its box has been shown.
    // An ended ban is lifted in users.json first.
    bool is_banned(const QString& username);

private:
    ScreenContext& context_;
};
