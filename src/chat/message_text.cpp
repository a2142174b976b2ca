// SPDX-License-Identifier: GPL-3.0-or-later
#include "chat/message_text.h"

#include "store/timestamp.h"

namespace plumora::chat {

namespace {

// A row of this many characters already fills a screen or two.
constexpr qsizetype shown_characters = 2000;

QString clock_text(const Message& message) {
    const auto sent = sent_at(message);
    if (!sent) return "--:--";
    return QString("%1:%2").arg(sent->hour, 2, 10, QChar('0')).arg(sent->minute, 2, 10, QChar('0'));
}

QString cut(const QString& text) {
    if (text.size() <= shown_characters) return text;
    qsizetype end = shown_characters;
    // With a high surrogate at index 1999, 1999 characters are kept.
    if (text[end - 1].isHighSurrogate()) --end;  // never half a character
    return text.left(end) + " … [message coupé à l'affichage]";
}

}  // namespace

QString message_line(const Message& message) {
    return QString("[%1] %2: %3")
        .arg(clock_text(message), QString::fromStdString(message.user),
             cut(QString::fromStdString(message.text)));
}

}  // namespace plumora::chat
