#pragma once
#include <QPointer>
#include <QShortcut>
#include <QString>
#include <QTimer>

#include "chat/rules/message_file_watch.h"

// What the chat keeps between two ticks of its poll, owned by the main window.
struct ChatPoll {
    plumora::chat::MessageFileWatch watch;
    QPointer<QTimer> timer;
    QPointer<QShortcut> escape;
    QString notice;  // a line above the messages, e.g. about a damaged file
};
