// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/password_input.h"

#include <csignal>
#include <cstdio>
#include <iostream>
#include <termios.h>
#include <unistd.h>

namespace plumora {

namespace {

// Reads lines from standard input, with the terminal's echo off for passwords. The settings to
// restore sit in a global because a signal handler receives nothing but the signal number.
// read_hidden_line therefore saves them before it installs the handlers, and removes the handlers
// only after echo is back.
termios saved_terminal;

// A user who presses Ctrl+C at the prompt must not be left with a terminal
// that no longer shows what is typed.
extern "C" void restore_and_reraise(int signal_number) {
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_terminal);
    // The default action must be back before the raise, or the signal would come here again
    // instead of ending the process.
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

constexpr int interrupting_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

}  // namespace

bool stdin_is_terminal() { return ::isatty(STDIN_FILENO) == 1; }

std::optional<std::string> read_stdin_line() {
    std::string line;
    if (!std::getline(std::cin, line)) return std::nullopt;
    if (line.ends_with('\r')) line.pop_back();
    return line;
}

std::optional<std::string> read_hidden_line(const char* prompt) {
    if (!stdin_is_terminal() || ::tcgetattr(STDIN_FILENO, &saved_terminal) != 0) return std::nullopt;
    for (const int signal_number : interrupting_signals) std::signal(signal_number, restore_and_reraise);

    termios hidden = saved_terminal;
    hidden.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    // The newline is still echoed, so later output does not continue on the prompt's line.
    hidden.c_lflag |= ECHONL;
    std::optional<std::string> line;
    if (::tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden) == 0) {
        // On stderr, the prompt stays out of redirected standard output.
        std::fputs(prompt, stderr);
        std::fflush(stderr);
        line = read_stdin_line();
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_terminal);
    }

    for (const int signal_number : interrupting_signals) std::signal(signal_number, SIG_DFL);
    return line;
}

}  // namespace plumora
