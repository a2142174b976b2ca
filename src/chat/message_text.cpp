#include "chat/message_text.h"

#include "store/timestamp.h"

namespace plumora::chat {

namespace {

// A row of this many characters already fills a screen or two.
constexpr qsizetype shown_characters = 2000;
// Longer than any word, short enough to break within the 600 pixels of a row.
constexpr qsizetype longest_unbroken_run = 40;
const QChar break_opportunity(0x200B);  // zero width space

QString member_text(const json::Value& message, std::string_view key) {
    const json::Object* fields = message.as_object();
    const std::string* text = fields ? fields->find_string(key) : nullptr;
    return text ? QString::fromStdString(*text) : QString();
}

QString clock_text(const json::Value& message) {
    const json::Object* fields = message.as_object();
    const std::string* stamp = fields ? fields->find_string("timestamp") : nullptr;
    const auto sent = stamp ? parse_timestamp(*stamp) : std::nullopt;
    if (!sent) return "--:--";
    return QString("%1:%2").arg(sent->hour, 2, 10, QChar('0')).arg(sent->minute, 2, 10, QChar('0'));
}

QString cut(const QString& text) {
    if (text.size() <= shown_characters) return text;
    qsizetype end = shown_characters;
    if (text[end - 1].isHighSurrogate()) --end;  // never half a character
    return text.left(end) + " … [message coupé à l'affichage]";
}

QString breakable(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / longest_unbroken_run);
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        run = ch.isSpace() ? 0 : run + 1;
        if (run > longest_unbroken_run && !ch.isLowSurrogate()) {
            out += break_opportunity;
            run = 1;
        }
        out += ch;
    }
    return out;
}

}  // namespace

QString message_line(const json::Value& message) {
    return breakable(QString("[%1] %2: %3")
                         .arg(clock_text(message), member_text(message, "user"),
                              cut(member_text(message, "text"))));
}

}  // namespace plumora::chat
