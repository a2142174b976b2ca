#include "admin/rules/account_row.h"

#include "store/data_folder.h"
#include "store/paths.h"
#include "store/timestamp.h"

namespace plumora {

namespace {
constexpr int permanent_ban_year = 2099;
}

std::string ban_tag(const json::Object& record) {
    const json::Value* until = record.find("banned_until");
    if (!until) return "";
    const std::string* text = until->as_string();
    const std::optional<DateTime> end = text ? parse_timestamp(*text) : std::nullopt;
    return end && end->year == permanent_ban_year ? " [BANNI DÉFINITIF]" : " [BANNI]";
}

std::string account_row_text(std::string_view username, const json::Object& record) {
    const json::Value* year = record.find("birth_year");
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
