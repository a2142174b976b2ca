// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/activity_log.h"

#include "store/data_folder.h"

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

bool record_activities(const std::filesystem::path& user_folder, const std::vector<ActivityVisit>& visits,
                       std::string* error) {
    if (visits.empty()) return true;
    // Every window of a pupil signed in twice records into the one file.
    const SharedFile log = DataFolder::activity(user_folder);
    const DateTime cutoff = minus_days(visits.back().time, activity_retention_days);
    const ChangeResult result = change_shared_file(log, [&](json::Value& content) {
        json::Array& entries = *content.as_array();
        for (const ActivityVisit& visit : visits) {
            json::Object entry;
            entry.set("section", visit.section);
            entry.set("timestamp", timestamp_text(visit.time));
            entries.push_back(std::move(entry));
        }
        json::Array kept;
        kept.reserve(entries.size());
        for (json::Value& old : entries)
            if (is_recent(old, cutoff)) kept.push_back(std::move(old));
        entries = std::move(kept);
        return ChangeVerdict::write();
    });
    if (result.ok()) return true;
    if (error) *error = result.error;
    return false;
}

}  // namespace plumora
