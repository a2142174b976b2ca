// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QTextEdit>

#include "context/screen_traits.h"

class ScreenContext;

// The main window's fields that the bot screen fills and reads, reached under their own names.
struct BotFields {
    QPointer<QTextEdit>& chat;  // the conversation
    QPointer<QLineEdit>& entry_bot;
};

// Plumie: questions typed, answered at once by the bot's cascade.
class BotScreen : public QObject, private BotFields {
public:
    static const ScreenTraits traits;

    BotScreen(ScreenContext& context, BotFields fields) : BotFields(fields), context_(context) {}

    void open_bot();
    void bot_engine();
    void clear_chat();

private:
    ScreenContext& context_;
};
