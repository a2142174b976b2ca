// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/account.h"

#include <initializer_list>

#include "store/record_fields.h"

namespace plumora {

namespace {

// The member's text, or the JSON text of a member of another kind.
std::optional<std::string> text_or_written(const json::Object& stored, std::string_view key) {
    const json::Value* member = stored.find(key);
    if (!member) return std::nullopt;
    const std::string* text = member->as_string();
    // A member holding the number 12 comes back as the text 12, so it still counts as present and
    // is not taken for an absent one.
    return text ? *text : json::write(*member);
}

// Keeps absence apart from an empty text: nothing stays nothing, while "" becomes a JSON text that
// can be written.
std::optional<json::Value> as_value(const std::optional<std::string>& text) {
    return text ? std::optional<json::Value>(*text) : std::nullopt;
}

// Likewise, a flag set to false gives a value, and only an unset one gives nothing.
std::optional<json::Value> as_value(const std::optional<bool>& flag) {
    return flag ? std::optional<json::Value>(*flag) : std::nullopt;
}

std::string member_text(std::string_view key) { return "« " + std::string(key) + " »"; }

}  // namespace

// The whole object is kept beside the three fields, because write() later compares against it and
// starts from it.
AdminMessage AdminMessage::read_from(const json::Object& stored) {
    return {record::text(stored, "message"), record::text(stored, "sent_at"),
            record::optional_flag(stored, "read"), stored};
}

json::Object AdminMessage::write() const {
    // Reading the stored object again gives the fields as they were when loaded, so a member is
    // flagged as changed only when its field now differs.
    const AdminMessage was = read_from(stored);
    record::Writer out(stored);
    out.put("message", message != was.message, message);
    out.put("sent_at", sent_at != was.sent_at, sent_at);
    out.put_optional("read", read != was.read, as_value(read));
    return std::move(out).done();
}

// Goes through write() so that members without a field of their own count too. Account::write
// relies on this to decide whether admin_popup has changed.
bool operator==(const AdminMessage& a, const AdminMessage& b) { return a.write() == b.write(); }

Account Account::read(const json::Object& stored) {
    Account account;
    account.password_hash = text_or_written(stored, "password_hash");
    // A year of another kind leaves the field unset. Since write() reads the stored object the
    // same way, that member is not flagged as changed either.
    if (const json::Value* year = stored.find("birth_year"); year && year->as_integer())
        account.birth_year = *year->as_integer();
    account.tutorial_done = record::optional_flag(stored, "tutorial_done");
    account.password = record::optional_text(stored, "password");
    account.banned_until = text_or_written(stored, "banned_until");
    account.ban_reason = record::optional_text(stored, "ban_reason");
    account.app_banned = record::optional_flag(stored, "app_banned");
    if (const json::Value* popup = stored.find("admin_popup"); popup && popup->as_object())
        account.admin_popup = AdminMessage::read_from(*popup->as_object());
    account.stored = stored;
    return account;
}

json::Object Account::write() const {
    // The comparison is with the fields as read, not with the raw members. A banned_until stored
    // as the number 12 reads as the text 12 both times, so an untouched account does not flag it
    // as changed.
    const Account was = read(stored);
    record::Writer out(stored);
    out.put_optional("password_hash", password_hash != was.password_hash, as_value(password_hash));
    out.put_optional("birth_year", birth_year != was.birth_year,
                     birth_year ? std::optional<json::Value>(*birth_year) : std::nullopt);
    out.put_optional("tutorial_done", tutorial_done != was.tutorial_done, as_value(tutorial_done));
    out.put_optional("password", password != was.password, as_value(password));
    out.put_optional("banned_until", banned_until != was.banned_until, as_value(banned_until));
    out.put_optional("ban_reason", ban_reason != was.ban_reason, as_value(ban_reason));
    out.put_optional("app_banned", app_banned != was.app_banned, as_value(app_banned));
    // The message builds its own object from the one it was read from, so the account handles it
    // as a single value.
    out.put_optional("admin_popup", admin_popup != was.admin_popup,
                     admin_popup ? std::optional<json::Value>(admin_popup->write()) : std::nullopt);
    return std::move(out).done();
}

std::optional<std::string> account_shape_error(const json::Object& record) {
    for (const std::string_view key : {"password_hash", "password", "ban_reason", "banned_until"}) {
        const json::Value* value = record.find(key);
        // Absent members pass. This is stricter than Account::read: a banned_until holding the
        // number 12 is refused here, though read() would take it as text.
        if (value && !value->as_string()) return member_text(key) + " doit être un texte";
    }
    if (const json::Value* year = record.find("birth_year"); year && !year->as_integer())
        return member_text("birth_year") + " doit être un nombre entier";
    if (const json::Value* popup = record.find("admin_popup"); popup && !popup->as_object())
        return member_text("admin_popup") + " doit être un objet";
    return std::nullopt;
}

}  // namespace plumora
