// SPDX-License-Identifier: GPL-3.0-or-later
// Questions built from every keyword of the cascade, in and around words, with
// numbers, units and maths, each recorded with the answer it got while the
// keywords were plain substrings (fixtures/bot/make_recorded_answers.py
// built them, and marked the answers that the mended rules change). None of
// them got the fallback or a help text, so none may be taken by the written
// maths or lose its answer to another rule: each keeps it, unless marked.
// Nor may the rule about the pupil's own work, which the window and the
// terminal give the cascade, take any that does not now get the fallback or
// a help text.
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "bot/cascade.h"
#include "bot/lookup_tables.h"
#include "bot/numeric_rules.h"
#include "bot/topic_sheets.h"
#include "store/json.h"

namespace plumora::bot {
namespace {

std::size_t first_of(std::size_t) { return 0; }

struct Recorded {
    std::string question;
    std::string answer;
    std::string mended_by;  // the change that mends this answer, empty for none
};

std::vector<Recorded> recorded_answers() {
    const std::string path = std::string(PLUMORA_FIXTURES) + "/bot/recorded_answers.json";
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const auto root = json::parse(text.str());
    if (!root || !root->as_object()) return {};
    const json::Array* answers = root->as_object()->find("answers")->as_array();
    const json::Array* questions = root->as_object()->find("questions")->as_array();
    std::vector<Recorded> out;
    for (const json::Value& entry : *questions) {
        const json::Array& fields = *entry.as_array();
        const auto index = static_cast<std::size_t>(*fields[1].as_int64());
        out.push_back({*fields[0].as_string(), *(*answers)[index].as_string(), *fields[2].as_string()});
    }
    return out;
}

TEST(RecordedAnswers, AreKeptUnlessMended) {
    const std::vector<Recorded> recorded = recorded_answers();
    ASSERT_FALSE(recorded.empty()) << "no question read from the fixture";
    std::vector<std::string> faults;
    for (const Recorded& r : recorded) {
        const std::string now = compute_response(r.question, first_of);
        if (r.mended_by.empty() && now != r.answer)
            faults.push_back(r.question + "\n  was: " + r.answer + "\n  now: " + now);
        if (!r.mended_by.empty() && now == r.answer)
            faults.push_back(r.question + "\n  still: " + now + " (mended: " + r.mended_by + ")");
    }
    std::string shown;
    for (std::size_t i = 0; i < faults.size() && i < 20; ++i) shown += faults[i] + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " answers differ, first ones:\n" << shown;
}

// A rule about the pupil that would answer whatever it is asked is asked
// exactly where nothing but the fallback or a help text answers.
TEST(RecordedAnswers, ARuleAboutThePupilTakesOnlyWhatNothingElseAnswers) {
    const std::string taken = "Plumie: (la règle de l'élève)";
    const PupilRule takes_all = [&taken](const Query&) { return taken; };
    const auto left_to_it = [](const std::string& answer) {
        return answer == sheets::fallback || answer == conversion_help || answer == tables::capital_help ||
               answer == tables::translation_help;
    };
    std::vector<std::string> faults;
    std::size_t asked = 0;
    for (const Recorded& r : recorded_answers()) {
        const std::string now = compute_response(r.question, first_of);
        const std::string with_rule = compute_response(r.question, first_of, takes_all);
        if (left_to_it(now)) ++asked;
        if (with_rule != (left_to_it(now) ? taken : now))
            faults.push_back(r.question + "\n  now: " + now + "\n  with the rule: " + with_rule);
    }
    EXPECT_GT(asked, 0u) << "no recorded question is now left to the rule";
    std::string shown;
    for (std::size_t i = 0; i < faults.size() && i < 20; ++i) shown += faults[i] + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " answers differ, first ones:\n" << shown;
}

}  // namespace
}  // namespace plumora::bot
