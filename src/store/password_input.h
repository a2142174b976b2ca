// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>

namespace plumora {

// How the terminal commands (plumora-passwd, plumie --user) take a password.

// One line typed on the terminal with echo off (restored even when the user
// interrupts). Nothing when standard input is not a terminal, echo cannot be
// turned off, or at end of input.
std::optional<std::string> read_hidden_line(const char* prompt);

// One line of standard input without its line end (LF or CR LF); nothing at end
// of input.
std::optional<std::string> read_stdin_line();

bool stdin_is_terminal();

}  // namespace plumora
