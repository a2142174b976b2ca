// SPDX-License-Identifier: GPL-3.0-or-later
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "program_run.h"
#include "store/json.h"
#include "store/passwords.h"
#include "temp_folder.h"

namespace fs = std::filesystem;
namespace json = plumora::json;

namespace {

// Runs the password tool as a real process in a throwaway home, then checks its exit code, its
// messages and the settings.json it leaves. The fixture's run() goes through a shell with a pipe
// as standard input and merges both outputs; the usage test calls run_program instead to keep them
// apart. write_settings prepares the state before a run and settings_object parses the state after
// it.
struct ToolRun {
    int exit_code;
    std::string output;  // standard output and error together
};

// GoogleTest builds a new fixture object for each test, so settings written by one test are not
// seen by the next.
class PlumoraPasswd : public testing::Test {
protected:
    TempFolder home;
    // Built from `home`, which must stay declared above it: members are initialised in order of
    // declaration.
    fs::path settings = home.path() / "Documents" / "Plumora" / "settings.json";

    // The arguments reach the shell unquoted and are split at blanks, so a single argument holding
    // a blank cannot be passed this way.
    ToolRun run(const std::string& arguments, const std::string& input) {
        const fs::path output = home.path() / "output.txt";
        const std::string command = "HOME='" + home.path().string() + "' '" PLUMORA_PASSWD_EXE "' " +
                                    arguments + " >'" + output.string() + "' 2>&1";
        // The tool may exit before reading what is sent; that must not kill the test.
        std::signal(SIGPIPE, SIG_IGN);
        FILE* pipe = ::popen(command.c_str(), "w");
        if (!pipe) return {-1, "popen failed"};
        std::fwrite(input.data(), 1, input.size(), pipe);
        // pclose flushes what is still buffered, closes the tool's input and waits for the end, so
        // the output file is complete when it is read below.
        const int status = ::pclose(pipe);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_file(output)};
    }

    void write_settings(const std::string& content) {
        fs::create_directories(settings.parent_path());
        write_file(settings, content);
    }

    json::Object settings_object() {
        const auto value = json::parse(read_file(settings));
        // EXPECT rather than ASSERT, which cannot be used in a function returning a value. An
        // unreadable file fails the test here and yields an empty object.
        EXPECT_TRUE(value && value->as_object());
        return value && value->as_object() ? *value->as_object() : json::Object{};
    }
};

std::vector<std::string> keys_of(const json::Object& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object) keys.push_back(key);
    return keys;
}

TEST_F(PlumoraPasswd, FirstUseCreatesTheFirstStartSettingsPlusTheHash) {
    // The line's end is not part of the password: the hash below must verify "mon secret" without
    // it.
    const ToolRun result = run("--stdin", "mon secret\n");
    ASSERT_EQ(result.exit_code, 0) << result.output;
    json::Object written = settings_object();
    EXPECT_EQ(keys_of(written),
              (std::vector<std::string>{"language", "remember_me", "saved_user", "admin_password_hash"}));
    const std::string hash = *written.find("admin_password_hash")->as_string();
    EXPECT_TRUE(plumora::verify_password_hash(hash, "mon secret"));
    // Neither the password nor its hash may be echoed, on either output.
    EXPECT_EQ(result.output.find("mon secret"), std::string::npos);
    EXPECT_EQ(result.output.find(hash), std::string::npos);
    // With the hash taken out, the rest can be compared as exact text; the hash itself changes
    // with its salt.
    written.erase("admin_password_hash");
    EXPECT_EQ(json::write(written),
              "{\n  \"language\": \"Français\",\n  \"remember_me\": false,\n  \"saved_user\": null\n}");
    EXPECT_EQ(fs::status(settings.parent_path()).permissions(), fs::perms(0700));
    EXPECT_EQ(fs::status(settings).permissions(), fs::perms(0600));
}

TEST_F(PlumoraPasswd, ReplacingKeepsEveryOtherMemberInPlace) {
    // The 30-digit number is beyond 64-bit integers and a double's precision, so it survives only
    // if its digits are kept as text.
    write_settings(R"({"language": "Deutsch", "admin_password_hash": "old", "remember_me": true,)"
                   R"( "window": {"w": 800}, "big": 123456789012345678901234567890})");
    // The CRLF is taken off as a line end, but the two spaces on either side belong to the
    // password.
    const ToolRun result = run("--stdin", "  neu mit CRLF  \r\n");
    ASSERT_EQ(result.exit_code, 0) << result.output;
    const json::Object written = settings_object();
    EXPECT_EQ(keys_of(written),
              (std::vector<std::string>{"language", "admin_password_hash", "remember_me", "window", "big"}));
    EXPECT_TRUE(
        plumora::verify_password_hash(*written.find("admin_password_hash")->as_string(), "  neu mit CRLF  "));
    EXPECT_EQ(*written.find("big"), json::Integer{"123456789012345678901234567890"});
}

