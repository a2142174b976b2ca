// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "store/activity_log.h"
#include "store/activity_recorder.h"
#include "store/json.h"
#include "store/json_file.h"
#include "temp_folder.h"

namespace fs = std::filesystem;
namespace json = plumora::json;
using plumora::DateTime;

namespace {

// Tests the activity log of a pupil's folder, first through record_activities, which writes at
// once, then through ActivityRecorder, whose writes may still be pending when record() returns.
// Both end in the same activity.json, which the tests read back to check order, pruning and the
// treatment of damaged files. Entries carry this fixed time, so the thirty-day limit falls at a
// known microsecond. With the recorder, a test must end it or wait for it before reading the file.
const DateTime now{2024, 3, 30, 14, 0, 0, 250000};

// The timestamp is any JSON value, so that a test can also store one that is not a text.
json::Value entry(const char* section, json::Value timestamp) {
    json::Object object;
    object.set("section", section);
    object.set("timestamp", std::move(timestamp));
    return object;
}

// A failed load is reported but does not stop the test; a value that is not a list gives an empty
// array, so callers need no null check.
json::Array log_in(const fs::path& user) {
    const auto loaded = plumora::load_json_file(user / "activity.json");
    EXPECT_EQ(loaded.status, plumora::LoadedJson::Status::Ok);
    const json::Array* entries = loaded.value.as_array();
    return entries ? *entries : json::Array{};
}

// Each entry must be an object with a text "section"; the pointers are dereferenced without a
// check.
std::vector<std::string> sections_of(const json::Array& entries) {
    std::vector<std::string> sections;
    for (const auto& e : entries) sections.push_back(*e.as_object()->find("section")->as_string());
    return sections;
}

class ActivityLog : public testing::Test {
protected:
    // Must stay declared before `user`, whose initializer uses its path.
    TempFolder temp;
    fs::path user = temp.path() / "user_Zoé";
    void SetUp() override { fs::create_directory(user); }
    // ASSERT_TRUE leaves only this helper when it fails; the calling test goes on.
    void record(const char* section) {
        std::string error;
        ASSERT_TRUE(plumora::record_activities(user, {{section, now}}, &error)) << error;
    }
};

// Compares the raw text, so the indentation, the six-digit fraction and the missing final newline
// are all part of what is checked.
TEST_F(ActivityLog, FirstRecordWritesOneEntryInTheLayout) {
    record("Matière: Géographie");
    EXPECT_EQ(read_file(user / "activity.json"),
              "[\n  {\n    \"section\": \"Matière: Géographie\",\n"
              "    \"timestamp\": \"2024-03-30T14:00:00.250000\"\n  }\n]");
}

TEST_F(ActivityLog, PrunesAtTheThirtyDayEdgeAndKeepsWhatItCannotDate) {
    // 30 days before 2024-03-30 is 2024-02-29 (a leap year), same clock time.
    const json::Array old_log{
        entry("trop vieux", "2024-01-01T00:00:00"),
        entry("exactement 30 jours", "2024-02-29T14:00:00.250000"),
        entry("une seconde plus jeune", "2024-02-29T14:00:01.250000"),
        entry("une microseconde plus jeune", "2024-02-29T14:00:00.250001"),
        entry("futur", "2031-01-01T00:00:00"),
        entry("avec fuseau", "2024-01-01T00:00:00Z"),
        entry("pas un texte", 5),
        json::Object{},
        "pas un objet",
    };
    ASSERT_TRUE(plumora::save_json_file(user / "activity.json", old_log));
    record("Agenda");

    const json::Array kept = log_in(user);
    // Nine entries less the two that are at least 30 days old leave seven, and the new one makes
    // eight.
    ASSERT_EQ(kept.size(), 8u);
    // Only the first five have a section to read; the empty object and the bare text are checked
    // one by one below.
    EXPECT_EQ(sections_of({kept.begin(), kept.begin() + 5}),
              (std::vector<std::string>{"une seconde plus jeune", "une microseconde plus jeune", "futur",
                                        "avec fuseau", "pas un texte"}));
    // Entries without a usable date are kept as they are, in their old places, ahead of the new
    // one.
    EXPECT_EQ(kept[5], json::Object{});
    EXPECT_EQ(kept[6], "pas un objet");
    EXPECT_EQ(kept[7], entry("Agenda", "2024-03-30T14:00:00.250000"));
}

TEST_F(ActivityLog, AppendsInOrderAndKeepsUnknownMembers) {
    json::Object with_extra = *entry("Menu Principal", "2024-03-29T08:00:00").as_object();
    // Far beyond 64 bits: the number must come back digit for digit when the log is rewritten.
    with_extra.set("extra", json::Integer{"123456789012345678901234567890"});
    ASSERT_TRUE(plumora::save_json_file(user / "activity.json", json::Array{with_extra}));
    record("PlumChat");
    record("Menu Principal");
    const json::Array log = log_in(user);
    EXPECT_EQ(sections_of(log), (std::vector<std::string>{"Menu Principal", "PlumChat", "Menu Principal"}));
    EXPECT_EQ(log[0], with_extra);
}

TEST_F(ActivityLog, UnreadableLogsAreMovedAsideNeverOverwritten) {
    // The first name for a damaged copy is already taken, so the two copies made below must get
    // the suffixes .2 and .3.
    write_file(user / "activity.json.damaged", "an earlier copy");
    // The second content is valid JSON but not a list, and is set aside just like the unreadable
    // one.
    for (const char* content : {"not json at all", "{\"not\": \"a list\"}"}) {
        write_file(user / "activity.json", content);
        record("Plumie");
        EXPECT_EQ(sections_of(log_in(user)), std::vector<std::string>{"Plumie"});
    }
    EXPECT_EQ(read_file(user / "activity.json.damaged"), "an earlier copy");
    EXPECT_EQ(read_file(user / "activity.json.damaged.2"), "not json at all");
    EXPECT_EQ(read_file(user / "activity.json.damaged.3"), "{\"not\": \"a list\"}");
}

TEST_F(ActivityLog, ARemovedUserFolderIsReportedAndNotRecreated) {
    // The account may vanish while a visit is being recorded; creating the folder again would
    // bring back part of a removed account.
    fs::remove_all(user);
    std::string error;
    EXPECT_FALSE(plumora::record_activities(user, {{"Agenda", now}}, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fs::exists(user));
}

}  // namespace

namespace {

TEST_F(ActivityLog, TheRecorderWritesEveryVisitInOrderBeforeItEnds) {
    const fs::path other = temp.path() / "user_Tom";
    fs::create_directory(other);
    {
        // The inner scope ends the recorder before the logs are read; without it, the last visits
        // might not be on disk yet.
        plumora::ActivityRecorder recorder;
        // Visits of two pupils, interleaved: each log keeps its own order.
        for (const char* section : {"Menu Principal", "Agenda", "Carnet de Notes", "Plumie", "PlumChat"}) {
            recorder.record(user, {section, now});
            recorder.record(other, {std::string("Tom ") + section, now});
        }
    }  // ending it writes what is still pending
    EXPECT_EQ(sections_of(log_in(user)), (std::vector<std::string>{"Menu Principal", "Agenda",
                                                                   "Carnet de Notes", "Plumie", "PlumChat"}));
    // The last visit is the one most likely to be lost if the recorder ended too soon.
    EXPECT_EQ(sections_of(log_in(other)).back(), "Tom PlumChat");
}

TEST_F(ActivityLog, TheRecorderReportsAFailedWriteAndGoesOn) {
    std::vector<std::string> reasons;
    // The callback writes to `reasons`, which is declared first so that it outlives the recorder.
    plumora::ActivityRecorder recorder([&reasons](const std::string& reason) { reasons.push_back(reason); });
    const fs::path gone = temp.path() / "user_Parti";
    recorder.record(gone, {"Agenda", now});
    // Without this wait, the failure might not have been reported when `reasons` is read.
    recorder.wait_until_written();
    ASSERT_EQ(reasons.size(), 1u);
    EXPECT_FALSE(reasons[0].empty());
    EXPECT_FALSE(fs::exists(gone));
    recorder.record(user, {"Plumie", now});
    // The static wait covers a recorder that is still alive, unlike the test above, which relies
    // on its end.
    plumora::ActivityRecorder::wait_for_all();
    EXPECT_EQ(sections_of(log_in(user)), std::vector<std::string>{"Plumie"});
}

}  // namespace
