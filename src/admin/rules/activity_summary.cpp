// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/rules/activity_summary.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <unordered_map>

#include "store/data_folder.h"
#include "store/json_file.h"
#include "store/timestamp.h"

namespace plumora {

namespace {

// A missing or unreadable timestamp gives "?", so the visit still appears in the list.
std::string visit_time(const json::Object& entry) {
    const std::string* text = entry.find_string("timestamp");
    const std::optional<DateTime> time = text ? parse_timestamp(*text) : std::nullopt;
    if (!time) return "?";
    // Five characters for "09:05" plus the closing zero.
    char clock[6];
    std::snprintf(clock, sizeof clock, "%02d:%02d", time->hour, time->minute);
    return day_text(*time) + " " + clock;
}

}  // namespace

// One pass counts the visits of each section and gathers them in log order; the sections are then
// sorted and the latest visits taken from the end.
ActivitySummary summarize_activity(const json::Value& log) {
    ActivitySummary summary;
    const json::Array* entries = log.as_array();
    if (!entries) return summary;

    std::vector<const json::Object*> visits;
    visits.reserve(entries->size());
    // The keys are views of the strings inside `log`, which stays unchanged here. Views of the
    // strings in `sections` could dangle when that vector grows.
    std::unordered_map<std::string_view, std::size_t> place;  // section -> index in `sections`
    for (const json::Value& value : *entries) {
        const json::Object* entry = value.as_object();
        const std::string* section = entry ? entry->find_string("section") : nullptr;
        if (!section) continue;
        visits.push_back(entry);
        // The index offered is the one a new section would get. For A, B, A, the first two get 0
        // and 1, and the third finds 0 again, giving counts of 2 and 1.
        const auto [found, added] = place.try_emplace(*section, summary.sections.size());
        if (added) summary.sections.push_back({*section, 0});
        ++summary.sections[found->second].count;
    }
    summary.total = visits.size();
    // The list is in order of first visit, so a stable sort keeps that order among ties.
    std::stable_sort(summary.sections.begin(), summary.sections.end(),
                     [](const SectionCount& a, const SectionCount& b) { return a.count > b.count; });

    const std::size_t shown = std::min(visits.size(), recent_activity_shown);
    for (std::size_t i = 0; i < shown; ++i) {
        // Walks back from the end: with 25 visits, 20 are shown, from index 24 down to 5.
        const json::Object& entry = *visits[visits.size() - 1 - i];
        summary.recent.push_back({visit_time(entry), *entry.find_string("section")});
    }
    return summary;
}

ActivitySummary read_activity_summary(const std::filesystem::path& user_folder) {
    const LoadedJson loaded = load_json_file(user_folder / DataFolder::activity_name);
    if (loaded.status != LoadedJson::Status::Ok) return {};
    return summarize_activity(loaded.value);
}

}  // namespace plumora
