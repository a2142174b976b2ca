/*
 * Turns an account's JSON record into the text of its row and decides which actions that row may
 * offer. The ban tag follows read_ban's verdict, while offers_unban looks at the record's own
 * keys.
 */
#include "admin/rules/account_row.h"

#include "signin/rules/ban.h"
#include "store/data_folder.h"
#include "store/paths.h"
#include "store/timestamp.h"

namespace plumora {

std::string ban_tag(const json::Object& record) {
    switch (read_ban(record).kind) {
    case BanReading::Kind::None: return "";
    case BanReading::Kind::ForGood: return " [BANNI DÉFINITIF]";
    case BanReading::Kind::Unreadable:
    case BanReading::Kind::Until: return " [BANNI]";
    }
    return "";
}

std::string account_row_text(std::string_view username, const json::Object& record) {
    const json::Value* year = record.find("birth_year");
    // A year that is missing or not a JSON integer gives "?", so the row is still built.
    const json::Integer* digits = year ? year->as_integer() : nullptr;
    return std::string(username) + " (Né en " + (digits ? digits->text : "?") + ")" + ban_tag(record);
}

bool offers_unban(const json::Object& record) {
    return record.contains("banned_until") || record.flag("app_banned");
}

bool has_user_folder(std::string_view username) {
    return is_path_safe(username) && fits_in_one_entry(std::string(DataFolder::user_folder_prefix) + std::string(username));
}

}  // namespace plumora
