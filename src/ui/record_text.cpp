/*
 * Turns a record's member into display text, the Value overload delegating to the Object one.
 */
#include "ui/record_text.h"

QString text_member(const plumora::json::Object& record, std::string_view key) {
    const std::string* text = record.find_string(key);
    // Bytes are decoded as UTF-8 into an independent copy.
    return text ? QString::fromStdString(*text) : QString();
}

QString text_member(const plumora::json::Value& record, std::string_view key) {
    const plumora::json::Object* fields = record.as_object();
    return fields ? text_member(*fields, key) : QString();
}
