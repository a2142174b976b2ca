// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "temp_folder.h"

extern char** environ;

struct ProgramRun {
    int exit_code;  // -1 when the program did not end by itself
    std::string out, err;
};

// Runs `program` as a user whose home is `home`, with no display at all (a
// terminal command must never need one), `input` on its standard input and
// its two outputs kept apart.
inline ProgramRun run_program(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                              const std::filesystem::path& home, const std::string& input = {}) {
    const TempFolder streams;
    const std::string in = streams.path() / "in", out = streams.path() / "out", err = streams.path() / "err";
    write_file(in, input);

    std::vector<std::string> environment{"HOME=" + home.string()};
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view entry = *variable;
        if (!entry.starts_with("HOME=") && !entry.starts_with("DISPLAY=") &&
            !entry.starts_with("WAYLAND_DISPLAY="))
            environment.emplace_back(entry);
    }
    std::vector<char*> envp, argv{const_cast<char*>(program.c_str())};
    for (std::string& entry : environment) envp.push_back(entry.data());
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    envp.push_back(nullptr);
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return {-1, {}, "posix_spawn: " + std::string(std::strerror(spawned))};
    int status = 0;
    ::waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_file(out), read_file(err)};
}
