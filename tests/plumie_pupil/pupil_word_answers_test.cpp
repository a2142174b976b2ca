// SPDX-License-Identifier: GPL-3.0-or-later
// Questions with the words of the pupil's rule («j'ai», «mes», «ma moyenne»,
// «devoir», «note»...) around the bot's keywords, numbers and maths, each
// recorded with the answer it got before that rule
// (fixtures/bot/make_recorded_answers.py --pupil). None got the fallback or
// a help text, so each keeps its answer: with the fixture pupil's rule, and
// with a rule that would take whatever it is asked.
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "../store/temp_folder.h"
#include "bot/cascade.h"
#include "plumie_pupil/pupil_rule.h"
#include "pupil_fixture.h"
#include "store/json.h"
#include "workspace/rules/subject_names.h"

namespace plumora::plumie {
namespace {

std::size_t first_of(std::size_t) { return 0; }

struct Recorded {
    std::string question, answer;
};

std::vector<Recorded> recorded() {
    std::ifstream in(std::string(PLUMORA_FIXTURES) + "/bot/pupil_word_answers.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const auto root = json::parse(text.str());
    if (!root || !root->as_object()) return {};
    const json::Array& answers = *root->as_object()->find("answers")->as_array();
    std::vector<Recorded> out;
    for (const json::Value& entry : *root->as_object()->find("questions")->as_array()) {
        const json::Array& fields = *entry.as_array();
        out.push_back(
            {*fields[0].as_string(), *answers[static_cast<std::size_t>(*fields[1].as_int64())].as_string()});
    }
    return out;
}

TEST(PupilWordAnswers, AreKeptWithThePupilsRule) {
    const TempFolder home;
    const std::filesystem::path folder = home.path() / "user_lea";
    std::filesystem::create_directory(folder);
    write_file(folder / "config.json", pupil_fixture::tiles);
    write_file(folder / "notes.json", pupil_fixture::grades);
    write_file(folder / "agenda.json", pupil_fixture::dated(pupil_fixture::agenda, pupil_fixture::wednesday));
    const WorkspaceReading workspace = read_workspace(folder);
    const Pupil pupil{workspace.tiles, workspace.grades, [&folder] { return read_agenda(folder); },
                      [](const std::string& stored) { return french_subject_name(stored); }};
    const bot::PupilRule rules[] = {
        pupil_rule(pupil, {2025, 3, 5}),
        [](const bot::Query&) { return std::optional<std::string>("Plumie: (la règle de l'élève)"); },
    };

    const std::vector<Recorded> questions = recorded();
    ASSERT_FALSE(questions.empty()) << "no question read from the fixture";
    std::vector<std::string> faults;
    for (const Recorded& r : questions) {
        if (bot::compute_response(r.question, first_of) != r.answer)
            faults.push_back(r.question + " (without the rule)");
        for (const bot::PupilRule& rule : rules)
            if (bot::compute_response(r.question, first_of, rule) != r.answer) faults.push_back(r.question);
    }
    std::string shown;
    for (std::size_t i = 0; i < faults.size() && i < 20; ++i) shown += faults[i] + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " answers differ, first ones:\n" << shown;
}

}  // namespace
}  // namespace plumora::plumie
