// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <span>
#include <string>
#include <string_view>

namespace plumora {

// One option of a terminal command. The commands take no option or exactly
// one, some followed by one value.
struct CommandOption {
    std::string_view name;        // "--backup"
    std::string_view alias = {};  // "-h" beside "--help"
    // What must follow, as a refusal names it ("le nom d'un fichier .zip"); empty: nothing.
    std::string_view value = {};
};

struct CommandChoice {
    const CommandOption* option = nullptr;  // none: the command's run without option
    std::string value;                      // what followed an option that takes one
    std::string usage_error;                // the French reason when the line is refused
};

// Reads `program [option [value]]` against `options`.
CommandChoice read_command_line(int argc, const char* const* argv, std::span<const CommandOption> options);

// What a refused command line prints on the error output: its reason, then
// where the help is, as two lines.
std::string usage_error_text(std::string_view program, std::string_view reason);

}  // namespace plumora
