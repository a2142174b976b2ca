// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "../store/temp_folder.h"
#include "admin/rules/activity_summary.h"
#include "store/json.h"

using namespace plumora;

namespace {

// Checks the summary made from a log of section visits: the total, the counts by section and the
// list of recent visits. Most tests build the log in memory or parse it from text and hand it
// straight to summarize_activity; the last one goes through activity.json on disk. Entries that
// are no visit must vanish from all three results, whereas a visit with a bad time must stay in
// them.
json::Value entry(const std::string& section, const std::string& timestamp) {
    json::Object fields;
    fields.set("section", section);
    fields.set("timestamp", timestamp);
    return fields;
}

// Flattens the sections into pairs, in their order, so that one comparison checks names, counts
// and sorting together.
std::vector<std::pair<std::string, std::size_t>> counts(const ActivitySummary& summary) {
    std::vector<std::pair<std::string, std::size_t>> out;
    for (const SectionCount& s : summary.sections) out.emplace_back(s.section, s.count);
    return out;
}

}  // namespace

TEST(ActivitySummary, SectionsByCountWithTiesInOrderOfFirstVisit) {
    json::Array log;
    // Agenda, PlumChat and Notes each come twice and are first seen in that order. Sorting ties by
    // name would put Notes before PlumChat and fail.
    for (const char* section : {"Agenda", "Menu Principal", "PlumChat", "Menu Principal", "Notes", "PlumChat",
                                "Agenda", "Menu Principal", "Notes", "Plumie"})
        log.push_back(entry(section, "2025-03-01T10:00:00"));
    const ActivitySummary summary = summarize_activity(log);
    EXPECT_EQ(summary.total, 10u);
    const std::vector<std::pair<std::string, std::size_t>> expected = {
        {"Menu Principal", 3}, {"Agenda", 2}, {"PlumChat", 2}, {"Notes", 2}, {"Plumie", 1}};
    EXPECT_EQ(counts(summary), expected);
}

TEST(ActivitySummary, TheLastTwentyNewestFirstWithTheirTimes) {
    json::Array log;
    for (int i = 1; i <= 25; ++i) {
        char stamp[32];
        // Day, hour and minute all derive from i, so each time is distinct: i = 25 gives day 25,
        // hour 25 % 24 = 1 and minute 25. The seconds, 59.999999, show that the time is cut and
        // not rounded, as 01:25 must not become 01:26.
        std::snprintf(stamp, sizeof stamp, "2025-01-%02dT%02d:%02d:59.999999", i, i % 24, i);
        log.push_back(entry("S" + std::to_string(i), stamp));
    }
    const ActivitySummary summary = summarize_activity(log);
    EXPECT_EQ(summary.total, 25u);
    ASSERT_EQ(summary.recent.size(), 20u);
    EXPECT_EQ(summary.recent.front().section, "S25");
    EXPECT_EQ(summary.recent.front().when, "25/01/2025 01:25");
    // Twenty visits back from S25 end at S6; S1 to S5 count in the total only.
    EXPECT_EQ(summary.recent.back().section, "S6");
    EXPECT_EQ(summary.recent.back().when, "06/01/2025 06:06");

    json::Array short_log = {entry("A", "2025-01-01T00:00:00"), entry("B", "2025-01-02T23:05:00")};
    const ActivitySummary few = summarize_activity(short_log);
    ASSERT_EQ(few.recent.size(), 2u);
    EXPECT_EQ(few.recent[0].section, "B");
    EXPECT_EQ(few.recent[0].when, "02/01/2025 23:05");
    EXPECT_EQ(few.recent[1].section, "A");
}

// A missing time, a word, a time with a "Z" suffix and a number are all unreadable here, yet each
// entry has a section and so counts.
TEST(ActivitySummary, UnreadableTimesShowAQuestionMarkAndStillCount) {
    const std::optional<json::Value> log = json::parse(R"([
        {"section": "A"},
        {"section": "A", "timestamp": "hier"},
        {"section": "A", "timestamp": "2025-01-01T10:00:00Z"},
        {"section": "A", "timestamp": 17}])");
    const ActivitySummary summary = summarize_activity(*log);
    EXPECT_EQ(summary.total, 4u);
    for (const RecentVisit& visit : summary.recent) EXPECT_EQ(visit.when, "?");
}

TEST(ActivitySummary, WhatIsNoVisitIsPassedOver) {
    const struct {
        const char* log;
        std::size_t total;
    } cases[] = {
        {R"({"section": "A"})", 0},
        {R"("Agenda")", 0},
        {"null", 0},
        {"[]", 0},
        {R"([1, "Agenda", null, [], {"timestamp": "2025-01-01T00:00:00"}, {"section": 3},
             {"section": "A"}])",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.log);
        const ActivitySummary summary = summarize_activity(*json::parse(c.log));
        // One number serves for all three checks because no case holds more than one valid visit.
        EXPECT_EQ(summary.total, c.total);
        EXPECT_EQ(summary.recent.size(), c.total);
        EXPECT_EQ(summary.sections.size(), c.total);
    }
}

TEST(ActivitySummary, AMissingOrDamagedFileIsAnEmptyLog) {
    TempFolder folder;
    EXPECT_EQ(read_activity_summary(folder.path()).total, 0u);
    // The closing bracket is left out, so the text is not valid JSON, and even its complete first
    // entry must not be counted.
    write_file(folder.path() / "activity.json", "[{\"section\": \"A\"");
    EXPECT_EQ(read_activity_summary(folder.path()).total, 0u);
    write_file(folder.path() / "activity.json", "[{\"section\": \"A\"}]");
    EXPECT_EQ(read_activity_summary(folder.path()).total, 1u);
}
