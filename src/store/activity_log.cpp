#include "store/activity_log.h"

#include "store/json_file.h"

namespace plumora {

namespace {

// Only an entry whose time reads as timestamp text can be said to be old.
bool is_recent(const json::Value& entry, const DateTime& cutoff) {
    const json::Object* fields = entry.as_object();
    const std::string* text = fields ? fields->find_string("timestamp") : nullptr;
    const auto time = text ? parse_timestamp(*text) : std::nullopt;
    return !time || *time > cutoff;
}

}  // namespace

bool record_activity(const std::filesystem::path& user_folder, std::string_view section,
                     const DateTime& now, std::string* error) {
    const auto file = user_folder / "activity.json";
    LoadedJson loaded = load_json_file(file);
    json::Array entries;
    if (loaded.status == LoadedJson::Status::Ok && loaded.value.as_array()) {
        entries = std::move(*loaded.value.as_array());
    } else if (loaded.status != LoadedJson::Status::Missing && !move_aside(file)) {
        // Never write over what could not be read.
        if (error) *error = "le journal d'activité illisible n'a pas pu être mis de côté";
        return false;
    }

    json::Object entry;
    entry.set("section", std::string(section));
    entry.set("timestamp", timestamp_text(now));
    entries.push_back(std::move(entry));

    const DateTime cutoff = minus_days(now, activity_retention_days);
    json::Array kept;
    for (json::Value& old : entries)
        if (is_recent(old, cutoff)) kept.push_back(std::move(old));
    return save_json_file(file, std::move(kept), error);
}

}  // namespace plumora
