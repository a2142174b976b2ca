// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the real plumie program, as a script would.
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "bot/cascade.h"
#include "mended_examples.h"
#include "plumie_pupil/pupil_rule.h"
#include "store/json.h"

namespace {

using plumora::bot::compute_response;
using plumora::json::quote;

struct Outcome {
    std::string out;
    int status = -1;
};

Outcome run_plumie(const std::string& arguments, const std::string& input) {
    // Test cases run as parallel processes: each needs an input file of its own.
    std::string input_path = testing::TempDir() + "plumie_input_XXXXXX";
    const int fd = ::mkstemp(input_path.data());
    if (fd < 0) return {};
    ::close(fd);
    std::ofstream(input_path, std::ios::binary) << input;
    const std::string command =
        std::string("'") + PLUMIE_PROGRAM + "' " + arguments + " < '" + input_path + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {};
    Outcome run;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
    const int status = pclose(pipe);
    std::remove(input_path.c_str());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

struct Case {
    std::string arguments;  // shell words
    std::string input;
    std::string expected;
};

TEST(Plumie, AnswersLikeTheWindow) {
    const std::string help = compute_response("aide");
    const std::string goodbye = compute_response("ciao");
    const Case cases[] = {
        // one question given as words, trimmed and joined by single spaces
        {"ciao", "", goodbye + "\n"},
        {"'  au'  'revoir '", "", compute_response("au revoir") + "\n"},
        {"'   '", "", ""},
        {"-- --ciao", "", compute_response("--ciao") + "\n"},
        // standard input, not a terminal: no prompt, no welcome, blank lines skipped
        {"", "aide\n\n \t\n  ciao\r\nbye",
         help + "\n\n" + goodbye + "\n\n" + compute_response("bye") + "\n\n"},
        // JSON lines: one line out per line in, null for a blank one
        {"--jsonl", "aide\n\n   \n  ciao \r\nbye",
         quote(help) + "\nnull\nnull\n" + quote(goodbye) + "\n" + quote(compute_response("bye")) + "\n"},
        {"--jsonl", "", ""},
    };
    for (const Case& c : cases) {
        const Outcome run = run_plumie(c.arguments, c.input);
        EXPECT_EQ(run.status, 0) << c.arguments;
        EXPECT_EQ(run.out, c.expected) << c.arguments;
    }
}

// The terminal gives the mended answers too, small talk being any of its
// texts; with nobody signed in, a question about one's own grades that
// nothing answered gets the refusal.
TEST(Plumie, GivesTheMendedAnswers) {
    const std::string signed_out = quote(std::string(plumora::plumie::signed_out_answer));
    const auto first_of = [](std::size_t) { return std::size_t{0}; };
    const std::vector<MendedExample> examples = mended_examples();
    std::string input;
    for (const MendedExample& e : examples) input += e.question + "\n";
    const Outcome run = run_plumie("--jsonl", input);
    ASSERT_EQ(run.status, 0);

    std::set<std::string> greetings;
    for (int i = 1; i <= 4; ++i) greetings.insert(quote(bot_text("greeting " + std::to_string(i))));
    std::istringstream lines(run.out);
    std::string line;
    for (const MendedExample& e : examples) {
        ASSERT_TRUE(std::getline(lines, line)) << "no answer for " << e.question;
        if (greetings.contains(quote(e.answer)))
            EXPECT_TRUE(greetings.contains(line)) << e.question << "\n" << line;
        else if (compute_response(e.question, first_of, plumora::plumie::signed_out_rule()) != e.answer)
            EXPECT_EQ(line, signed_out) << e.question;
        else
            EXPECT_EQ(line, quote(e.answer)) << e.question;
    }
    EXPECT_FALSE(std::getline(lines, line)) << "more answers than questions";
}

TEST(Plumie, HelpAndMisuse) {
    const Outcome help = run_plumie("--help", "");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--jsonl"), std::string::npos) << help.out;

    for (const char* misuse : {"--bavarde", "--jsonl aide", "--help aide"}) {
        const Outcome run = run_plumie(misuse, "aide\n");
        EXPECT_EQ(run.status, 2) << misuse;
        EXPECT_EQ(run.out, "") << misuse;
    }
}

}  // namespace