TEST_F(PlumoraPasswd, RefusalsChangeNothing) {
    // Without --stdin the piped input is not a terminal, and the message must point to that
    // option. Input with no line at all is told apart from an empty line: the first mentions
    // standard input, the second an empty password.
    const struct {
        const char* label;
        const char* settings;  // nullptr: no data folder at all
        const char* arguments;
        const char* input;
        const char* hint;  // expected in the message
    } cases[] = {
        {"empty password", R"({"language": "English"})", "--stdin", "\n", "vide"},
        {"blanks only", R"({"language": "English"})", "--stdin", "  \n", "que des espaces"},
        {"blanks and a tab", R"({"language": "English"})", "--stdin", " \t \r\n", "que des espaces"},
        {"no input", R"({"language": "English"})", "--stdin", "", "entrée standard"},
        {"not a terminal", R"({"language": "English"})", "", "pw\npw\n", "--stdin"},
        {"not JSON", "{\"language\": \"English\",", "--stdin", "pw\n", "endommagé"},
        {"not an object", "[\"language\"]", "--stdin", "pw\n", "endommagé"},
        {"wrong type", R"({"admin_password_hash": 42})", "--remove", "", "endommagé"},
        {"unknown option", R"({})", "--force", "pw\n", "--help"},
        {"empty password, nothing yet", nullptr, "--stdin", "\n", "vide"},
        {"blanks only, nothing yet", nullptr, "--stdin", "   \n", "que des espaces"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Starting each case without the folder lets those with null settings prove that a refusal
        // does not even create it.
        fs::remove_all(home.path() / "Documents");
        if (c.settings) write_settings(c.settings);
        const ToolRun result = run(c.arguments, c.input);
        EXPECT_NE(result.exit_code, 0) << result.output;
        EXPECT_NE(result.output.find(c.hint), std::string::npos) << result.output;
        // Compared as raw text, so a refusal may not even reformat the file, damaged or not.
        if (c.settings) EXPECT_EQ(read_file(settings), c.settings);
        else
            EXPECT_FALSE(fs::exists(home.path() / "Documents"));
    }
}

TEST_F(PlumoraPasswd, AUsageErrorIsOneLineAndWhereTheHelpIs) {
    write_settings(R"({"language": "English"})");
    // A vector of separate arguments, since run_program starts the tool without a shell.
    const struct {
        std::vector<std::string> arguments;
        std::string reason;
    } cases[] = {
        {{"--stdin", "extra"}, "argument inattendu « extra »"},
        {{"Admin"}, "argument inattendu « Admin »"},
        {{"--force"}, "option inconnue « --force »"},
        {{"--stdin", "--remove"}, "une seule option à la fois : « --stdin » ou « --remove »"},
        {{"--remove", "-h"}, "une seule option à la fois : « --remove » ou « -h »"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        // A password waits on standard input, yet a usage error must end with code 2, nothing on
        // standard output and the settings as they were.
        const ProgramRun run = run_program(PLUMORA_PASSWD_EXE, c.arguments, home.path(), "secret\n");
        EXPECT_EQ(run.exit_code, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "plumora-passwd : " + c.reason + "\nVoir « plumora-passwd --help ».\n");
        EXPECT_EQ(read_file(settings), R"({"language": "English"})");
    }
}

TEST_F(PlumoraPasswd, RemoveTakesOutTheKeyOnly) {
    write_settings(R"({"language": "Español", "admin_password_hash": "h", "saved_user": "Zoé"})");
    ToolRun result = run("--remove", "");
    ASSERT_EQ(result.exit_code, 0) << result.output;
    // The one-line file comes back indented: removing the key rewrites the whole file, with the
    // other members in their order.
    EXPECT_EQ(read_file(settings), "{\n  \"language\": \"Español\",\n  \"saved_user\": \"Zoé\"\n}");

    // With no key left to remove, the tool still succeeds but must not write: the unchanged time
    // shows it.
    const auto before = fs::last_write_time(settings);
    result = run("--remove", "");
    EXPECT_EQ(result.exit_code, 0) << result.output;
    EXPECT_EQ(fs::last_write_time(settings), before);
}

}  // namespace
